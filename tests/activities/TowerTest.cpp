/*
 * Tests the tower task in two layers: the rules for rewards and rooms as plain functions, then the
 * task played in a room. The fixture sets floor and stage before the room is entered, fills the
 * catch count to claim a floor, and plays the server's answer, which carries the new stage and the
 * number of tasks done today. The tests vary what happens between claim and answer, and how the
 * wait after the day's last task ends.
 */
#include <climits>

#include "activities/ActTowerTask.h"
#include "activities/TowerRules.h"
#include "engine/SceneQuery.h"
#include "support/RoomTest.h"

using testing::ElementsAre;

TEST(TowerRules, RewardsGrowWithFloorAndStage) {
    // Floors count from 0. Every tenth doubles the base of 1500 coins and 5 diamonds, every
    // hundredth makes it fourfold. Each ten stages add a tenth: stage 195 gives 2.9, so floor 109
    // pays 3000 * 2.9 = 8700, and stage 250 gives no more than 3. Fractions are dropped, 5 * 0.9
    // becoming 4. Skill uses and stars do not scale.
    const struct {
        int floor, stage, coins, diamonds, skillUses, star;
    } cases[] = {
        {0, 9, 1500, 5, 0, 0},
        {9, 0, 3000, 10, 1, 2},
        {99, 0, 6000, 20, 3, 4},
        {10, 25, 1800, 6, 0, 0},
        {109, 195, 8700, 29, 1, 2},
        {199, 250, 18000, 60, 3, 4},
        // Stages below zero lower the reward to nothing, never below it
        {0, -1000, 0, 0, 0, 0},
        {9, INT_MIN, 0, 0, 1, 2},
        {0, -10, 1350, 4, 0, 0},
    };
    for (const auto& c : cases) {
        const tower::Reward reward = tower::rewardOf(c.floor, tower::rewardCoeff(c.stage));
        EXPECT_EQ(std::tie(reward.coins, reward.diamonds, reward.skillUses, reward.fragmentStar),
                  std::tie(c.coins, c.diamonds, c.skillUses, c.star))
            << c.floor;
    }
}

TEST(TowerRules, HigherStagesCountInHigherRoomsOnly) {
    // Each pair of stages lies on both sides of an edge: 20 is the last stage for room 0, and 21
    // needs room 1.
    for (auto [stage, room] : {std::pair{20, 0}, {21, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}}) {
        EXPECT_EQ(tower::lowestRoom(stage), room) << stage;
    }
}

namespace {

class Tower : public RoomTest {
protected:
    void enterAt(int floor, int stage, int room = 0) {
        launchVeteran();
        openActivity(kActivityTower);
        // Set between launch and entering, so that the room builds its task from these values.
        player().m_nAllMissionNum.setValue(floor);
        player().m_nTowerProgress.setValue(stage);
        enterOnline(room);
    }

    static void claim() {
        player().nTowerTaskFish = player().nTowerTaskFishMax;
        tap(button(kHudTower));
    }

    void accept(int stage, int tasksToday) {
        answer(kMsgTowerClaimRes, engine::format(R"({"res":0,"nAllNum":%d,"strData":"1,%d"})", stage, tasksToday));
    }

    static CCActTowerTask& task() { return *hud().m_pTowerTask; }
};

}  // namespace

TEST_F(Tower, ATenthFloorIsClaimedOnceAndTheNextOpens) {
    // Floor 9 is the tenth, which also pays a skill use and a fragment. The request numbers floors
    // from 1, hence 10.
    enterAt(9, 9);
    EXPECT_THAT(player().nTowerTaskFishMax, testing::AllOf(testing::Ge(25), testing::Le(35)));
    claim();
    tap(button(kHudTower));
    EXPECT_THAT(java.bodies(kMsgTowerClaim), ElementsAre(R"({"A1":10,"A2":"115","A3":"1"})"));

    // Read before the answer, because accepting it moves the task on to the next floor.
    const int coupons = player().nTowerTaskCall.value();
    EXPECT_THAT(coupons, testing::AllOf(testing::Ge(20), testing::Le(50)));
    accept(10, 1);
    // 20000 + 3000. The reward goes by stage 9, at which the floor was claimed; stage 10 from the
    // answer would have given 3300.
    EXPECT_EQ(saved("coin"), "23000");
    EXPECT_EQ(diamonds(), 1010);
    EXPECT_EQ(player().nSkillAimNum + player().nSkillFreezeNum + player().nSkillSpeedNum, 1);
    EXPECT_THAT(java.bodies(kMsgAcquireCoupon), ElementsAre(engine::format(R"({"A1":%d})", coupons)));
    // The star of the reward counts from 0 and the request from 1, so star 2 is sent as 3.
    EXPECT_THAT(java.bodies(kMsgFragment), ElementsAre(R"({"A1":3,"A2":1})"));

    runFor(6);
    EXPECT_EQ(player().nTowerTaskSkillNum, 0);
    EXPECT_TRUE(reads("11th floor") && reads(engine::format("0/%d", player().nTowerTaskFishMax)));
    EXPECT_FALSE(shows("dimond2.png"));
}

