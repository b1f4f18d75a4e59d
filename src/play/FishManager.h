#pragma once

#include "engine/Engine.h"
#include "foundation/FileRecords.h"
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

/// Owns every fish and drives the fish side of a wave: the release of the groups, ring bursts, the leaving and
/// the tide. It also connects nets with fish and carries out the aim and freeze skills. It is a node outside the
/// scene, made on first use and released with the play layer.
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
    /// Holds everything on the layers of the fish, nets and numbers, until resumeFish().
    void pauseFish();
    void resumeFish();
    void setGameTime(bool on);
    void overBossDeadEffect();
    /// The fish that can be hit now: the tide, or the groups together with a ring burst.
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
    /// Whether the player's freeze skill holds the fish.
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
    /// The rotation that turns a sprite hanging down from `from` toward `to`; 0 when both x are equal.
    static float getLineAngle(engine::Vec2 from, engine::Vec2 to);
    /// Whether a chain may jump to the fish: the large kind must be well inside the screen.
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

private:
    // FishManager.cpp
    void addFishChild(CFish* fish);
    void removeAllFish();
    void randVectorNum();
    void scheduleUpdateGameTime(float dt);
    void scheduleUpdateLoadFish(float dt);
    static void releaseGroup(const CFishGroup& group);
    bool isRecover() const;
    void finishRecovery();

    // FishRings.cpp
    void scheduleUpdateNewFish();
    void newQueue();
    void launchRing();
    void scheduleThreeNewFish(float dt);
    void initNewFish();

    // FishTides.cpp
    void startTide();
    void scheduleUpdateQueue(float dt);
    void createQueue(float dt);
    CFish* addTideFish(const stQueueFish& row, bool line);
    void runTideMove(CFish* fish, engine::Action move) const;
    bool isQueueOver() const;
    void repeateQueue();
    void removeSpecialFish();
    void endTide();

    // FishAiming.cpp
    void findTargets(CFish* fish);
    void randomSceneFish(enPlayerID seat);
    void followTarget(enPlayerID seat);
    void dropTarget(enPlayerID seat);

    // FishNets.cpp
    CFish* findContact(const CBullet& bullet) const;
    void gather(CBullet& bullet) const;
    CFish* findChainTarget(const CFish& from) const;

    static engine::Ref<CFishManager> s_pFishMgr;

    engine::Weak<engine::Node> m_pGameLayer;
    std::vector<CFishGroup> m_vecGroup;
    FishList m_vecSubFish;
    std::vector<engine::Ref<CFish>> m_vecPoolFish;
    std::array<engine::Weak<engine::Sprite>, 3> m_pAimFlag;

    std::vector<int> m_vecGroupOrder;
    std::size_t m_nLoadIndex = 0;
    float m_fLoadTime = 0;  // since the last group was released

    FishList m_vecRingFish;
    FishList m_vecAllFish;  // the group fish and the ring fish, while rings are out
    bool m_bRingOut = false;
    std::size_t m_nPoolIndex = 0;
    enFishType m_nRingKind = kFishLv01;
    int m_nRingIndex = 0;
    int m_nRingNum = 0;
    float m_fRingWait = 0;
    engine::Vec2 m_ptRingCenter;

    stQueuePathInfo m_stQueue;
    bool m_bQueueCreating = false;
    bool m_bPointQueue = false;  // the tide is still to be played mirrored
    std::size_t m_nQueueColumn = 0;
    std::size_t m_nQueueLineIndex = 0;
    float m_fQueueTime = 0;  // since the last column was put out
};
