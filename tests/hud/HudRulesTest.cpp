/*
 * Checks the HUD's rule functions directly, with no game launched.
 */
#include "hud/HudRules.h"

#include <gtest/gtest.h>

using namespace hud;

TEST(HudRules, WaitsStopGrowingAtTheEndOfTheirTables) {
    // An index below the table takes its first wait, and one beyond it the last.
    EXPECT_EQ(redPacketWait(-3), 30);
    EXPECT_EQ(redPacketWait(7), 420);
    EXPECT_EQ(redPacketWait(80), 600);

    EXPECT_EQ(freeMoneyWait(1, 3, false), 60);
    // The second argument caps the growth: with a limit of 2, index 2 still waits 60 s.
    EXPECT_EQ(freeMoneyWait(2, 2, false), 60);
    EXPECT_EQ(freeMoneyWait(5, 9, false), 120);
    EXPECT_EQ(freeMoneyWait(2, 3, true), 5);
}

TEST(HudRules, TheNextRoomNeedsCoinsAndExperience) {
    const struct {
        int room, coins, level, exp;
        bool ready;
    } cases[] = {
        {0, 30000, 9, 0, false},   {0, 30001, 4, 1155, false},  {0, 30001, 4, 1156, true},    {0, 30001, 5, 0, true},
        {1, 100001, 7, 685, true}, {1, 100001, 6, 9999, false}, {2, 300001, 12, 1303, false}, {2, 300001, 13, 0, true},
    };
    // Coins must exceed the threshold, so 30000 fails and 30001 passes. Experience counts only at
    // the level just below the required one.
    for (const auto& c : cases) {
        EXPECT_EQ(isReadyForNextRoom(c.room, c.coins, c.level, c.exp), c.ready)
            << c.room << ' ' << c.coins << ' ' << c.level << ' ' << c.exp;
    }
}

TEST(HudRules, TheChargeRisesInWholePercentSteps) {
    // Each fish adds a whole 100 / 12 = 8 percent, so 11 give 88, while a full charge is 100. A
    // need of zero counts as full.
    EXPECT_EQ(goldFishPercent(11, 12), 88);
    EXPECT_EQ(goldFishPercent(12, 12), 100);
    EXPECT_EQ(goldFishPercent(3, 0), 100);
}

TEST(HudRules, CountdownTexts) {
    EXPECT_EQ(hoursText(3725), "01:02:05");
    EXPECT_EQ(minutesText(125), "02:05");
    EXPECT_EQ(minutesText(-4), "00:00");
}
