/*
 * Checks what a purchase does to the player's goods, the saved file and the messages sent to Java.
 * Payments arrive through the native calls or as a result board, while purchases with diamonds go
 * through the board ids and CJniMgr. Every test starts online in the lobby with an empty message
 * record. Purchase history matters: a first purchase pays more than a repeat, so the order of
 * steps within a test is part of what it checks.
 */
#include "activities/RedPacketLayer.h"
#include "dialogs/Billing.h"
#include "dialogs/DialogTest.h"
#include "foundation/FileManager.h"
#include "foundation/JniMgr.h"
#include "foundation/NativeCalls.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class PurchaseTest : public DialogTest {
protected:
    void SetUp() override {
        enterLobby();
        goOnline();
        // Entering the lobby and going online may send messages of their own; clearing last leaves
        // the tests only theirs.
        java.clear();
    }

    static void runActivity(int slot, enActivityType type, int id) {
        CDataMgr::instance().m_stActivityInfo[slot] = {.activityType = type, .activityID = id};
    }
};

TEST_F(PurchaseTest, EveryKindOfItemCreditsItsGoodsAndCountsItsPrice) {
    struct Case {
        int index;
        // Scales the goods but not the price: a repeat of item 1 gives 660 diamonds, and 660 * 1.5
        // = 990 at a multiplier of 1.5, both for 600.
        double multiplier;
        int coins, diamonds, paid;
        std::array<int, 3> skills;
        // The flag messages expected from this purchase. Item 1 sends one with its first purchase
        // and none with its second and third.
        std::vector<std::string> onceFlags;
    };
    // In order: an item's second row comes after its first purchase.
    const Case cases[] = {
        {1, 1, 0, 1200, 600, {}, {R"({"A1":"10"})"}},
        {1, 1, 0, 660, 600, {}, {}},
        {1, 1.5, 0, 990, 600, {}, {}},
        {2, 1.5, 0, 3600, 1200, {}, {R"({"A1":"11"})"}},
        {6, 1, 0, 300, 100, {}, {}},
        {20, 2, 240000, 0, 600, {}, {R"({"A1":"20"})"}},
        {20, 1, 66000, 0, 600, {}, {}},
        {20, 2, 132000, 0, 600, {}, {}},
        {22, 2, 60000, 300, 600, {}, {}},
        {24, 1, 350000, 2000, 3000, {}, {}},
        {25, 2, 80000, 400, 600, {0, 3, 3}, {R"({"A1":"18"})"}},
        {29, 2, 20000, 100, 3000, {1, 1, 1}, {}},
        {15, 1, 0, 0, 0, {}, {}},  // not on sale
        {-1, 1, 0, 0, 0, {}, {}},  // a failed payment
    };
    for (const Case& bought : cases) {
        SCOPED_TRACE(format("item %d times %f", bought.index, bought.multiplier));
        // A copy, not a reference, so the old amounts outlive the purchase.
        stPlayerData before = player();
        java.clear();
        native::addCoinByFavorable(bought.index, bought.multiplier);

        EXPECT_EQ(coins() - before.coin.value(), bought.coins);
        EXPECT_EQ(diamonds() - before.diamond.value(), bought.diamonds);
        EXPECT_EQ(player().nCostRmbNum - before.nCostRmbNum, bought.paid);
        EXPECT_EQ(player().nActRmbNum - before.nActRmbNum, bought.paid);
        EXPECT_EQ(player().nActRmbNumRank - before.nActRmbNumRank, bought.paid);
        for (const auto skill : kAllSkills) {
            EXPECT_EQ(player().skillNum(skill) - before.skillNum(skill), bought.skills[skill]);
        }
        EXPECT_THAT(java.bodies(kMsgOnceFlag), ElementsAreArray(bought.onceFlags));
        // One record for each real payment; an item not on sale and a failed payment must leave
        // none.
        EXPECT_EQ(java.bodies(kMsgConsumRecord).size(), bought.paid > 0 ? 1u : 0u);
        // Read back from the save right after the purchase, so a crash later on could not lose
        // paid goods.
        EXPECT_EQ(saved("coin"), std::to_string(coins()));
        EXPECT_EQ(saved("diamond"), std::to_string(diamonds()));
        EXPECT_EQ(saved("nCostRmbNum"), std::to_string(player().nCostRmbNum));
    }
    EXPECT_EQ(board(), nullptr);
    // Positions 1 and 2 belong to the items of the same number, and position 9 to item 20.
    EXPECT_EQ(saved("strFirstDia"), "01100000010000");
    EXPECT_EQ(saved("strOnceBuyFlag").find('1'), 6u);
    EXPECT_THAT(player().nZBPackDayNum, ElementsAre(1, 0, 1));
    EXPECT_TRUE(player().m_bFirstPackOpen);
}