TEST_F(Tower, ARefusedClaimCanBeMadeAgain) {
    enterAt(0, 0);
    claim();
    answer(kMsgTowerClaimRes, R"({"res":985})");
    EXPECT_TRUE(engine::closeMessageBox());
    EXPECT_EQ(coins(), 20000);
    // The catch count is not refilled, so this also shows that a refusal keeps the finished task.
    tap(button(kHudTower));
    EXPECT_EQ(java.bodies(kMsgTowerClaim).size(), 2u);
}

TEST_F(Tower, AClaimIsPaidOnceWhateverClosesThePanelMeanwhile) {
    enterAt(0, 0);
    const std::function<void()> interruptions[] = {
        pressBack,
        [] { hud().showBoardDlg(kDlgLeaveRoom); },
        [this] {
            app().enterBackground();
            skipSeconds(60);
            app().enterForeground();
        },
    };
    int floor = 0;
    for (const auto& interrupt : interruptions) {
        player().nTowerTaskFish = player().nTowerTaskFishMax;
        task().setTowerTaskShow(true);
        tap("TowerBtnTit1.png");
        // The second tap comes while the claim is pending and must not add a request.
        tap("TowerBtnTit1.png");
        interrupt();
        ++floor;
        // The answer arrives only after the interruption, so the payment must not depend on the
        // panel still being open.
        accept(floor, floor);
        runFor(1);
        hud().showBoardDlg(kDlgClose);
        runFor(5);
        EXPECT_FALSE(task().m_bShow);
        EXPECT_EQ(std::ssize(java.bodies(kMsgTowerClaim)), floor);
        // Floors 0 to 2 at stages below ten pay the plain 1500 each.
        EXPECT_EQ(coins(), 20000 + 1500 * floor);
    }
}

TEST_F(Tower, AfterTheDaysTasksTheNextIsAwaitedOrBought) {
    enterAt(4, 4, 3);
    claim();
    // The fifth task uses up the day's allowance, so the next one is closed until the wait ends or
    // is paid for.
    accept(5, 5);
    runFor(6);
    EXPECT_FALSE(CCActTowerTask::isTaskOpen());
    runFor(10);  // the first wait, halved in the top room
    EXPECT_TRUE(CCActTowerTask::isTaskOpen());
    EXPECT_EQ(player().nTowerFreeTask, 0);

    claim();
    accept(6, 5);
    runFor(6);
    tap(button(kHudTower));
    tap("TowerUnLuck.png");
    ASSERT_EQ(openDialog(), kDlgTowerSkipWait);
    const int before = diamonds();
    task().TaskLuckDiamond();
    EXPECT_EQ(diamonds(), before - 200);
    // The 200 diamonds also count towards the spending that the rebate activity looks at.
    EXPECT_EQ(player().nActDiamond, 200);
    EXPECT_EQ(player().tTowerLastTime, -1);
    EXPECT_TRUE(CCActTowerTask::isTaskOpen());
}

TEST_F(Tower, AWaitEndingOfflineBeforeThePanelStillLeavesTheTaskUnpaidFor) {
    enterAt(4, 4);
    claim();
    accept(5, 5);
    runFor(6);
    task().setTowerTaskShow(true);
    CGlobal::getSingleton().m_bOnline = false;
    // The wait ends while the panel is open and the game offline; the result must be the same as
    // after a wait that ran out online.
    task().AutoTowerTimeOpenTask();
    EXPECT_EQ(player().nTowerFreeTask, 0);
}

TEST_F(Tower, AVipLevelAddsATaskAndEndsTheWait) {
    enterAt(4, 4);
    claim();
    accept(5, 5);
    // This spending brings the VIP level that raises the day's five tasks to six, so the running
    // wait loses its reason.
    player().nCostRmbNum = 500;
    step(2);
    EXPECT_EQ(player().m_nTowerTaskDayMax, 6);
    EXPECT_TRUE(CCActTowerTask::isTaskOpen());
}

TEST_F(Tower, OutgrowingTheRoomStopsTheCountAndSaysSo) {
    enterAt(20, 20);
    // Reads the other way round from its name: true while the room is high enough, false once
    // stage 21 asks for room 1.
    EXPECT_TRUE(task().isMapLimit());
    claim();
    accept(21, 1);
    runFor(4);
    EXPECT_FALSE(task().isMapLimit());
    EXPECT_TRUE(reads(tower::roomLimitText(21)));
    EXPECT_EQ(openDialog(), kDlgTowerRoomLimit);
}

TEST_F(Tower, ThePanelOpensOnTheCurrentFloorAndScrolls) {
    enterAt(157, 3);
    tap(button(kHudTower));
    EXPECT_TRUE(shows("TowerBase1.png"));
    drag({290, 500}, {290, 100});
    runFor(1);
    EXPECT_FALSE(shows("TowerBase1.png"));
    // Shots cost coins, so an unchanged balance shows that the drag on the panel did not reach the
    // cannon.
    EXPECT_EQ(coins(), 20000);

    tap("TowerBtnTit0.png");
    EXPECT_FALSE(task().m_bShow || CDataMgr::instance().m_bDialogOpen);
}
