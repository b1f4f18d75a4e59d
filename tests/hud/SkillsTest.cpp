/*
 * Checks how skills are paid for, how long they last and how their buttons behave, from the
 * player's own taps and from skills opened for other seats. The fixture enters a room with the
 * simulated players held still, so no skill of theirs disturbs the timings. Durations are
 * bracketed by a check shortly before and one shortly after the expected end.
 */
#include "foundation/Config.h"
#include "support/RoomTest.h"

namespace {

class Skills : public RoomTest {
protected:
    void SetUp() override {
        launchVeteran();
        enterRoom();
        // The simulated players keep their seats and their skills to themselves.
        hud().m_bNpcOn = false;
        for (enPlayerID seat : kNpcSeats) CDataMgr::seat(seat).m_fNpcSkillTime = 1e6;
    }

    static bool frozen() { return hud().IsSkilling(kSkillFreeze, kSeatPlayer); }
};

}  // namespace

TEST_F(Skills, AUseIsBoughtWhenNoneIsLeft) {
    // A use costs 50 diamonds, so 49 bring up the offer and the 100 set below pay for exactly two.
    player().diamond.setValue(49);
    tap(button(kHudSkillAim));
    EXPECT_EQ(openDialog(), kDlgDiamondOffer);

    EXPECT_FALSE(hud().IsSkilling(kSkillAim, kSeatPlayer));
    hud().showBoardDlg(kDlgClose);

    player().diamond.setValue(100);
    tap(button(kHudSkillAim));
    EXPECT_TRUE(hud().IsSkilling(kSkillAim, kSeatPlayer));
    EXPECT_EQ(player().nSkillAimNum, 0);

    // One bought while the skill runs is kept for later.
    tap(button(kHudSkillAim));
    EXPECT_TRUE(reads("x1"));
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(player().nActDiamond, 100);
    EXPECT_EQ(java.bodies(kMsgConsumRecord).size(), 2u);

    runFor(11.5f);
    EXPECT_TRUE(hud().IsSkilling(kSkillAim, kSeatPlayer));
    // The run ends about 12 s after the first tap; the second purchase neither lengthens it nor is
    // used up by it.
    runFor(0.6f);
    EXPECT_FALSE(hud().IsSkilling(kSkillAim, kSeatPlayer));
    EXPECT_EQ(player().nSkillAimNum, 1);
}

TEST_F(Skills, TheScreenThawsWhenTheLastFreezeEnds) {
    hud().addSkillNum(kSeatPlayer, kSkillFreeze, 2);

    hud().SkillOpen(kSeatLeft, kSkillFreeze);
    // The query names the player's seat, yet a freeze opened by another seat counts too.
    EXPECT_TRUE(frozen());
    runFor(4);
    tap(button(kHudSkillFreeze));
    EXPECT_EQ(player().nSkillFreezeNum, 1);
    // A freeze lasts about 10 s. The left seat's is over, but the player's began at 4 s and holds
    // until 14 s, so 13.5 s is frozen and 14.5 s is not.
    runFor(9.5f);
    EXPECT_TRUE(frozen());
    runFor(1);
    EXPECT_FALSE(frozen());

    tap(button(kHudSkillFreeze));
    runFor(4);
    hud().SkillOpen(kSeatRight, kSkillFreeze);
    runFor(4);
    hud().SkillOpen(kSeatLeft, kSkillFreeze);
    // With starts at 0, 4 and 8 s, the last freeze ends at 18 s.
    runFor(9.5f);
    EXPECT_TRUE(frozen());
    runFor(1);
    EXPECT_FALSE(frozen());
}

TEST_F(Skills, AButtonCoolsDownOnlyDuringAContest) {
    tap(button(kHudSkillSpeed));
    runFor(12.5f);
    EXPECT_TRUE(button(kHudSkillSpeed)->isEnabled());

    CDataMgr::instance().m_bSkillCoolDown = true;
    tap(button(kHudSkillSpeed));
    // The skill is over after 12 s, but the button stays disabled until some point between 61 and
    // 63 s after the press.
    runFor(12 + 49);
    EXPECT_FALSE(button(kHudSkillSpeed)->isEnabled());
    runFor(2);
    EXPECT_TRUE(button(kHudSkillSpeed)->isEnabled());
}

TEST_F(Skills, ThePayPromptFollowsOnePressOnly) {
    CGlobal::getSingleton().m_nPayPromptMode = kPayPromptAutoOffer;
    gameConfig().isDialogLimit = true;
    // With the limit on, the first press opens nothing and the second one brings the prompt. With
    // it off, a press brings none.
    tap(button(kHudSkillAim));
    EXPECT_EQ(openDialog(), kDlgClose);

    runFor(30);
    tap(button(kHudSkillFreeze));
    EXPECT_NE(openDialog(), kDlgClose);
    hud().showBoardDlg(kDlgClose);

    gameConfig().isDialogLimit = false;
    tap(button(kHudSkillSpeed));
    EXPECT_EQ(openDialog(), kDlgClose);
}
