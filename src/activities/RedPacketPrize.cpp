/*
 * Draws a red packet's prize: a roll of 1 to 100 picks the kind from a table of bands, and a
 * second draw sets the amount.
 */
#include "activities/RedPacketPrize.h"

#include "foundation/SmallTools.h"

namespace {

struct Band {
    int lowestRoll;
    enRedPacketPrize prize;
};

// The first band reached wins, so the rows must stay in falling order. A roll of 70 misses 83 and
// meets 66, which gives diamonds. Coins hold 48 to 65 and 83 to 100, 36 rolls in all.
constexpr Band kBands[] = {
    {83, kRedPacketCoins}, {66, kRedPacketDiamonds}, {48, kRedPacketCoins},
    {32, kRedPacketAim},   {16, kRedPacketFreeze},   {1, kRedPacketSpeed},
};
constexpr int kDailyDiamondLimit = 60;

int drawAmount(enRedPacketPrize prize) {
    switch (prize) {
        case kRedPacketCoins: return SmallTools::RandomRange(500, 5000);
        case kRedPacketDiamonds: return SmallTools::RandomRange(1, 10);
        default: return 1;
    }
}

}  // namespace

enRedPacketPrize getRPProbability(int roll) {
    for (const auto& band : kBands) {
        if (roll >= band.lowestRoll) return band.prize;
    }
    return kRedPacketNone;
}

stRedPacketPrize RedPacketRandNum(int diamondsToday) {
    enRedPacketPrize prize;
    do {
        prize = getRPProbability(SmallTools::RandomRange(1, 100));
    } while (prize == kRedPacketDiamonds && diamondsToday > kDailyDiamondLimit);
    return {prize, CEncryptValue<int>(drawAmount(prize))};
}
