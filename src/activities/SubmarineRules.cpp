/*
 * Works out prices and permissions from the live model without changing it, so that the panel, its
 * view and the shortcut reach the same answer.
 */
#include "activities/SubmarineRules.h"

#include <algorithm>
#include <array>

#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"

namespace submarine {
namespace {

constexpr std::array<int, kSubmarineCount> kRows = {0, 1, 2, 3, 4};
constexpr std::array<int, kSubmarineCount> kUnlockPrices = {0, 5000, 5000, 20000, 20000};
constexpr std::array kLastLevelOfStar = {20, 30, 50, 70, 100};

const stSubmarineInfo& info(int row) {
    return clampedAt(CDataMgr::instance().m_stSubmarineInfo, row);
}

int stars(int row) {
    return CDataMgr::instance().getStarLevel(row);
}

}  // namespace

int unlockPrice(int row) {
    return clampedAt(kUnlockPrices, row);
}

bool canPay(int diamonds) {
    return CDataMgr::instance().getSpendableDiamonds() >= diamonds;
}

// Stars count from 1 and the table from 0: two stars give index 1, level 30.
int lastLevelOfStar(int row) {
    return clampedAt(kLastLevelOfStar, stars(row) - 1);
}

// With one star, level 19 needs fragment 0 and no diamonds. Level 20 is a reform: fragment 1 and
// getReformDiamond(0). At five stars the index stays at 4.
Step nextStep(int row) {
    const int star = stars(row);
    if (info(row).nLevel != lastLevelOfStar(row)) return {star - 1, 0};
    return {std::min<int>(star, kLastLevelOfStar.size() - 1), CDataMgr::getReformDiamond(star - 1)};
}

bool canLevelUp(int row) {
    const Step step = nextStep(row);
    return info(row).bOwned && info(row).nLevel < info(row).nLevelMax &&
           CDataMgr::instance().getFragStarNum(step.fragmentStar) > 0 && canPay(step.diamonds);
}

bool isWorthUnlocking(int row) {
    // Starting at 1 rules out one-star submarines even when none is owned.
    int best = 1;
    for (int other : kRows) {
        if (info(other).bOwned) best = std::max(best, stars(other));
    }
    return !info(row).bOwned && canPay(unlockPrice(row)) && stars(row) > best;
}

enSubShowPR shortcutState() {
    // The order is the priority: a worthwhile unlock comes before the active submarine, and
    // upgrades are offered only while nSubmairType is negative.
    if (std::ranges::any_of(kRows, isWorthUnlocking)) return kSubShowAffordable;
    if (CDataMgr::player().nSubmairType.value() >= 0) return kSubShowActive;
    return std::ranges::any_of(kRows, canLevelUp) ? kSubShowUpgradable : kSubShowNone;
}

}  // namespace submarine
