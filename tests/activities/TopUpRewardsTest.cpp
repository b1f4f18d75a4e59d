/*
 * Covers the lobby's money tree, top-up tiers, rebates and continuous days. Prize bands and date
 * arithmetic are called directly; the rest taps icons in the lobby and compares balances, saved
 * text and request bodies. Tier and day claims are paid only by the server's answer, which does
 * not say what it pays for, so the game has to remember what it asked. The tests probe that by
 * delaying, repeating and refusing answers.
 */
#include "activities/ActContinuousTopUp.h"
#include "activities/ContinuousDays.h"
#include "activities/LobbyActivityTest.h"
#include "activities/MoneyTree.h"
#include "activities/RewardTiers.h"
#include "foundation/Config.h"
#include "foundation/Edition.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(MoneyTreePrizes, ChangeAtTheEdgesOfTheirBands) {
    const struct {
        int first, last;
        enTreePrizeType type;
        int amount;
    } bands[] = {
        {0, 230, kTreePrizeCoins, 30000},      {231, 380, kTreePrizeCoins, 50000},
        {381, 500, kTreePrizeCoins, 100000},   {501, 580, kTreePrizeCoins, 150000},
        {581, 640, kTreePrizeCoins, 200000},   {641, 820, kTreePrizeDiamonds, 300},
        {821, 920, kTreePrizeDiamonds, 500},   {921, 970, kTreePrizeDiamonds, 1000},
        {971, 1000, kTreePrizeDiamonds, 1500},
    };
    for (const auto& band : bands) {
        // The bands join without a gap from 0 to 1000, so checking both ends of each fixes every
        // edge: 230 pays 30000 coins, 231 pays 50000.
        for (const int roll : {band.first, band.last}) {
            EXPECT_THAT(CMoneyTree::CallLotteryProbaCalcu(roll), FieldsAre(band.type, band.amount)) << roll;
        }
    }
}

using TopUpRewards = LobbyActivityTest;

TEST_F(TopUpRewards, TheTreeDrawsOnceAShakeAndOnlyWhileItListens) {
    player().nShakeNum.setValue(2);
    // The tree is not open yet, so this shake must not use up one of the two.
    lobby().callFuncShake();
    tap("MoneyTree_Icon.png");
    EXPECT_TRUE(java.shakeSensorOn);

    const int before = coins() + diamonds();
    lobby().callFuncShake();
    // The first draw ends the listening, so this second shake draws nothing and one shake remains.
    lobby().callFuncShake();
    EXPECT_EQ(player().nShakeNum.value(), 1);
    // Held by reference, so the check after closing sees the reset value and not a copy of the
    // prize.
    const CDataMgr& data = CDataMgr::instance();
    EXPECT_NE(data.m_nTreePrizeType, kTreePrizeNone);
    // The kind of prize is random; adding coins and diamonds makes the check hold for both.
    EXPECT_EQ(coins() + diamonds() - before, data.m_nTreePrizeAmount.value());
    EXPECT_FALSE(java.shakeSensorOn);

    lobby().m_pMoneyTree->removeMoneyTreeUI();
    EXPECT_EQ(data.m_nTreePrizeType, kTreePrizeNone);
    tap("MoneyTree_Icon.png");
    // Opening the tree again allows a draw again. The first pass takes the last shake and the
    // second finds none, hence two records in all.
    for (int i = 0; i < 2; ++i) {
        lobby().callFuncShake();
        runFor(3);
    }
    EXPECT_EQ(player().nShakeNum.value(), 0);
    EXPECT_EQ(java.bodies(kMsgConsumRecord).size(), 2u);
    EXPECT_FALSE(java.shakeSensorOn);
}

TEST_F(TopUpRewards, TiersAreReachedAtTheirThresholdsInTheEditionsCurrency) {
    player().nActRmbNum = 999;
    EXPECT_FALSE(topUpTiers().anyClaimable());
    player().nActRmbNum = 1000;
    EXPECT_TRUE(topUpTiers().anyClaimable());

    edition.select("teResFan");
    gameConfig().rmbRate = 5;
    // Progress and threshold are converted alike, 1000 becoming 50 at a rate of 5, so the tier
    // stays exactly reached.
    EXPECT_EQ(topUpTiers().progress, 50);
    EXPECT_EQ(topUpTiers().tiers[0].threshold, 50);
}

