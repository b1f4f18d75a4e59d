// The catch chances and the trends that steer a seat's coins.

#include "play/ProbabilityManager.h"

#include "foundation/FileManager.h"
#include "play/FishWorld.h"

using namespace world;

namespace {

// Coins, by room. In the first room a large win is 70000 to 140000 coins and a large loss 52500 to
// 105000; a small win is 3500 to 7000 and a small loss 7000 to 14000.
constexpr int kTrendAmplitudeByRoom[] = {70000, 150000, 450000, 1000000};

/// A forced mark from -2 to -999 is a win of that many percent of the amplitude; from here down it is a loss.
constexpr int kForcedLoss = -1000;

constexpr int kLastBeginnerLevel = 5;
constexpr int kBeginnerMinCoins = 30000;
constexpr int kBeginnerMaxCoins = 90000;

// After purgeRelease the next instance() call builds an empty manager, so ReadManageCenterXml has
// to run again before chanceOf gives anything but 0. References taken earlier are then invalid.
std::unique_ptr<CProbabilityManager> g_instance;

int coinsOf(int seat) {
    return CDataMgr::instance().getPlayerCurMoney(static_cast<enPlayerID>(seat));
}

// Turns a negative mark into coins. With an amplitude of 70000, a mark of -150 gives a win of
// 105000, and -1100 gives a loss of 100 percent, -70000. A mark of -1 stands apart: it gives a
// loss of a single coin.
int forcedTrend(int mark, int amplitude) {
    if (mark == -1) return -1;
    const int percent = mark <= kForcedLoss ? mark - kForcedLoss : -mark;
    return money::truncate(static_cast<double>(amplitude) * percent / 100);
}

/// A win of `low` to `high` coins or, as likely, a loss of `lossFactor` times that.
int drawTrend(int low, int high, double lossFactor) {
    const int size = SmallTools::RandomRange(low, high);
    return SmallTools::RandomBool() ? size : money::truncate(-size * lossFactor);
}

}  // namespace

CProbabilityManager& CProbabilityManager::instance() {
    if (!g_instance) g_instance = std::make_unique<CProbabilityManager>();
    return *g_instance;
}

void CProbabilityManager::purgeRelease() {
    g_instance.reset();
}

bool CProbabilityManager::ReadManageCenterXml() {
    const auto& table = CFileManager::getSingleton().m_vecFishInfo;
    for (int kind = 0; kind < kFishKindCount && kind < std::ssize(table); ++kind) {
        // The chance is the inverse of the score: a fish worth 20 gets 500 ten-thousandths, or 5
        // percent. The row number serves as the kind, and a kind that is already stored keeps its
        // chance when this runs again.
        m_mapFishData.try_emplace(kind, FishData{money::truncate(1.0 / table[kind].score.value() * 10000.0)});
    }
    return true;
}

int CProbabilityManager::chanceOf(enFishType kind) const {
    const auto found = m_mapFishData.find(kind);
    return found == m_mapFishData.end() ? 0 : found->second.m_nChance;
}

enProfitState CProbabilityManager::JudgeTotalProfitState(int seat) const {
    if (seat != kSeatPlayer) return kProfitNeutral;
    const double principal = CDataMgr::player().nGamePrincipal;
    const auto coins = static_cast<float>(coinsOf(seat));
    // The principal alone is not enough: a player at or above the room's score is neutral, and so
    // is a principal of exactly zero.
    if (principal > 0 && coins < CDataMgr::instance().getCalMapForceUpScore(false)) return kProfitOwed;
    return principal < 0 ? kProfitSpent : kProfitNeutral;
}

