#pragma once

#include "foundation/Convertor.h"
#include "foundation/FileRecords.h"
#include "foundation/PlayerID.h"
#include "play/BaseSprite.h"
#include "play/FishType.h"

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

/// How a fish under a net flashes.
enum enHitType : int {
    kHitPlain = 0,
    kHitIce = 1,
    kHitEnraged = 2,
};

/// The values of stPathInfo::kind.
enum enPathKind : int {
    kPathStraight = 0,
    kPathBezier = 1,
    kPathNone = 4,
};

/// One pooled fish. It is made while the game loads and then reused for every pass across the screen, changing
/// kind, path and look as it goes. The fish manager owns it and calls its update.
class CFish : public CBaseSprite {
public:
    static constexpr int kFishZ = -60;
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
    /// Swims straight to the end of the path, in `seconds` at speed 1, and ends the pass there.
    void swimToEnd(float seconds, float speed);
    void placeAt(engine::Vec2 start);
    /// Runs a move at the given speed, held while the screen is frozen.
    void runMove(engine::Action move, float speed, enActionTag tag);
    /// The speed of the pass or tide move, when it runs; 0 holds the fish in place.
    void setMoveSpeed(enActionTag tag, float speed);
    /// The tag of the move that carries the fish now.
    enActionTag moveTag() const { return hasAction(kActTide) ? kActTide : kActPass; }
    float cruiseSpeed() const { return m_stFishInfo.speed * 1.4f; }
    void playBeAttackEff(enHitType type);
    /// Leaves the screen toward the end of its path.
    void doRecoverAction(bool fast);
    void callFuncActionOver();
    /// Stops the fish and puts it away, out of sight.
    void park();

    /// The kind of the record that the fish wears now: a golden turn changes it.
    enFishType type() const { return static_cast<enFishType>(m_stFishInfo.type.value()); }
    /// As type(), but the kind behind a random look.
    enFishType realKind() const { return type() == kFishRandomLook ? m_nHiddenKind : type(); }
    int score() const { return m_stFishInfo.score.value(); }
    int payout() const { return m_stFishInfo.curScore.value(); }
    bool isSwimming() const { return m_nState == kFishSwimming; }
    bool isOnScreen() const { return Convertor::m_curRect.contains(position()); }

    // Kinds (FishKinds.cpp)
    /// Turns a pool fish into a line fish: `kind` if that is one, else the current room's.
    void createLineFish(enFishType kind);

    // Rewards (FishRewards.cpp)
    void setPlayerGetScore(enPlayerID seat, int value, enBullSourcse source, bool multiply);
    void setPlayerGetCall(int count, enPlayerID seat, enBullSourcse source);
    void setPlayerGetFrag(enPlayerID seat, enBullSourcse source, enFishType kind);
    void setTreasureGoldFish(enPlayerID seat, enBullSourcse source);
    /// Pays a fish whose payout is set and plays its death; returns what was credited.
    int land(enPlayerID seat, bool coinSound, bool longAnimation, CBullet* bullet);
    /// As land(), for a fish that a bomb fish's blast caught: whoever is paid, it dies with the player's effects.
    int landInBlast(enPlayerID seat);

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
    // Fish.cpp
    void wear(enFishType kind);
    void setFishColCircle();
    void resetScale();
    void runSwim();
    void stopSwim();
    void runPass(float wait, engine::Action move, float speed);
    void doIsVisible();
    void updateDir();
    void BeAttackEffCallback();
    void changeMoveActionSpeed(float factor);

    // FishKinds.cpp
    void decorate(enFishType kind);
    void setDecoration(const char* frame, float secondsPerTurn);
    void createRandFish();
    void renewKind();
    void rest();
    void callFuncRestActionOver();
    void doCatchAction(enPlayerID seat, bool longAnimation, CBullet* bullet);
    void playDeath(engine::Action throes, const CBullet* bullet);
    /// Takes the look and the record of the golden kind.
    void callFuncChangeGold_0(enFishType kind);
    /// Swims on in them.
    void callFuncChangeGold_1();
    void playNetLv30Eff(const CBullet& bullet);
    void bombFishAction();
    CBaseSprite* makeBombNet();

    // FishRewards.cpp
    void addContestPoints();
    void countForTower() const;
    engine::Sprite* addTicket(const std::string& animation, int count, float labelHeight, float labelScale) const;
    int runNumberEffect(enPlayerID seat, bool coinSound);
    void showNumber(enPlayerID seat, const std::string& text);
    void showLargeNumber(enPlayerID seat, const std::string& text) const;
    static void credit(enPlayerID seat, int amount);
    static engine::Vec2 numberTarget(enPlayerID seat, engine::Vec2 from);

    // FishBoss.cpp
    /// Returns the seconds to wait before it shows.
    float startBossPass();
    void updateBoss();
    void updateBossAttack();
    void bossFadeIn();
    void bossStandAndAttack();
    void bossUpdataCol(bool attack);
    engine::Vec2 strikePoint() const;
    void showGlassBreak() const;
    void resetRotation();
    void bossFadeOut();
    void calmBoss();
    /// Its ring and any aim markers.
    void showBossMarks(bool show);
    void killBoss(enPlayerID seat);

    // FishSubmarine.cpp
    void createSubBullets();
    void setReplaceSubmarine();
    void startSubmarinePass();
    void updateSubmarine(float dt);
    void addBullet();
    void endSubmarinePass();

    static constexpr float kSubGunMin = 145;

    enFishType m_nOrigKind = kFishLv01;
    enFishType m_nHiddenKind = kFishLv01;
    bool m_bQueueFish = false;  // of the pool for tides and rings
    engine::Weak<engine::Sprite> m_pDecoration;
    engine::Weak<CBaseSprite> m_pBombNet;  // the bomb fish's blast, waiting out of sight
    float m_fDecorationSpin = 0;           // degrees a second; turned by update, so that hidden ones cost nothing

    enBullSourcse m_eBullSource = kSourceFort;
    engine::Weak<engine::BitmapLabel> m_pNumberLabel;

    int m_nBossHP = 0;
    bool m_bBossInScreen = false;
    float m_fBossSpeed = 0;  // before it slowed down on entering the screen
    bool m_bBossSlowed = false;
    float m_fSavedRotation = 0;
    bool m_bBossSoundReady = true;
    bool m_bBossStrikeDone = false;

    std::vector<engine::Ref<CBullet>> m_vecSubBullet;
    std::size_t m_nSubBulletIndex = 0;
    float m_fSubFireTime = 0;
    float m_fSubGunAngle = kSubGunMin;
    float m_fSubGunStep = 0;
};
