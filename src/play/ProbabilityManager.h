#pragma once

#include "engine/Geometry.h"
#include "foundation/PlayerID.h"
#include "play/FishType.h"
#include "play/FortTypes.h"

#include <array>
#include <map>
#include <vector>

class CBullet;
class CFish;

/// What the catch rule keeps for one kind of fish.
struct FishData {
    int m_nChance = 0;  // in ten-thousandths
};

/// One seat's winning or losing trend.
struct stTrendInfo {
    int m_nTrend = 0;         // coins that the seat is due to win (> 0) or lose (< 0)
    float m_fRecalcTime = 0;  // play time from which a new large trend may be drawn
    int m_nTrendMark = 0;     // < 0: a forced trend waits; else the fire score to pass before a large trend
    int m_nScorePool = 0;     // coins that the player's nets may still catch without a roll
    int m_nTargetMoney = 0;   // the coins at which the trend is complete
};

enum enProfitState : int {
    kProfitNeutral = 0,
    kProfitOwed = 1,   // the player has principal left and is below the room's target score
    kProfitSpent = 2,  // the principal is used up
};

/// Decides which fish a net catches and what they pay. It keeps a catch chance per kind and a winning or
/// losing trend per seat. One instance lives for the whole process.
class CProbabilityManager {
public:
    static CProbabilityManager& instance();
    static void purgeRelease();

    /// Derives the catch chances from the scores of the fish table.
    bool ReadManageCenterXml();
    int chanceOf(enFishType kind) const;

    enProfitState JudgeTotalProfitState(int seat) const;
    void TryReCalculateSTrend_T(int seat, float playTime);
    void AddFireAndCatchScore(enPlayerID seat, int score, bool add);
    void SetForceTrend(int value);
    void resetScorePool();

    static bool IsSpecialFish(enFishType kind);
    /// Sorts by real kind, highest first.
    static bool Fishless(const CFish* a, const CFish* b);
    /// What one point of a fish's score pays for this shot, and how much harder its roll is.
    static void calculateBulletScore(enFortType fort, enBulletType bullet, const CBullet* shot, int& value,
                                     float& factor);

    /// The decision for one net: the fish that it catches get their payout and the state kFishCaught.
    /// gemPay receives the amount of a dropped boss gem and is otherwise left alone.
    void CatchfishT01(enPlayerID seat, std::vector<CFish*>& fish, enBulletType bullet, enFortType fort, int& gemPay,
                      bool feedPool, engine::Vec2 netPos, CBullet* shot);

    std::array<stTrendInfo, 3> m_arrTrend;

private:
    struct Net;

    void forceTrendByRules();
    bool isLosing() const { return m_arrTrend[kSeatPlayer].m_nTrend < 0; }
    bool isTrendOver(int seat) const;

    bool rollOrdinaryNet(const Net& net, const CFish& fish);
    bool rollLineFish(const Net& net, const CFish& fish, int rolled);
    float ordinaryFactor(const Net& net, enFishType kind) const;
    bool drawFromPool(const Net& net, const CFish& fish, bool feedPool);
    bool rollWeaponShot(const Net& net, enFishType kind) const;
    void hitBoss(const Net& net, CFish& boss, engine::Vec2 netPos, int& gemPay);
    bool rollBoss(enPlayerID seat);
    static void award(const Net& net, CFish& fish);

    std::map<int, FishData> m_mapFishData;
};