TEST_F(TopUpRewards, ATopUpTierIsAskedForOnceAndPaidByItsOwnAnswer) {
    player().nActRmbNum = 3000;
    const int before = diamonds();
    tap("ui_topup.png");
    // 3000 reaches the first two tiers only. The repeated tap on tier 1 and the tap on tier 2 must
    // send nothing.
    for (const int tier : {0, 1, 1, 2}) tap(allShown("ui_btn_get.png")[tier]);
    EXPECT_THAT(java.bodies(kMsgTopUpClaim),
                ElementsAre(R"({"A1":"106","A2":"1","A3":"10,400"})", R"({"A1":"106","A2":"2","A3":"30,800"})"));
    EXPECT_EQ(diamonds(), before);
    answer(kMsgTopUpClaimRes, R"({"res":0})");
    EXPECT_EQ(diamonds(), before + 400);
    // Answers are matched to claims in the order of asking: 400 for the first, then 800 for the
    // second, 1200 together.
    answer(kMsgTopUpClaimRes, R"({"res":0})");
    EXPECT_EQ(diamonds(), before + 1200);
}

TEST_F(TopUpRewards, ARebateIsPaidOnceAndItsBadgeFollowsWhatIsLeft) {
    const auto badged = [] {
        // Other buttons may carry the same badge image, so only a badge lying within the rebate's
        // own button counts.
        const Node* button = nodeShowing("ui_rebate.png")->parent();
        return std::ranges::any_of(allShown("ui_one.png"), [&](Node* badge) { return badge->isInside(button); });
    };
    player().nActDiamond = 1500;
    const int before = coins();
    // Claiming tier 0 again pays nothing and leaves the badge, because tier 1 is still open. After
    // tier 1 nothing is left and the badge goes.
    for (const auto& [tier, more] : {std::pair{0, true}, {0, true}, {1, false}}) {
        tap("ui_rebate.png");
        tap(allShown("ui_btn_get.png")[tier]);
        tap("X.png");
        EXPECT_EQ(badged(), more);
    }
    EXPECT_EQ(coins(), before + 40000);
}

TEST(ContinuousDates, CarryOverAnyNumberOfMonths) {
    // 2016 is a leap year, so two days after 27 February is the 29th; in 2015 it is 1 March.
    EXPECT_THAT(*continuous::dateOfDay("2016-02-27", 2), FieldsAre(2016, 2, 29));
    EXPECT_THAT(*continuous::dateOfDay("2015-02-27", 2), FieldsAre(2015, 3, 1));
    // One day is left in December, then 31 in January and 29 in February make 61, so day 70 is 9
    // March. The time of day is ignored.
    EXPECT_THAT(*continuous::dateOfDay("2015-12-30 00:00:00", 70), FieldsAre(2016, 3, 9));
    // Text that is not a date gives an empty result.
    EXPECT_FALSE(continuous::dateOfDay("0", 1));
}

class Continuous : public LobbyActivityTest {
protected:
    static auto& days() { return CDataMgr::instance().m_vecContinuousDay; }
    static void open(int today) {
        // One pair per day: what was paid, and whether the day's reward was claimed. Only the
        // second day was paid for. The index of today counts from 0, so a test that opens with 2
        // has the third day as today.
        days() = {{0, 0}, {10, 0}, {0, 0}, {0, 0}};
        player().nActContinuousDay = today;
        tap("actContinuous_ico.png");
    }
    static void swipe(float travel) {
        drag({480, 250}, {480 + travel, 250}, 2);
        step(2);
    }
    static float cardX(int day) { return allShown("actContinuous_borad.png")[day]->worldBounds().center().x; }
};

TEST_F(Continuous, ALateClaimPaysItsOwnDayEvenAfterClosing) {
    open(2);
    const int coinsBefore = coins();
    const int diamondsBefore = diamonds();
    tap(allShown("ui_btn_get.png")[0]);
    // While the first claim waits for its answer, a claim for today is not sent. Requests number
    // the days from 1, so index 1 goes out as "2".
    tap(allShown("ui_btn_get.png")[1]);
    EXPECT_THAT(java.bodies(kMsgContinuousClaim), ElementsAre(R"({"A1":"110", "A2":"2"})"));

    tap("X.png");
    // Both answers come after the dialog has closed. The first pays 500 diamonds; the second finds
    // no claim waiting and pays nothing.
    for (int i = 0; i < 2; ++i) answer(kMsgContinuousClaimRes, R"({"res":0})");
    EXPECT_EQ(diamonds(), diamondsBefore + 500);
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(saved("strActContinuous"), "0,0|10,1|0,0|0,0");
    EXPECT_FALSE(lobby().m_bPopupOpen);
}

