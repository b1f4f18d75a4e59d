/*
 * Holds the rules by which the player's coins, diamonds, coupons and levels change or are judged.
 * Coin gains go through one path that clamps the balance, then feeds the player's principal, and
 * from that the trend and the big-wave record. Prizes are sent to the store for their kind, with
 * coin prizes joining that same path. The remaining rules derive figures from the stored player
 * data, such as the open map, the VIP level and the bullet tax.
 */
#include "foundation/DataMgr.h"
#include "foundation/JniMgr.h"
#include "foundation/NetManager.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/ProbabilityManager.h"

namespace {

constexpr double kMaxPrincipal = 19999999;
/// A principal this large ends a losing trend.
constexpr int kLargePrincipal = 50000;
constexpr int kTrendAfterLargePrincipal = -50;

/// The big-wave record keeps the amount below this and the multiplier above it.
constexpr int kBigWaveBase = 10000000;
constexpr int kMaxBigWaveMultiplier = 3;

/// Each level of a bullet type, and each percent of its base power, takes an eightieth off the tax.
constexpr float kTaxFreeLevel = 80;
constexpr int kRichCoins = 100000000;
constexpr float kRichTaxFactor = 30;

constexpr std::array<double, kRoomCount> kRoomTargetScore = {4000, 20000, 40000, 200000};
constexpr float kPrizePrincipalShare = 0.9f;

}  // namespace

// With 50 diamonds and 30 on order, 20 can be spent; when the orders exceed the balance the answer
// is 0.
int CDataMgr::getSpendableDiamonds() const {
    // Counted on top of the orders out, or two of them could pass on the one price and the second go unpaid.
    return std::max(
        0, money::subtract(m_seats[kSeatPlayer].diamond.value(), CNetManager::getSingleton().diamondsOnOrder()));
}

void CDataMgr::setPlayerMoney(enPlayerID id, int coins) {
    // Held at 0 from below as well: a seat with negative coins could fire for free.
    m_seats[id].coin.setValue(std::clamp(coins, 0, money::kMaxCoins));
}

void CDataMgr::setPlayerAddMoney(enPlayerID id, int delta, int principal, int lo, int hi) {
    const int coins = money::add(getPlayerCurMoney(id), delta);
    setPlayerMoney(id, coins);
    // True when the clamp changed the sum: 199999990 plus 20 is stored as 199999999. Such a gain
    // leaves the principal, the trend and the record alone.
    const bool capped = coins != getPlayerCurMoney(id);
    if (capped || id != kSeatPlayer || principal < 1) return;

    addGamePrincipal(principal);
    if (principal >= kLargePrincipal) {
        CProbabilityManager& probability = CProbabilityManager::instance();
        if (probability.m_arrTrend[kSeatPlayer].m_nTrend < 0) probability.SetForceTrend(kTrendAfterLargePrincipal);
    }

    // A range starting below 1 opts out of the record, as the 0 to 1 passed for granted coins
    // does.
    if (lo < 1 || hi < lo) return;
    const int multiplier = SmallTools::RandomRange(lo, hi);
    const std::int64_t record = m_seats[id].nBigWaveNum;
    // A record of 20050000 means 50000 times 2, or 100000. A principal of 40000 with multiplier 3
    // makes 120000 and replaces it with 30040000. The products are 64-bit, so a large principal
    // cannot overflow.
    if (std::int64_t{principal} * multiplier > (record % kBigWaveBase) * (record / kBigWaveBase)) {
        changeBigWaveNum(principal, multiplier);
    }
}

void CDataMgr::addGamePrincipal(int amount) {
    double& principal = m_seats[kSeatPlayer].nGamePrincipal;
    // A principal below zero counts as zero before the amount is added.
    principal = std::min(std::max(principal, 0.0) + amount, kMaxPrincipal);
}

void CDataMgr::changeBigWaveNum(int amount, int multiplier) {
    // A larger amount would spill into the multiplier's digit, and the record could no longer be
    // split.
    if (amount >= kBigWaveBase || multiplier > kMaxBigWaveMultiplier) return;
    m_seats[kSeatPlayer].nBigWaveNum = money::add(amount, money::multiply(multiplier, kBigWaveBase));
}

