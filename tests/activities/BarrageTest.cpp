/*
 * Plays the barrage as a player would: the tests tap images by file name, let game time pass, and
 * then check the texts shown, the balances and the messages sent. Each test starts in an online
 * room with the activity open.
 */
#include "activities/BarrageLayer.h"
#include "lobby/ClassicalMode.h"
#include "support/RoomTest.h"

using namespace engine;

namespace {

class Barrage : public RoomTest {
protected:
    void SetUp() override {
        launchVeteran();
        openActivity(kActivityBarrage);
        enterOnline();
    }

    static void openPanel() {
        tap("Speaker.png");
        runFor(0.6f);
    }

    static void post(const std::string& text) {
        tap("ui_barr_inBg.png");
        // A failed ASSERT leaves only this helper, not the test; it keeps the next line from using
        // a null box.
        ASSERT_NE(EditBox::focused(), nullptr);
        EditBox::focused()->type(text);
        tap("ui_barr_inpu.png");
    }

    static int lineCount() {
        return static_cast<int>(std::ranges::count_if(hud().m_pBarrageLayer->children(), &Node::shownText));
    }
};

}  // namespace

TEST_F(Barrage, AtMostFiveLinesFlowUntilSwitchedOff) {
    int most = 0;
    for (int frame = 0; frame < 1200; ++frame, step()) most = std::max(most, lineCount());
    // Equality checks both sides: five lines are reached at some time and never exceeded.
    EXPECT_EQ(most, 5);

    openPanel();
    // The picture names the present state, not the action: tapping the open one switches the lines
    // off.
    tap("ui_barr_open.png");
    EXPECT_EQ(lineCount(), 0);
    tap("ui_barr_clos.png");
    runFor(0.8f);
    EXPECT_EQ(lineCount(), 0);
    runFor(0.4f);
    EXPECT_EQ(lineCount(), 1);
}

TEST_F(Barrage, APostIsPaidSentAndShownEvenWithTheLinesOff) {
    level().m_bBarrageOn = false;
    player().diamond.setValue(50);
    openPanel();
    post(R"(Hi "all")");
    EXPECT_EQ(saved("diamond"), "0");
    EXPECT_EQ(coins(), 20000) << "a touch on the panel fired";
    EXPECT_EQ(player().nActDiamond, 50);
    EXPECT_THAT(java.bodies(kMsgBarrage), testing::ElementsAre(R"({"A1":"Hi+%22all%22"})"));
    // The post needs its time: neither it nor the panel is on screen after 1.4 seconds, and the
    // text has come by 2.4.
    runFor(1.4f);
    EXPECT_FALSE(reads(R"(Hi "all")") || shows("ui_barr_inpu.png"));
    runFor(1);
    EXPECT_TRUE(reads(R"(Hi "all")"));
}

TEST_F(Barrage, NothingIsChargedForAnEmptyOrUnaffordablePost) {
    openPanel();
    tap("ui_barr_inpu.png");
    EXPECT_TRUE(closeMessageBox());
    EXPECT_EQ(diamonds(), 1000);

    // One diamond short of the price of 50.
    player().diamond.setValue(49);
    post("Hi");
    EXPECT_EQ(openDialog(), kDlgDiamondOffer);
    EXPECT_EQ(diamonds(), 49);
    EXPECT_TRUE(java.bodies(kMsgBarrage).empty());
}

TEST_F(Barrage, TheTutorialLeadsThroughSwitchAndClose) {
    level().m_bBarrageOn = false;
    ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachBarrage);
    openPanel();
    tap("X.png");
    // During the lesson this tap must do nothing; the same tap at the end opens the leave dialog,
    // which shows that the button itself works.
    tap(button(kHudReturn));
    EXPECT_EQ(openDialog(), kDlgClose);

    tap("ui_barr_clos.png");
    EXPECT_TRUE(level().m_bBarrageOn && CDataMgr::instance().m_bEduOn);
    tap("X.png");
    runFor(0.5f);
    EXPECT_FALSE(CDataMgr::instance().m_bEduOn);
    tap(button(kHudReturn));
    EXPECT_EQ(openDialog(), kDlgLeaveRoom);
}

TEST_F(Barrage, LeavingTheRoomTakesAnOpeningPanelAlong) {
    // Does without the wait in openPanel(), so the room is left while the panel is still opening.
    tap("Speaker.png");
    level().UiToInterface(false);
    runFor(2);
    EXPECT_FALSE(shows("ui_barr_bg.png"));
    // Coming back shows that the panel cut short before does not block a new one.
    enterRoom();
    openPanel();
    EXPECT_TRUE(shows("ui_barr_inpu.png"));
}
