// What goes on at the table without the player: the simulated seats and the score contest.

#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "support/RoomTest.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using SimulatedSeats = RoomTest;
using Contest = RoomTest;

// A seat has its cannon when the fort is visible and also stands within the 960 x 640 screen, so
// one that has slid out does not count. The seat must have a fort.
bool hasCannon(enPlayerID seat) {
    const CFort* fort = CPlayerManager::getSingleton().getPlayer(seat);
    return fort->isVisible() && engine::Rect(0, 0, 960, 640).contains(fort->position());
}

}  // namespace

TEST_F(SimulatedSeats, APlayerLeavesAndANewOneSitsDown) {
    launchVeteran();
    enterRoom();
    ASSERT_TRUE(hud().m_vecNpcSeatOut.empty());
    ASSERT_TRUE(runUntil([] { return !hud().m_vecNpcSeatOut.empty(); }, 60));
    const enPlayerID seat = hud().m_vecNpcSeatOut[0];
    // The reference follows the seat, so later reads see whoever sits there by then. The name is
    // copied because it will be overwritten.
    const stPlayerData& npc = CDataMgr::seat(seat);
    const std::string former = npc.m_strNickName;
    runFor(1);
    EXPECT_TRUE(shows("Text_WaitNewPlayer.png"));
    EXPECT_FALSE(hasCannon(seat) || reads(former));

    ASSERT_TRUE(runUntil([&] { return npc.m_nNpcState == kNpcSeated; }, 60));
    EXPECT_NE(npc.m_strNickName, former);
    EXPECT_LE(npc.coin.value(), 30000);
    runFor(1);
    EXPECT_TRUE(hasCannon(seat) && reads(npc.m_strNickName));
}

TEST_F(SimulatedSeats, OneWhoCannotPayLeavesAtOnceAndIsReplacedInTheNextRoom) {
    launchVeteran();
    enterRoom();
    // Without coins the seat empties within this one call, with no frame run in between.
    CDataMgr::instance().setPlayerMoney(kSeatLeft, 0);
    hud().updateNpcFortState(kSeatLeft);
    EXPECT_THAT(hud().m_vecNpcSeatOut, ElementsAre(kSeatLeft));

    // Going back to the lobby and entering again fills the seat at once, instead of after the
    // usual wait.
    level().UiToInterface(false);
    runFor(2);
    enterRoom();
    EXPECT_EQ(CDataMgr::seat(kSeatLeft).m_nNpcState, kNpcSeated);
    EXPECT_TRUE(hasCannon(kSeatLeft));
}

TEST_F(SimulatedSeats, TheTableKeepsChangingAtEveryLevel) {
    enterRoom();
    // For a player who is not a veteran, one of the two simulated seats starts empty.
    EXPECT_EQ(hud().m_vecNpcSeatOut.size(), 1u);
    for (int playerLevel : {0, 4, 8, 12}) {
        player().level = playerLevel;
        int changes = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            const std::size_t before = hud().m_vecNpcSeatIn.size();
            // The HUD alone is advanced, 1200 x 0.49 = 588 s for each level, which is far quicker
            // than running whole frames.
            hud().update(0.49f);
            changes += hud().m_vecNpcSeatIn.size() != before;
            // A seat is in exactly one of the two lists, so together they hold two after every
            // update.
            ASSERT_EQ(hud().m_vecNpcSeatIn.size() + hud().m_vecNpcSeatOut.size(), 2u);
        }
        EXPECT_GE(changes, 6) << playerLevel;
    }
}

