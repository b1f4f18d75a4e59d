#pragma once

#include "foundation/DataRecords.h"
#include "foundation/PlayerID.h"
#include "play/BaseSprite.h"
#include "play/FishType.h"

#include <optional>
#include <string>
#include <vector>

class CBullet;

enum enFishState : int {
    kFishSwimming = 0,  // the only state in which a fish can be hit, aimed at or caught
    kFishCaught = 2,
    kFishRecalled = 3,  // gone until the next wave
    kFishIdle = 4,      // its owner may start another pass
    kFishLeaving = 5,
    kFishNew = 6,
};

// How a fish under a net flashes.
enum enHitType : int {
    kHitPlain = 0,
    kHitIce = 1,
    kHitEnraged = 2,
};

// One pooled fish. It is made while the game loads and then reused for every pass across the screen, changing
// kind, path and look as it goes. The fish manager owns it and calls its update.
class CFish : public CBaseSprite {
public:
    static constexpr int kAimMarkerTag = 999;

    enum enActionTag : int {
        kActPass = 0,
        kActSwim = 2,
        kActTide = 7,
        kActLeave = 8,
        kActHitTint = 14,
    };

    // Swimming (Fish.cpp)
    using CBaseSprite::init;
    bool init(enFishType kind, bool queueFish);
    void update(float dt) override;
    void setFishType(enFishType kind);
    void resetFishInfo();
    void doAction();
    void placeAt(engine::Vec2 start);
    // Runs a move at the given speed, held while the screen is frozen.
    void runMove(engine::Action move, float speed, enActionTag tag);
    // The speed of the pass or tide move, when it runs; 0 holds the fish in place.
    void setMoveSpeed(enActionTag tag, float speed);
    // The tag of the move that carries the fish now.
    enActionTag moveTag();
    float cruiseSpeed() const;
    void playBeAttackEff(enHitType type);
    // Leaves the screen toward the end of its path.
    void doRecoverAction(bool fast);
    void callFuncActionOver();
    void pauseFish();
    void resumeFish();

    // The kind of the record that the fish wears now: a golden turn changes it.
    enFishType type() const { return static_cast<enFishType>(m_stFishInfo.type.value()); }
    // As type(), but the kind behind a random look.
    enFishType realKind() const { return type() == kFishRandomLook ? m_nHiddenKind : type(); }
    int score() const { return m_stFishInfo.score.value(); }
    int payout() const { return m_stFishInfo.payout.value(); }
    bool isSwimming() const { return m_nState == kFishSwimming; }
    bool isOnScreen() const;

    // Kinds (FishKinds.cpp)
    void createLineFish(enFishType kind);
    void doCatchAction(bool coinSound, enPlayerID seat, bool longAnimation, CBullet* bullet);

    // Rewards (FishRewards.cpp)
    void setPlayerGetScore(enPlayerID seat, int value, enBullSourcse source, bool multiply);
    void setPlayerGetCall(int count, enPlayerID seat, enBullSourcse source);
    void setPlayerGetFrag(enPlayerID seat, enBullSourcse source, enFishType kind);
    void setTreasureGoldFish(enPlayerID seat, enBullSourcse source);
    // Credits the payout and shows it; returns what was credited.
    int runNumberEffect(enPlayerID seat);
    // Pays a fish whose payout is set and plays its death; returns what was credited.
    int land(enPlayerID seat, bool coinSound, bool longAnimation, CBullet* bullet);

    // Boss (FishBoss.cpp)
    void setBossRoundHP(int damage);
    void dropGem(enPlayerID seat, engine::Vec2 point, int value, int multiplier);
    void bossDeadEffectEnd();

    // Submarine (FishSubmarine.cpp)
    void removeBullet();

    enFishState m_nState = kFishNew;
    stFishInfo m_stFishInfo;
    stPathInfo m_stPathInfo;
    bool m_bRecall = false;          // the wave is over: the pass ends in kFishRecalled
    enFishType m_nKind = kFishLv01;  // as chosen by the group or the tide; a golden turn leaves it alone
    enPlayerID m_nCatchSeat = kSeatPlayer;
    bool m_bChosen = false;  // picked by the running catch decision
    float m_fRestTime = 20;

    int m_nBossPass = 0;
    bool m_bBossOnStage = false;  // has entered the screen on this pass
    bool m_bBossAttack = false;
    bool m_bBossEnraged = false;

private:
    enFishType m_nOrigKind = kFishLv01;
    enFishType m_nHiddenKind = kFishLv01;
    bool m_bQueueFish = false;
};
