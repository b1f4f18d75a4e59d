/*
 * Pins the limits and thresholds of the money rules: coins, principal, wave record, room access,
 * VIP level, bullet tax and submarine income. The tests write fields of the shared CDataMgr and
 * its player directly, call one rule and read the result back. Several of them rely on the values
 * that the player starts with, such as a principal of 1. Amounts of INT_MAX and INT_MIN check that
 * sums are limited rather than wrapped.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "play/ProbabilityManager.h"

namespace {

class MoneyRules : public testing::Test {
protected:
    CDataMgr& data = CDataMgr::instance();
    stPlayerData& player = CDataMgr::player();
};

TEST_F(MoneyRules, CoinsStopAtBothEndsAndThenFeedNoPrincipal) {
    data.setPlayerMoney(kSeatPlayer, 199999990);
    // 199999990 plus INT_MAX does not fit an int, yet the coins must stop at 199999999. An
    // addition cut off like this, at either end, feeds neither the principal nor the wave record.
    data.setPlayerAddMoney(kSeatPlayer, INT_MAX, 100, 1, 3);
    EXPECT_EQ(player.coin.value(), 199999999);
    data.setPlayerAddMoney(kSeatPlayer, INT_MIN, 100, 1, 3);
    EXPECT_EQ(player.coin.value(), 0);
    data.setPlayerAddMoney(kSeatLeft, 500, 100, 1, 3);
    EXPECT_EQ(data.getPlayerCurMoney(kSeatLeft), 500);
    EXPECT_EQ(player.nGamePrincipal, 1.0);
    EXPECT_EQ(player.nBigWaveNum, 0);

    data.setPlayerMoney(kSeatPlayer, -5);
    EXPECT_EQ(player.coin.value(), 0);
}

TEST_F(MoneyRules, PrincipalStartsOverFromDebtAndOnlyALargerWaveIsRecorded) {
    player.nGamePrincipal = -700;
    data.setPlayerAddMoney(kSeatPlayer, 1, 5000, 3, 3);
    // The debt is dropped rather than paid off: -700 and 5000 give 5000, not 4300.
    EXPECT_EQ(player.nGamePrincipal, 5000);
    // The record packs two numbers into one, here 3 * 10000000 + 5000.
    EXPECT_EQ(player.nBigWaveNum, 30005000);

    // Waves compare by their product: 2 * 7500 only equals the recorded 3 * 5000 and is not taken,
    // while 2 * 7501 further below is larger and replaces it.
    data.setPlayerAddMoney(kSeatPlayer, 1, 7500, 2, 2);
    data.setPlayerAddMoney(kSeatPlayer, 1, 9000, 0, 3);
    data.setPlayerAddMoney(kSeatPlayer, 1, INT_MAX, 3, 3);
    EXPECT_EQ(player.nBigWaveNum, 30005000);
    EXPECT_EQ(player.nGamePrincipal, 19999999);
    data.setPlayerAddMoney(kSeatPlayer, 1, 7501, 2, 2);
    EXPECT_EQ(player.nBigWaveNum, 20007501);
}

TEST_F(MoneyRules, ALargePrincipalEndsALosingTrend) {
    stTrendInfo& trend = CProbabilityManager::instance().m_arrTrend[kSeatPlayer];
    trend.m_nTrend = -9000;
    data.setPlayerAddMoney(kSeatPlayer, 1, 49999);
    EXPECT_EQ(trend.m_nTrendMark, 0);
    data.setPlayerAddMoney(kSeatPlayer, 1, 50000);
    EXPECT_EQ(trend.m_nTrendMark, -50);
}

TEST_F(MoneyRules, RoomsOpenByCoinsAndLevel) {
    // Room 1 opens by either 30000 coins or level 14. Room 2 needs both 100000 coins and level 7,
    // and room 3 both 300000 coins and level 12.
    const std::array<int, 3> cases[] = {{29999, 13, 0}, {30000, 0, 1},   {10, 14, 1},     {100000, 6, 1},
                                        {100000, 7, 2}, {300000, 11, 2}, {299999, 12, 2}, {300000, 12, 3}};
    for (const auto [coins, level, room] : cases) {
        data.setPlayerMoney(kSeatPlayer, coins);
        player.level = level;
        EXPECT_EQ(data.getMapCondition(), room) << coins << " at level " << level;
    }
}

TEST_F(MoneyRules, VipLevelFollowsSpendingAndNeverFalls) {
    // The order of the cases matters: spending drops to 0 right after level 7 was reached, and the
    // level has to stay.
    for (const auto& [spent, vip] : {std::pair{499, 0}, {500, 1}, {499999, 7}, {0, 7}, {500000, 8}}) {
        player.nCostRmbNum = spent;
        data.VipLevelUpdate();
        EXPECT_EQ(player.m_nVipLevel, vip) << spent;
    }
}

TEST_F(MoneyRules, BulletLevelsLowerTheTaxExceptForTheVeryRich) {
    const struct {
        // A factor of 1 leaves the tax as it is. Bullet types outside the table, 12 and -3, get it
        // even with coins above the limit of 100000000, where type 4 gets 30.
        int type, level, coins;
        float factor;
    } cases[] = {{4, 20, 100000000, 0.6875f}, {4, 20, 100000001, 30}, {4, 76, 0, 1},
                 {4, INT_MAX, 0, 1},          {12, 0, 100000001, 1},  {-3, 0, 0, 1}};
    for (const auto& [type, level, coins, factor] : cases) {
        player.CurBulletType = type;
        player.nBulletLevel[4] = level;
        data.setPlayerMoney(kSeatPlayer, coins);
        EXPECT_FLOAT_EQ(data.getBulletTaxRateEffect(), factor) << type << " at level " << level;
    }
}

TEST_F(MoneyRules, TakesTheServersSubmarinesAndIgnoresBrokenEntries) {
    // Entries count submarines from 1, so "2,1,21" is for index 1. Numbers 6 and 0 lie outside the
    // range, and "3,1", the empty entry and "x" lack fields; they are skipped, which leaves index
    // 2 not owned.
    CGlobal::SubOffKeyName("2,1,21|4,0,71|6,1,9|0,1,9|3,1||x");
    EXPECT_TRUE(data.m_stSubmarineInfo[1].bOwned);
    EXPECT_FALSE(data.m_stSubmarineInfo[2].bOwned || data.m_stSubmarineInfo[3].bOwned);
    EXPECT_EQ(data.m_stSubmarineInfo[1].nFortMagn, 90);
    EXPECT_EQ(data.getSubFortMagn(1, true), 94);
    EXPECT_EQ(data.m_stSubmarineInfo[3].nFortMagn, 710);

    CGlobal::StarOffKeyNum("3,-1,0,0,7,99");
    // Taking 4 from 3 stars stops at 0, and the -1 sent for the next one is read as 0 as well.
    data.setAddFragStarNum(0, -4);
    EXPECT_EQ(data.getFragStarNum(0) + data.getFragStarNum(1), 0);
    EXPECT_EQ(data.getFragStarNum(4), 7);

    EXPECT_FALSE(data.isSubIncomeMax(5, 5, 5)) << "no caps yet";
    player.nSubGoldMaxNum.setValue(100);
    EXPECT_FALSE(data.isSubIncomeMax(97, 1, 1));
    // Added as plain ints, these amounts would wrap to a negative sum and look like room to spare.
    EXPECT_TRUE(data.isSubIncomeMax(INT_MAX, INT_MAX, 1));
}

}  // namespace
