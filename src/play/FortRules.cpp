/*
 * Holds the number tables of the cannon and the small calculations over them: room limits, power
 * and experience per shot, level thresholds, barrel angle, reload time and gold bar height. These
 * are plain lookups that keep no state, and the table reads clamp their index. The exception is
 * taxShot, which changes the shared player data: it lowers the game principal and, when that turns
 * negative, refills it from the stored big wave.
 */
#include "play/FortRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/DataMgr.h"
#include "foundation/SmallTools.h"

namespace {

// The cannon levels run on from room to room without gap or overlap, from 0 to 21.
constexpr std::array<stRoomRules, 4> kRooms{{
    {enFortType{0}, enFortType{4}, 500, 3990, 30000},
    {enFortType{5}, enFortType{10}, 1000, 8125, 55000},
    {enFortType{11}, enFortType{15}, 5000, 16280, 330000},
    {enFortType{16}, enFortType{21}, 10000, 30800, 500000},
}};

// Both tables have one entry for each cannon level, 0 to 21, and must grow together with
// kFortLevelMax.
constexpr std::array kPowerPerShot{3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14};
constexpr std::array kExpPerShot{5, 5, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 10, 11, 12, 12, 12, 14, 14, 15, 15, 16};

// The first five thresholds are set by hand. From there the step starts at 1008 and grows by 120 a
// level: 3468, 4476, 5604.
constexpr auto kExpThresholds = [] {
    std::array<int, kTopLevel + 1> thresholds{450, 932, 1450, 2064, 3468};
    for (std::size_t level = 4; level + 1 < thresholds.size(); ++level) {
        thresholds[level + 1] = thresholds[level] + 1008 + 120 * static_cast<int>(level - 4);
    }
    return thresholds;
}();

constexpr int kSlowCannonLevel = 6;
constexpr int kLastUntaxedLevel = 5;
constexpr double kPrincipalFloor = -10'000'000;
constexpr int kBigWaveUnit = 10'000'000;  // the record is amount + multiplier x this
constexpr int kSmallestRefill = 100;

bool isCannonLevel(int fortType) {
    return fortType >= kFortLevelMin && fortType <= kFortLevelMax;
}

}  // namespace

const stRoomRules& roomRules(int room) {
    return clampedAt(kRooms, room);
}

// Zero is straight ahead and right is positive. Behind the cannon the angle stops at 95 on the
// right and 265 on the left: side -1, ahead -1 gives -135, then 225, then 265. Exactly behind
// gives 180.
std::optional<float> barrelAngle(float side, float ahead) {
    if (side == 0 && ahead == 0) return std::nullopt;
    const float angle = engine::toDegrees(std::atan2(side, ahead));
    if (ahead >= 0) return angle;
    if (side == 0) return 180;
    return side > 0 ? std::min(angle, 95.f) : std::max(angle + 360, 265.f);
}

float reloadSeconds(enFortCOMType mode, int fortType, bool speedSkill) {
    if (mode == kCOMYeCha) return speedSkill ? 0.2f : 0.4f;
    if (speedSkill) return 0.1f;
    return fortType == kSlowCannonLevel ? 0.22f : 0.2f;
}

int powerPerShot(int fortType) {
    return isCannonLevel(fortType) ? clampedAt(kPowerPerShot, fortType) : 0;
}

// Types that are not cannon levels gather no power but still earn the experience of level 0, which
// is 5.
int expPerShot(int fortType) {
    return clampedAt(kExpPerShot, isCannonLevel(fortType) ? fortType : 0);
}

int expThreshold(int level) {
    return clampedAt(kExpThresholds, level);
}

void taxShot(int cost, float taxRate) {
    CDataMgr& data = CDataMgr::instance();
    stPlayerData& player = CDataMgr::player();
    if (player.level <= kLastUntaxedLevel) return;

    player.nGamePrincipal -= static_cast<float>(cost) * taxRate * data.getBulletTaxRateEffect();
    // The reset value stays negative on purpose of the loop below, which refills only a negative
    // principal.
    if (player.nGamePrincipal < kPrincipalFloor) player.nGamePrincipal = -1;

    // The stored big wave is spent half at a time while the principal stays negative. A player who holds more coins
    // than the room's target gets nothing from it, and then the principal stays as it is: the loop ends there rather
    // than turn for ever.
    while (player.nGamePrincipal < 0 && player.nBigWaveNum / kBigWaveUnit >= 1) {
        if (data.getCalMapForceUpScore(false) <= data.getPlayerCurMoney(kSeatPlayer)) break;
        // A record of 30,001,000 means amount 1000 with multiplier 3: 500 goes to the principal,
        // and 500 with multiplier 2 is passed on as the new record. Amounts under 200 still yield
        // 100.
        const int half = std::max(player.nBigWaveNum % kBigWaveUnit / 2, kSmallestRefill);
        data.changeBigWaveNum(half, player.nBigWaveNum / kBigWaveUnit - 1);
        data.addGamePrincipal(half);
    }
}

// Three linear ranges, rounded up to an even number from 2 to 100: 999 gives 29, then 30; 20000
// gives 78; zero or less gives 2.
int goldBarPercent(int amount) {
    if (amount >= 50000) return 100;
    const int percent = amount >= 10000  ? 20 * amount / 50000 + 70
                        : amount >= 1000 ? 40 * amount / 10000 + 30
                                         : 30 * std::max(amount, 0) / 1000;
    return std::max(percent + percent % 2, 2);
}
