/*
 * Tests the tutorial overlay that createBlackLoad() puts over a room and removeBlackLoad() takes
 * away. The steps share state in CDataMgr, where m_nEduNext names the step and m_bEduOn tells
 * whether a lesson is running. The tests check that the overlay holds back other input, and that
 * the state is cleared when another screen gets in the way.
 */
#include "foundation/Global.h"
#include "foundation/NativeCalls.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "support/GameTest.h"

using namespace engine;

using Tutorial = GameTest;

TEST_F(Tutorial, SwallowsOtherTouchesAndIgnoresASecondStep) {
    enterRoom();
    ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachFreeze);
    ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachSubmarine);
    EXPECT_EQ(CDataMgr::instance().m_nEduNext, kTeachFreeze);

    const int coins = player().coin.value();
    drag({480, 400}, {500, 400}, 60);
    pressBack();
    // Unchanged coins prove that the drag fired no shot, since each shot is paid for.
    EXPECT_EQ(player().coin.value(), coins);
    EXPECT_EQ(CGlobal::screen(kTagBoardDlg), nullptr);
    EXPECT_NE(CGlobal::screen(kTagTutorial), nullptr);
}

TEST_F(Tutorial, ARedPacketThatItPushesAsideIsReadyAgainAtOnce) {
    enterRoom();
    goOnline();
    CUIManager::getSingletonPtr()->redPacket();
    step();
    ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachAim);
    EXPECT_EQ(CGlobal::screen(kTagRedPacket), nullptr);
    // The flag has to be cleared when the packet is closed from outside, not only when the player
    // finishes it.
    EXPECT_FALSE(player().bisRand);
}

TEST_F(Tutorial, TheSubmarineLessonEndsWhenItsPanelCannotOpenOrIsPushedAside) {
    enterRoom();
    player().level = 7;
    const auto startLesson = [] {
        ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachSubmarine);
        tap("SubmairIcon.png");
    };
    startLesson();
    EXPECT_TRUE(closeMessageBox()) << "there is no network";
    EXPECT_FALSE(CDataMgr::instance().m_bEduOn);

    goOnline();
    startLesson();
    ASSERT_EQ(CDataMgr::instance().m_nEduNext, kTeachSubmarineUnlock);
    // The incoming coins push the submarine panel aside in the middle of the lesson, which has to
    // end the lesson too.
    native::addCoinForNum(100, 0);
    EXPECT_EQ(CGlobal::screen(kTagTutorial), nullptr);
    EXPECT_FALSE(CDataMgr::instance().m_bEduOn);
}

TEST_F(Tutorial, ClosingGivesTouchFireBackAfterTheStepsThatTookItAway) {
    enterRoom();
    const struct {
        enBlackLoadType before, shown;
        bool fireBack;
    } cases[] = {
        {kTeachNone, kTeachGoButton, false}, {kTeachAim, kTeachGoButton, true},  {kTeachBarrage, kTeachGoButton, false},
        {kTeachNone, kTeachFreeze, true},    {kTeachNone, kTeachGoldEgg, false},
    };
    for (const auto& [before, shown, fireBack] : cases) {
        // The result depends on the step before as well: kTeachGoButton gives touch fire back
        // after kTeachAim, but not after kTeachNone or kTeachBarrage.
        CDataMgr::instance().m_nEduNext = before;
        player().m_bPlayTouch = false;
        ClassicalMode::getSingletonPtr()->createBlackLoad(shown);
        ClassicalMode::getSingletonPtr()->removeBlackLoad();
        step();
        EXPECT_EQ(player().m_bPlayTouch, fireBack) << before << " " << shown;
    }
}
