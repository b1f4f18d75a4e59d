/*
 * Works out from plain numbers what the tower asks for and pays. Floors repeat by the hundred, so
 * 257 cleared falls in decade 5, like 57. The stage sets the room and the coefficient: 57 gives
 * 150 percent, and from 200 on it stays at 300.
 */
#include "activities/TowerRules.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/Money.h"
#include "foundation/SmallTools.h"
#include "foundation/Ui.h"

namespace tower {

int decadeOf(int floor) {
    return std::max(floor, 0) % kFloorsInView / 10;
}

std::string fishFrame(int floor) {
    return engine::format("Fish_Lv%02d_Move_001.png", decadeOf(floor) + 1);
}

int lowestRoom(int stage) {
    return stage <= 20 ? 0 : stage <= 50 ? 1 : stage <= 100 ? 2 : 3;
}

std::string roomLimitText(int stage) {
    return localText(engine::format("TowerMapLimit%d", lowestRoom(stage) + 1));
}

int rewardCoeff(int stage) {
    return std::min(stage / 10 * 10, 200) + 100;
}

int taskWait(int index, bool halved) {
    constexpr std::array kWaits = {30, 60, 120, 300, 600, 1200, 1800, 3600};
    return clampedAt(kWaits, index) / (halved ? 2 : 1);
}

Reward rewardOf(int floor, int coeff) {
    constexpr Reward kPlain = {1500, 5, 0, 0, 0, 0};
    constexpr Reward kTenth = {3000, 10, 20, 50, 1, 2};
    constexpr Reward kHundredth = {6000, 20, 50, 100, 3, 4};
    // The hundredth has to be tested first, because a floor ending in 99 also ends in 9.
    Reward reward = floor % 100 == 99 ? kHundredth : floor % 10 == 9 ? kTenth : kPlain;

    // The stage comes from the server: below zero it would make the reward take money, and far below overflow it.
    const auto scaled = [coeff](int amount) {
        return std::max(0, money::truncate(static_cast<float>(amount) * static_cast<float>(coeff) * 0.01f));
    };
    // Fractions are dropped: at 150 percent a plain floor pays 2250 coins and 7 diamonds, not 7.5.
    reward.coins = scaled(reward.coins);
    reward.diamonds = scaled(reward.diamonds);
    return reward;
}

}  // namespace tower
