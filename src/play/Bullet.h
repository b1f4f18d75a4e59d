#pragma once

#include <vector>

#include "engine/Engine.h"
#include "foundation/PlayerID.h"
#include "play/BaseSprite.h"
#include "play/FishType.h"
#include "play/FortTypes.h"

class CFish;
class CFort;

enum enBulletMoveState : int {
    kBulletStateNew = 0,
    kBulletStateFlying = 1,
    kBulletStateNetOpen = 2,
    kBulletStateNetOpening = 3,
    kBulletStateParked = 4,
};

/// One shot: it flies, bounces off the screen's edges and opens its net on a fish. It never decides a catch;
/// that is the fish manager's. Bullets are pooled by their cannon, or by the submarine, and hang on the net batch.
class CBullet : public CBaseSprite {
public:
    /// Hidden until its first `init`.
    CBullet();

    // Flight and net (Bullet.cpp)
    using CBaseSprite::init;
    /// `value` counts only for a `source` other than a cannon, whose shots are worth what they cost.
    void init(enBulletType type, enFortType fortType, float size, enPlayerID seat, CFort* fort, bool linkEnd,
              enBullSourcse source, int value);
    /// Launches from the present position; `angle` in degrees clockwise from straight up.
    void bulletMove(float speed, float angle);
    void setHeading(float angle);
    void update(float dt) override;
    /// Contact with `fish`, or the end of the flight when it is null.
    void bulletMoveWithCollision(CFish* fish);
    /// Parks the bullet.
    void callFuncActionOver();
    bool isInUse() const { return m_nMoveState != kBulletStateNew && m_nMoveState != kBulletStateParked; }

    // Chain net (ChainNet.cpp)
    void removeLianSuo();

    enPlayerID m_ePlayerID{};
    enBulletType m_eBulletType = kBulletNet;
    enFortType m_eFortType = kFortLevelMin;
    enBulletMoveState m_nMoveState = kBulletStateNew;
    enBullSourcse m_eSource{};
    int m_nValue = 0;  ///< multiplies the payout
    bool m_bOwnSeat = false;
    int m_nBossHitLeft = 1;
    std::vector<CFish*> m_vecNetFish;
    std::vector<CFish*> m_vecPierced;
    engine::Vec2 m_ptTarget;  ///< where a homing net opens
    float m_fHoldTime = 0;    ///< seconds for which it passes over every fish
    int m_nSplitLeft = 0;

private:
    void updateMoveLogic(float dt);
    void bounceOffEdges();
    void updateLink(float dt);
    void ricochet(CFish& fish);
    void split(CFish& fish);
    void openNet();
    void openBigNet();
    void callFuncOpenNets();

    // Pictures and shapes (BulletLooks.cpp)
    void initBullet();
    void initLink();
    void showLinkEnd();
    void RemoveLinkCannonEffect();
    void runBulletActions();

    void startLianSuo(CFish& fish);
    void callFuncNextLianSuo(CFish& fish);
    CFish* findNextLianSuoFish() const;
    void callFuncLianSuoEnd();

    engine::Weak<CFort> m_pFort;
    float m_fSize = 1;
    float m_fSpeed = 0;  ///< points a second
    engine::Vec2 m_ptDir;
    int m_nBounce = 0;
    int m_nRicochet = 0;
    CFish* m_pLastFish = nullptr;

    bool m_bLinkEnd = false;
    float m_fLinkTick = 0;  ///< seconds until a beam segment next hurts what it touches
    engine::Weak<engine::Sprite> m_pLinkHead;
    engine::Weak<engine::Sprite> m_pLinkTail;

    std::vector<CFish*> m_vecChainFish;
    std::vector<engine::Weak<engine::Sprite>> m_vecLightning;
};