void CProbabilityManager::TryReCalculateSTrend_T(int seat, float playTime) {
    if (seat < 0 || seat >= kSeatCount) return;
    // Runs first, so that a mark forced by the rules is used up in this same call.
    if (seat == kSeatPlayer) forceTrendByRules();

    stTrendInfo& trend = m_arrTrend[seat];
    const int amplitude = clampedAt(kTrendAmplitudeByRoom, currentRoom());
    const int fireScore = CDataMgr::seat(static_cast<enPlayerID>(seat)).fireScoreCal;
    if (trend.m_nTrendMark < 0) {
        // A forced trend replaces the running one without waiting for its target. The positive
        // mark stored at the end makes sure that it is drawn only once.
        trend.m_nTrend = forcedTrend(trend.m_nTrendMark, amplitude);
    } else if (!isTrendOver(seat)) {
        return;
    } else if (trend.m_nTrendMark == 0 ||
               (trend.m_fRecalcTime <= playTime &&
                static_cast<unsigned>(fireScore) > static_cast<unsigned>(trend.m_nTrendMark))) {
        trend.m_nTrend = drawTrend(amplitude, 2 * amplitude, 0.75);
    } else {
        // A large trend is not due yet, so a small one fills the gap. It returns before the time
        // and the mark are renewed, which keeps the large trend's conditions as they were.
        trend.m_nTrend = drawTrend(amplitude / 20, amplitude / 10, 2);
        trend.m_nTargetMoney = money::add(coinsOf(seat), trend.m_nTrend);
        return;
    }
    trend.m_nTargetMoney = money::add(coinsOf(seat), trend.m_nTrend);
    trend.m_fRecalcTime = playTime + static_cast<float>(SmallTools::RandomRange(30, 90));
    // With a fire score of 50000 and a room score of 200000, the next large trend needs a fire
    // score above 250000.
    const double mark = static_cast<float>(fireScore) + CDataMgr::instance().getCalMapForceUpScore(false);
    // At least 1: a mark of 0 would read as no trend drawn yet, and a negative one as a forced trend.
    trend.m_nTrendMark = std::max(1, money::truncate(mark));
}

// Turns the player's trend around when it runs against the rules. Each rule only writes the mark,
// so the trend read here stays valid throughout, and a profit rule overrides a beginner rule.
void CProbabilityManager::forceTrendByRules() {
    const int trend = m_arrTrend[kSeatPlayer].m_nTrend;
    if (CDataMgr::player().level <= kLastBeginnerLevel) {
        const int coins = coinsOf(kSeatPlayer);
        if (trend > 0 && coins > kBeginnerMaxCoins) SetForceTrend(kForcedLoss - 100);
        if (trend < 0 && coins < kBeginnerMinCoins) SetForceTrend(-100);
    }
    const enProfitState profit = JudgeTotalProfitState(kSeatPlayer);
    // Gives marks from -1050 to -1200, a loss of 50 to 200 percent of the amplitude.
    if (trend > 0 && profit == kProfitSpent) SetForceTrend(kForcedLoss - SmallTools::RandomRange(50, 200));
    if (trend < 0 && profit == kProfitOwed) SetForceTrend(-SmallTools::RandomRange(50, 200));
}

bool CProbabilityManager::isTrendOver(int seat) const {
    const stTrendInfo& trend = m_arrTrend[seat];
    if (trend.m_nTrendMark == 0) return true;
    // A win ends on reaching its target, a loss only once the coins are below it.
    return trend.m_nTrend < 0 ? coinsOf(seat) < trend.m_nTargetMoney : coinsOf(seat) >= trend.m_nTargetMoney;
}

void CProbabilityManager::AddFireAndCatchScore(enPlayerID seat, int score, bool add) {
    if (!add) return;
    int& fireScore = CDataMgr::seat(seat).fireScoreCal;
    money::increase(fireScore, score);

    // Only the distance to the mark matters, so both step back before the saved total can overflow.
    constexpr int kStepBack = 1000000000;
    if (fireScore < 2 * kStepBack) return;
    fireScore -= kStepBack;
    // A score of 2000000000 and a mark of 2000150000 become 1000000000 and 1000150000, still
    // 150000 apart. A smaller mark stays put: the step would make it zero or negative, and those
    // values have meanings of their own.
    if (int& mark = m_arrTrend[seat].m_nTrendMark; mark > kStepBack) mark -= kStepBack;
}

void CProbabilityManager::SetForceTrend(int value) {
    // Only stored here; the next TryReCalculateSTrend_T for the player's seat acts on it. A later
    // call before then replaces the value.
    m_arrTrend[kSeatPlayer].m_nTrendMark = value;
}

void CProbabilityManager::resetScorePool() {
    m_arrTrend[kSeatPlayer].m_nScorePool = 0;
}