TEST_F(PurchaseTest, TheFirstBuyDoubleIsSpentBeforeAnyButtonAndStillShown) {
    native::addCoin(1);
    // The mark is saved while the board is still open, yet the board goes on showing the doubled
    // 1200. The second purchase then shows the plain 660.
    EXPECT_EQ(saved("strFirstDia")[1], '1');
    EXPECT_THAT(shownTexts(), Contains("1200"));

    press(kX);
    native::addCoin(1);
    EXPECT_THAT(shownTexts(), Contains("660"));
}

TEST_F(PurchaseTest, MoneyFeedsTheRunningActivities) {
    runActivity(0, kActivityMoneyTree, 70);
    runActivity(1, kActivityContinuousTopUp, 71);
    runActivity(2, kActivityTopUpRank, 72);
    // Two days, of which the player is on the second, so the money must land in entry 1.
    CDataMgr::instance().m_vecContinuousDay.resize(2);
    player().nActContinuousDay = 1;

    native::addCoin(1);
    native::addCoin(1);
    // Two payments of 600 give no shake although they make 1200 together; the single larger one
    // that follows gives three.
    EXPECT_EQ(player().nShakeNum.value(), 0) << "small payments do not add up to a shake";
    native::addCoin(3);
    EXPECT_EQ(player().nShakeNum.value(), 3);
    // The total of 4200 appears as 42 in the second day's entry, while the ranking message below
    // carries it in full.
    EXPECT_EQ(java.bodies(kMsgContinuousRecord).back(), R"({"A1":"71", "A2":"0,0|42,0"})");
    EXPECT_EQ(java.bodies(kMsgTopUpRank).back(), R"({"A1":"72","A2":"4200","A3":"0,0"})");

    gameConfig().rmbRate = 7;
    // Far beyond the two days that exist; the payment must still be counted. It adds 28 to the
    // 4200 at a rate of 7.
    player().nActContinuousDay = 99;
    native::addCoin(0);
    EXPECT_EQ(player().nCostRmbNum, 4228);
}

TEST_F(PurchaseTest, TheMonthCardIsPaidOnceAndClaimedDaily) {
    native::addCoin(kItemMonthCard);
    EXPECT_THAT(java.bodies(kMsgMonthCard), ElementsAre(R"({"A1":"2026-3-10"})"));

    // Twelve days after the 10th of March in the message above, which is the 12 the board must
    // show.
    player().nYkPackEndTime = 20260322;
    const int before = coins();
    // From here on a month card message would mean that the daily claim was treated as a second
    // purchase.
    java.clear();
    open(kDlgMonthCardResult);
    EXPECT_EQ(coins() - before, 20000);
    EXPECT_EQ(player().nCostRmbNum, 3000);
    EXPECT_THAT(java.bodies(kMsgMonthCard), IsEmpty());
    EXPECT_THAT(java.bodies(kMsgDailyFlag), ElementsAre(R"({"A1":"6"})"));
    EXPECT_THAT(java.bodies(kMsgAcquireCoupon), ElementsAre(R"({"A1":200})"));
    EXPECT_THAT(shownTexts(), Contains("12"));
}