TEST_F(Continuous, AnAnswerPaysTheDayOfItsClaimAfterTheDialogWasReopened) {
    open(2);
    const int coinsBefore = coins();
    const int diamondsBefore = diamonds();
    tap(allShown("ui_btn_get.png")[0]);
    tap("X.png");
    tap("actContinuous_ico.png");
    // The pending claim outlives the dialog, so today's button still sends nothing after
    // reopening.
    tap(allShown("ui_btn_get.png")[1]);
    EXPECT_THAT(java.bodies(kMsgContinuousClaim), ElementsAre(R"({"A1":"110", "A2":"2"})")) << "today waits";

    answer(kMsgContinuousClaimRes, R"({"res":0})");
    EXPECT_EQ(diamonds(), diamondsBefore + 500);
    EXPECT_EQ(coins(), coinsBefore);
    // The paid day no longer has a button, so index 0 is now today's.
    tap(allShown("ui_btn_get.png")[0]);
    answer(kMsgContinuousClaimRes, R"({"res":0})");
    EXPECT_EQ(coins(), coinsBefore + 50000);
    EXPECT_EQ(saved("strActContinuous"), "0,0|10,1|0,1|0,0");
}

TEST_F(Continuous, AnyOtherAnswerLetsAnotherDayBeClaimed) {
    // 999 is "no server"; an answer with a code not of ours, or no answer in JSON, is dropped.
    for (const char* refusal : {R"({"res":992})", R"({"res":989})", R"({"res":999})", R"({"res":5})", "]"}) {
        SCOPED_TRACE(refusal);
        java.clear();
        open(2);
        tap(allShown("ui_btn_get.png")[0]);
        answer(kMsgContinuousClaimRes, refusal);
        while (closeMessageBox()) step();
        // The dialog may or may not survive a refusal, so it is closed only if its button is still
        // there.
        if (shows("X.png")) tap("X.png");
        // Restores the connection for the next claim, which the "no server" answer may have cost.
        goOnline();

        const int coinsBefore = coins();
        tap("actContinuous_ico.png");
        tap(allShown("ui_btn_get.png")[1]);
        EXPECT_THAT(java.bodies(kMsgContinuousClaim),
                    ElementsAre(R"({"A1":"110", "A2":"2"})", R"({"A1":"110", "A2":"3"})"));
        answer(kMsgContinuousClaimRes, R"({"res":0})");
        EXPECT_EQ(coins(), coinsBefore + 50000);
        // The refused day must stay unclaimed, even though the later answer was a success.
        EXPECT_EQ(days()[1].claimed, 0);
        tap("X.png");
    }
}

TEST_F(Continuous, PagesWithinItsDaysAlsoWhenTodayLiesBeyondThem) {
    open(9);
    // Today lies beyond the four days, so the dialog opens on the last card, index 3, and its
    // position serves as the middle for the comparisons below.
    const float middle = cardX(3);
    EXPECT_EQ(allShown("ui_btn_get.png").size(), 1u) << "only the day that was paid for";
    swipe(-50);
    runFor(0.5f);
    EXPECT_EQ(cardX(3), middle);
    // Three swipes reach the first card from the last; the extra two must not turn past it.
    for (int i = 0; i < 5; ++i) swipe(50);
    runFor(0.5f);
    EXPECT_NEAR(cardX(0), middle, 0.01);

    swipe(0);
    drag({480, 450}, {380, 450}, 2);
    step(2);
    runFor(0.5f);
    EXPECT_NEAR(cardX(0), middle, 0.01) << "a tap, and a swipe from above the cards, turn nothing";
    // Shows that paging still works after the ignored gestures.
    swipe(-50);
    runFor(0.5f);
    EXPECT_NEAR(cardX(1), middle, 0.01);
}
