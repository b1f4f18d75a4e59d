#pragma once

#include "engine/Engine.h"
#include "foundation/DataRecords.h"
#include "foundation/PlayerID.h"
#include "play/FishGroup.h"
#include "play/FishType.h"

#include <array>
#include <vector>

class CBaseSprite;
class CBullet;
class CFish;

enum enFishMgrState : int {
    kWaveNone = 0,
    kWaveReleasing = 1,  // one group every 0.15 s
    kWavePlaying = 2,
    kWaveTideRequested = 3,
    kWaveTide = 4,
    kWaveTideOver = 5,
    kWaveLeaving = 6,
    kWaveEmpty = 7,
};

// Owns every fish and drives the fish side of a wave: the release of the groups, ring bursts, the leaving and
// the tide. It also connects nets with fish and carries out the aim and freeze skills. It is a node outside the
// scene, made on first use and released with the play layer.
class CFishManager : public engine::Node {
public:
    using FishList = std::vector<CFish*>;

    static CFishManager* getSingletonPtr();
    static void purgeRelease();

    // Life and frame (FishManager.cpp)
    void loadFish(int row);
    void loadQueue();
    void initFish(engine::Node* layer);
    void clear();
    void update(float dt) override;
    void resumeFish();
    void setGameTime(bool on);
    void overBossDeadEffect();
    // The fish that can be hit now: the tide, or the groups together with a ring burst.
    const FishList& currentList() const;
    int FishInScreenNum() const;

    // Waves (FishManager.cpp)
    void ReappearsFish();
    void unUpdateLoadFish();
    void setFishMgrState(enFishMgrState state);
    void recover(bool fast);

    // Ring bursts (FishRings.cpp)
    void newFishGroup();

    // Skills (FishAiming.cpp)
    static bool isFrozen();
    void FreezeScreen(bool on);
    void collisionWithFinger(engine::Vec2 point, enPlayerID seat, bool any);
    void ClearAimFish(enPlayerID seat);

    // Nets (FishNets.cpp)
    void collisionWithBulletBefore(CBullet* bullet);
    void collisionWithBulletAfter(CBullet* bullet);
    void lineCatchFish(enPlayerID seat, engine::Vec2 point);
    void net09CatchFish(CFish* fish, CBullet* bullet);
    void bombFishCatch(enPlayerID seat, const CBaseSprite* net);
    int GetLineFishScoreInScreen() const;
    // The rotation that turns a sprite hanging down from `from` toward `to`; 0 when both x are equal.
    static float getLineAngle(engine::Vec2 from, engine::Vec2 to);
    // Whether a chain may jump to the fish: the large kind must be well inside the screen.
    static bool isInChainReach(const CFish& fish);

    enFishMgrState m_eState = kWaveNone;
    bool m_bRecovering = false;  // the fish are leaving; the cannons hold their fire
    bool m_bTidePending = false;
    FishList m_vecFish;       // the group fish, without the submarine
    FishList m_vecQueueFish;  // the running tide
    std::array<CFish*, 3> m_pAimFish{};
    std::array<CFish*, 3> m_pTrackFish{};  // what a simulated seat's homing net follows
    CFish* m_pBossFish = nullptr;
    float m_fGameTime = 0;
};