TEST_F(Contest, RunsFromItsWaitToItsResult) {
    launchVeteran();
    player().nZbScoreMax = 700;
    openActivity(kActivityContest);
    enterOnline(1);
    hud().m_bNpcOn = false;
    // A leftover score, to show that the start of the contest resets it to zero.
    player().m_nAllScore.setValue(5);

    // The wait is about 180 s. The warning is not yet up at 170 s, shows by 174 s, and the contest
    // runs by 179 s, counting the time spent entering.
    hud().update(170);
    EXPECT_FALSE(shows("caveat1.png"));
    runFor(4);
    EXPECT_TRUE(shows("caveat1.png"));
    runFor(5);
    ASSERT_EQ(hud().m_nZbPhase, CUIManager::kZbRunning);
    EXPECT_TRUE(CDataMgr::instance().m_bSkillCoolDown);
    EXPECT_EQ(player().m_nAllScore.value(), 0);

    player().m_nAllScore.setValue(777);
    // A run lasts 300 s: nothing is sent at 290 s, and the result has gone out by 300.5 s.
    hud().update(290);
    EXPECT_TRUE(reads("777"));
    EXPECT_TRUE(java.bodies(kMsgContestResult).empty());
    runFor(10.5f);
    // Only the beginning is compared; the score stands in A2.
    EXPECT_THAT(java.bodies(kMsgContestResult), ElementsAre(StartsWith(R"({"A1":114, "A2":777, "A3":"13,)")));
    EXPECT_EQ(player().nZbScoreMax, 777);
    EXPECT_TRUE(shows("ZbNewScore.png"));
    EXPECT_FALSE(CDataMgr::instance().m_bSkillCoolDown || level().isActivityType(kActivityContest));

    runFor(4);
    EXPECT_FALSE(shows("ico_ZBComplete.png") || shows("ico_ZBDisTime.png"));
    EXPECT_TRUE(player().m_bPlayTouch);
    // The activity closed itself with the result. Once it is open again a longer wait of 480 s
    // begins, shown as 07:59 after the first frame.
    CDataMgr::instance().m_stActivityInfo[0].bOpen = true;
    step();
    EXPECT_TRUE(reads("07:59"));

    // The next run falls short of the best: its board has no stamp.
    hud().update(470);
    // Together with the 470 s above this completes the 480 s wait.
    runFor(10);
    ASSERT_EQ(hud().m_nZbPhase, CUIManager::kZbRunning);
    player().m_nAllScore.setValue(300);
    hud().update(290);
    runFor(10.5f);
    EXPECT_TRUE(shows("ico_ZBComplete.png"));
    EXPECT_FALSE(shows("ZbNewScore.png"));
    EXPECT_EQ(player().nZbScoreMax, 777);
}

TEST_F(Contest, ItsCountersLeaveTheScreenWhenTheServerClosesItInTheLastSeconds) {
    launchVeteran();
    openActivity(kActivityContest);
    enterOnline(1);
    hud().m_bNpcOn = false;
    hud().update(180);
    ASSERT_EQ(hud().m_nZbPhase, CUIManager::kZbRunning);
    // 300 - 283.5 leaves 16.5 s, late enough for the large closing counter to show 16 beside the
    // clock's 00:16.
    hud().update(283.5f);
    step();
    ASSERT_TRUE(reads("16") && reads("00:16"));

    // setActivityIndex returns the contest's place in the activity table, which is used here to
    // close it.
    CDataMgr::instance().m_stActivityInfo[level().setActivityIndex(kActivityContest)].bOpen = false;
    step();
    EXPECT_FALSE(reads("16") || reads("00:16"));
}

TEST_F(Contest, DoesNotStartRightAfterEnteringNorInTheFirstRoom) {
    launchVeteran();
    openActivity(kActivityContest);
    enterOnline(1);
    // Leaves the room just before the contest would start; the lobby must not show the warning.
    hud().update(175);
    level().UiToInterface(false);
    runFor(2);
    EXPECT_FALSE(shows("caveat1.png"));

    enterRoom(0);
    // The first room holds no contest, even with the wait nearly used up.
    EXPECT_EQ(hud().m_nZbPhase, CUIManager::kZbNone);
    level().UiToInterface(false);
    runFor(2);

    enterRoom(1);
    // Back in room 1 the start is held off for some seconds after entering, but the full 180 s are
    // not waited again.
    runFor(6);
    EXPECT_EQ(hud().m_nZbPhase, CUIManager::kZbWaiting);
    runFor(3);
    EXPECT_EQ(hud().m_nZbPhase, CUIManager::kZbRunning);
}