TEST_F(PurchaseTest, DiamondsBuyCoinsBulletsAndTheTurntable) {
    enterRoom(2);
    // The spending below uses up 2800 of it: 200 for coins, then 2600 for the bullet and the
    // turntable. The 200 left cannot pay for the next bullet.
    player().diamond.setValue(3000);
    // A reference into the shared table, so the prices set here are the ones the purchase reads.
    stBillingInfo& smallCoins = Config::m_mapShopInfo[kItemSmallCoins];
    smallCoins.billingPrice.setValue(200);
    smallCoins.commonDiamond.setValue(20000);
    smallCoins.presentDiamond.setValue(0);

    const int before = coins();
    CJniMgr::purchase(kItemSmallCoins);
    EXPECT_EQ(coins() - before, 20000);
    EXPECT_EQ(diamonds(), 2800);

    hud().showBoardDlg(kDlgBuyBullet + 2);
    EXPECT_EQ(boardId(), kDlgBulletBought + 2);
    EXPECT_FALSE(player().bBulletLocked[2]);
    EXPECT_EQ(saved("CurBulletType"), "2");

    const double principal = player().nGamePrincipal;
    hud().showBoardDlg(kDlgBuyTurntable);
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->m_pTurntable);
    EXPECT_DOUBLE_EQ(player().nGamePrincipal - principal, 130 * 2000);

    hud().showBoardDlg(kDlgBuyBullet + 3);
    // Too few diamonds lead to an offer, and the bullet stays locked with nothing deducted.
    EXPECT_EQ(boardId(), kDlgDiamondOffer);
    EXPECT_TRUE(player().bBulletLocked[3]);
    EXPECT_EQ(diamonds(), 200);
    EXPECT_EQ(player().nCostDiamondNum, 2800);
    EXPECT_EQ(player().nActDiamond, 2800);
    // Spending diamonds must not count as spending money.
    EXPECT_EQ(player().nCostRmbNum, 0);
}

TEST_F(PurchaseTest, AResultThatArrivesOverARedPacketIsCredited) {
    enterRoom();
    hud().redPacket();
    runFor(1);
    const int before = diamonds();
    // The result has to be credited even though another screen is up, and that screen gives way to
    // it.
    hud().showBoardDlg(kDlgPurchaseResult + 6);
    EXPECT_EQ(diamonds() - before, 300);
    EXPECT_EQ(CGlobal::screen(kTagRedPacket), nullptr);
}

TEST_F(PurchaseTest, OffersPreferAFirstPurchaseThenTheCheapestThatCoversTheNeed) {
    // Sets the need, accepts the offer and returns the item the game asked Java to charge.
    const auto offered = [&](int id, int need = 0) {
        CDataMgr::instance().m_nNeedDiamond = need;
        open(id);
        press(kOk);
        return java.payments.back();
    };
    // A 0 marks a first purchase still to be had: position 3 is item 3 and position 9 is item 20,
    // and these are offered whatever the need.
    player().strFirstDia = "11101111101111";
    EXPECT_EQ(offered(kDlgDiamondOffer, 100), 3);
    EXPECT_EQ(offered(kDlgGoldOffer), 20);

    player().strFirstDia = "11111111111111";
    // With no first purchase left, item 6 covers 300 diamonds exactly. No item covers 99999, and
    // item 5 is offered then.
    EXPECT_EQ(offered(kDlgDiamondOffer, 300), 6);
    EXPECT_EQ(offered(kDlgDiamondOffer, 99999), 5);
    EXPECT_EQ(offered(kDlgGoldOffer), 26);

    // Marks item 6 as bought. It can be bought once only, so the same need now leads to item 1
    // with its 660 diamonds.
    player().strOnceBuyFlag = "0000001";
    EXPECT_EQ(offered(kDlgDiamondOffer, 300), 1);
    EXPECT_EQ(offered(kDlgWzPackOffer), kItemWzPack);
    EXPECT_EQ(offered(kDlgMonthCardOffer), kItemMonthCard);
}

}  // namespace