// Tested from the highest map down. The upper two need both coins and level, while map 1 needs
// either: 500000 coins at level 5 open only map 1. Levels here are the stored ones, one below the
// level that native::getPlayerInfo reports.
int CDataMgr::getMapCondition() const {
    const int coins = getPlayerCurMoney(kSeatPlayer);
    const int level = m_seats[kSeatPlayer].level;
    if (coins >= 300000 && level >= 12) return 3;
    if (coins >= 100000 && level >= 7) return 2;
    return coins >= 30000 || level >= 14 ? 1 : 0;
}

void CDataMgr::VipLevelUpdate() {
    stPlayerData& own = m_seats[kSeatPlayer];
    // Counts the thresholds at or below the spending, so reaching one exactly earns its level.
    // kVipSpending must be in ascending order.
    const auto earned = std::ranges::upper_bound(kVipSpending, own.nCostRmbNum) - kVipSpending.begin();
    // The level is only ever raised here, even if the spending would now earn less.
    own.m_nVipLevel = std::max(own.m_nVipLevel, static_cast<int>(earned));
}

float CDataMgr::getBulletTaxRateEffect() const {
    const stPlayerData& own = m_seats[kSeatPlayer];
    const int type = own.CurBulletType;
    if (type < 0 || type >= kBulletTypeCount) return 1;
    if (own.coin.value() > kRichCoins) return kRichTaxFactor;
    // A level and base power that add up to 20 give 0.75, and 80 gives 0.
    const float factor =
        1 - static_cast<float>(money::add(own.nBulletLevel[type], kBulletBasePower[type])) / kTaxFreeLevel;
    return factor > 1 || factor < 0 ? 1 : factor;
}

// The random factor is kept between calls, so the target stays put until a reroll: 20000 with a
// factor of 1.5 is 30000.
double CDataMgr::getCalMapForceUpScore(bool reroll) {
    if (reroll) m_fMapTargetFactor = static_cast<float>(SmallTools::RandomRange_double(0.5, 3.0));
    return clampedAt(kRoomTargetScore, ClassicalMode::getSingletonPtr()->m_nCurMap) * m_fMapTargetFactor;
}

void CDataMgr::setPlayerAddCallTick(int amount) {
    if (amount < 0) return;
    CJniMgr::sendNetMsg(kMsgAcquireCoupon, engine::format(R"({"A1":%d})", amount));
    m_seats[kSeatPlayer].m_nReportCoupon = amount;
    StatiHelper::isStatFunc(kStatMessage, kMsgAcquireCoupon);
}

void CDataMgr::takeServerFigure(enAwardItemType kind, int figure) {
    stPlayerData& player = m_seats[kSeatPlayer];
    // A count below zero from the server reads as none, as money never goes below 0.
    if (kind == kAwardCoupons) player.m_nCoupon.setValue(std::max(figure, 0));
    if (kind == kAwardPhoneMoney) player.nPhoneMoney = std::max(figure, 0);
    // Told of every kind, including those that set no figure above.
    m_heldGrants.takeServerFigure(kind);
}

// Only coins go to the seat given by id; the other kinds go to the player's own seat or interface.
void CDataMgr::setPlayerGoldEggPrice(enPlayerID id, int item, int amount) {
    if (item == kAwardCoins) {
        // Nine tenths count as principal: 1000 coins give 900. A single coin truncates to 0, so it
        // is added without touching the principal.
        setPlayerAddMoney(id, amount, money::truncate(static_cast<float>(amount) * kPrizePrincipalShare), 1, 3);
    } else if (item >= kAwardSkillAim && item <= kAwardSkillSpeed) {
        // The award ids must run in the same order as kAllSkills, since the offset serves as the
        // index.
        CUIManager::getSingletonPtr()->addSkillNum(kSeatPlayer, kAllSkills[item - kAwardSkillAim], amount);
    } else if (item == kAwardDiamonds) {
        if (CFort* fort = CPlayerManager::getSingleton().getPlayer(kSeatPlayer)) fort->setFortAddDiamond(amount);
    } else if (item == kAwardCoupons) {
        m_seats[kSeatPlayer].m_nCoupon.offset(amount);
    } else if (item >= kAwardFragmentFirst && item <= kAwardFragmentLast) {
        setAddFragStarNum(item - kAwardFragmentFirst, amount);
        CUIManager::getSingletonPtr()->setSubBtnIconStarus();
    }
}
