/*
 * Holds the submarine part of CDataMgr: the table of submarines, the player's star fragments, and
 * the sums for fort multiplier, income limit and reform price. The multiplier is derived from a
 * row's level, through the star level that this level falls in.
 */
#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"

namespace {

/// The highest level of each star.
constexpr std::array kStarLevelCaps = {20, 30, 50, 70, 100};
constexpr std::array kReformDiamonds = {50, 100, 300, 1000};

bool isStar(int star) {
    return star >= 0 && star < kSubmarineCount;
}

}  // namespace

void CDataMgr::SubmarineInfoInit() {
    // Frame, animation, stars, level, top level, fragment, four rates, crossing time, bullet speed, fire gap, bullet.
    m_stSubmarineInfo = {{
        {"Fish_Lv20_Move_001.png", "Fish_Lv20_Move", 3, 1, 50, 2, 0.12f, 0.2f, 0.2f, 0, 20, 10, 0.2f, 1},
        {"Fish_Lv20_Yellow_001.png", "Fish_Lv20_Yellow", 4, 21, 70, 3, 0.09f, 0.4f, 0.4f, 0, 20, 6, 0.2f, 4},
        {"Fish_Lv20_Red_001.png", "Fish_Lv20_Red", 4, 21, 70, 3, 0.09f, 0.4f, 0.2f, 0.2f, 15, 7, 0.2f, 5},
        {"Fish_Lv20_Green_002.png", "Fish_Lv20_Green", 5, 31, 100, 4, 0.07f, 0.8f, 0.8f, 0, 20, 8, 0.2f, 6},
        {"Fish_Lv20_Purple_003.png", "Fish_Lv20_Purple", 5, 31, 100, 4, 0.07f, 0.8f, 0, 0.8f, 15, 9, 0.2f, 7},
    }};
    // Runs after the table is filled, because getSubFortMagn reads each row's level from it.
    for (int row = 0; row < kSubmarineCount; ++row) m_stSubmarineInfo[row].nFortMagn = getSubFortMagn(row, false);
}

int CDataMgr::getFragStarNum(int star) const {
    return clampedAt(m_seats[kSeatPlayer].m_nFragStar, star).value();
}

void CDataMgr::setFragStarValue(int star, int count) {
    // A star out of range is ignored and a negative count becomes 0, so taking away more fragments
    // than there are leaves none.
    if (isStar(star)) m_seats[kSeatPlayer].m_nFragStar[star].setValue(std::max(count, 0));
}

void CDataMgr::setAddFragStarNum(int star, int delta) {
    setFragStarValue(star, money::add(getFragStarNum(star), delta));
}

int CDataMgr::getStarLevel(int row) const {
    // Finds the first cap not below the level: 20 gives star level 1, 21 gives 2 and 100 gives 5.
    // A level above 100 gives 1.
    const auto* const cap = std::ranges::lower_bound(kStarLevelCaps, clampedAt(m_stSubmarineInfo, row).nLevel);
    return cap == kStarLevelCaps.end() ? 1 : static_cast<int>(cap - kStarLevelCaps.begin()) + 1;
}

int CDataMgr::getSubFortMagn(int row, bool next) const {
    const std::int64_t level = clampedAt(m_stSubmarineInfo, row).nLevel;
    // At level 21, star level 2, this is 20 * 2 * 2 + 10 = 90, and 21 * 2 * 2 + 10 = 94 with
    // `next`. The 64-bit level keeps the product from overflowing before it is saturated.
    return money::saturate((next ? level : level - 1) * getStarLevel(row) * 2 + 10);
}

bool CDataMgr::isSubIncomeMax(int gold, int diamonds, int coupons) const {
    const stPlayerData& own = m_seats[kSeatPlayer];
    const std::int64_t cap =
        std::int64_t{own.nSubGoldMaxNum.value()} + own.nSubDiamondMaxNum.value() + own.nSubCallMaxNum.value();
    const std::int64_t income = std::int64_t{gold} + diamonds + coupons;
    // The sums are compared, not the single kinds: with limits of 100, 20 and 5, an income of 125
    // gold alone is full. A total limit of 0 is never full, which also avoids dividing by zero.
    return cap != 0 && static_cast<float>(income) / static_cast<float>(cap) >= 1;
}

int CDataMgr::getReformDiamond(int step) {
    return step >= 0 && step < std::ssize(kReformDiamonds) ? kReformDiamonds[step] : 0;
}
