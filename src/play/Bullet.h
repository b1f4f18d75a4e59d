#pragma once

#include <map>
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

/// The keys of the actions that a bullet keeps and runs again at every shot.
enum enBulletAction : int {
    kBulletActLinkFlicker = 12,     // a beam segment's animation, forever
    kBulletActLinkEndFade = 13,     // the end bullet's flicker
    kBulletActLinkHeadFade = 14,    // that of the flare at its head
    kBulletActChainLightning = 15,  // the chain net's lightning, forever
    kBulletActNetOpenLv20 = 16,     // the splitting net's and the big net's opening
};

/// One shot: it flies, bounces off the screen's edges and opens its net on a fish. It never decides a catch;
/// that is the fish manager's. Bullets are pooled by their cannon, or by the submarine, and hang on the net batch.
class CBullet : public CBaseSprite {
public:
    /// Hidden until its first `init`. The link flavour is a piece of the link cannon's beam.
    explicit CBullet(bool linkFlavour = false);

    // Flight and net (Bullet.cpp)
    using CBaseSprite::init;
    /// `value` counts only for a `source` other than a cannon, whose shots are worth what they cost.
    void init(enBulletType type, enFortType fortType, float size, enPlayerID seat, CFort* fort, bool linkEnd,
              enBullSourcse source, int value);
    /// Launches from the present position; `angle` in degrees clockwise from straight up.
    void bulletMove(float speed, float angle);
    /// The heading of the collision shapes and the picture's rotation, in degrees.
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
    float m_fLinkAngle = 0;  ///< the barrel's turn that a beam segment follows, some frames late; degrees

private:
    void initAction();
    void initActionForLinkCannon();
    void clear();
    void setAllColor(engine::Color color);

    void updateMoveLogic(float dt);
    void bounceOffEdges();
    void updateLink();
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

    std::map<int, engine::Action> m_pActions;
    engine::Weak<CFort> m_pFort;
    float m_fSize = 1;
    float m_fNetScale = 1;
    engine::Vec2 m_ptSpeed;  ///< points a second along each axis; the signs carry the bounces off the edges
    engine::Vec2 m_ptDir;
    int m_nBounce = 0;
    int m_nRicochet = 0;
    CFish* m_pLastFish = nullptr;
    engine::Color m_color = engine::kWhite;  ///< that of an opening net
    bool m_bMove = true;                     ///< the flight goes on

    bool m_bLinkEnd = false;
    int m_nLinkTick = 0;  ///< tick time, in milliseconds, at which a beam segment next hurts what it touches
    engine::Weak<engine::Sprite> m_pLinkHead;
    engine::Weak<engine::Sprite> m_pLinkTail;

    std::map<int, int> m_mapChainKind;  ///< fish of each kind in the chain
    std::vector<CFish*> m_vecChainFish;
    std::vector<engine::Weak<engine::Sprite>> m_vecLightning;
};
