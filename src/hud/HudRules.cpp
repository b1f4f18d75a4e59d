/*
 * Works out the HUD's waits, room conditions, percentages and clock texts from plain numbers.
 * Nothing here reads or changes any state, so equal arguments give equal answers.
 */
#include "hud/HudRules.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "foundation/SmallTools.h"

namespace hud {

int redPacketWait(int claimed) {
    constexpr std::array kWaits = {30, 60, 120, 180, 240, 300, 360, 420, 600};
    return clampedAt(kWaits, claimed);
}

int freeMoneyWait(int received, int daily, bool forVideo) {
    constexpr std::array kWaits = {30, 60, 120};
    constexpr int kVideoWait = 5;
    // The count stops at the day's last receipt: with 3 a day, a `received` of 3 is taken as 2 and
    // waits 120.
    return forVideo ? kVideoWait : clampedAt(kWaits, std::min(received, daily - 1));
}

bool isReadyForNextRoom(int room, int coins, int level, int exp) {
    struct Condition {
        int coinsAbove;
        int level;
        int exp;  // needed at that very level only
    };
    constexpr std::array<Condition, 3> kConditions = {{{30000, 4, 1156}, {100000, 7, 685}, {300000, 12, 1304}}};
    const Condition& need = clampedAt(kConditions, room);
    // Coins must exceed their bound, while experience may equal it. For room 0, exactly 30000
    // coins are too few; with more, level 4 needs 1156 experience and level 5 passes with none.
    return coins > need.coinsAbove && (level > need.level || (level == need.level && exp >= need.exp));
}

int goldFishPercent(int caught, int needed) {
    if (caught <= 0) return 0;
    // There is no division by 0: `caught` is at least 1 here, so a `needed` of 0 takes the other
    // branch and reads as full.
    return caught < needed ? 100 / needed * caught : 100;
}

std::string minutesText(int seconds) {
    seconds = std::max(seconds, 0);
    return engine::format("%02d:%02d", seconds / 60 % 60, seconds % 60);
}

std::string hoursText(int seconds) {
    seconds = std::max(seconds, 0);
    // Hours are not wrapped into days: 90000 seconds read "25:00:00".
    return engine::format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace hud
