/*
 * Drives the popup boards through real touches and checks what their buttons do to coins,
 * diamonds, the current room and the messages sent to Java. One sweep presses the buttons of a
 * long list of boards in several editions; the other tests follow single boards through their
 * rewards, layout and follow-up boards. Rewards are measured as differences around an action,
 * because the tests share one running game between steps. The reward tests repeat the same payout
 * for several ways of closing a board, so that a second payment or a lost one shows up.
 */
#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "dialogs/Billing.h"
#include "dialogs/DialogTest.h"
#include "dialogs/ShopLayer.h"
#include "foundation/AwardItem.h"
#include "foundation/JavaEvent.h"
#include "foundation/NetMsg.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// Boards opened both in the lobby and in a room; those in kOnlyInRooms are opened in a room only.
constexpr int kAnywhere[] = {303, 304, 305, 306, 307, 311, 314, 316, 317, 318, 319, 320, 322,
                             323, 327, 328, 331, 332, 340, 341, 342, 346, 347, 348, 355};
constexpr int kLastResult = 1301;
constexpr int kOnlyInRooms[] = {324, 334, 339, 343, 344, 345, 351, 352, 353, 354, 308, 309, 310, 349, 312};

class BoardTest : public DialogTest {
protected:
    static bool inRoom() { return CSceneManager::getSingletonPtr()->m_bInGame; }

    /// Opens the board once for each of its buttons, and clears away what the button opened.
    void pressEveryButton(int id, bool room) {
        // A press closes the board, so it is opened anew for each button.
        for (const Button which : {kOk, kCancel, kX}) {
            SCOPED_TRACE(format("board %d, button %d", id, which));
            // An earlier button may have led out of the room, so this is checked before each
            // opening and not once per board.
            if (room && !inRoom()) enterRoom();
            // Refilled each time, so that purchases made by earlier buttons cannot change what
            // this board does.
            player().diamond.setValue(20000);
            open(id);
            // A weak handle turns false when the board is destroyed, which is how the check after
            // the tap tells that this very board is gone, even if another has taken its place.
            const Weak<CBoardDlg> opened = board();
            ASSERT_TRUE(opened);
            // The id of a bullet item opens the board of its purchase result, which lies
            // kDlgPurchaseResult higher.
            EXPECT_EQ(opened->id(), billing::isBulletItem(id) ? kDlgPurchaseResult + id : id);
            // A hidden button is skipped and its board left standing; the next open() replaces it.
            if (!button(which)->isVisible()) continue;

            tap(button(which));
            EXPECT_FALSE(opened);
            // After the board has gone, touches must reach play again, unless the tower task panel
            // is showing.
            EXPECT_TRUE(player().m_bPlayTouch || hud().m_pTowerTask->m_bShow);
            runFor(1.5f);
            // Clears a follow-up board and any text editor the button opened, so that the next
            // round starts without them.
            hud().showBoardDlg(kDlgClose);
            ClassicalMode::getSingletonPtr()->removeEdit();
        }
    }
};

struct Look {
    const char* edition;
    enPayPromptMode payPromptMode;
    bool emptyResults;  // also the results of items that are not on sale
};

class EveryBoardTest : public BoardTest, public testing::WithParamInterface<Look> {};

TEST_P(EveryBoardTest, ClosesByEachButtonAndPlayGoesOn) {
    setup.edition = GetParam().edition;
    enterLobby();
    CGlobal::getSingleton().m_nPayPromptMode = GetParam().payPromptMode;
    for (const bool room : {false, true}) {
        for (const int id : kAnywhere) pressEveryButton(id, room);
        for (int id = kDlgPurchaseResult; id <= kLastResult; ++id) {
            // Result boards are numbered from kDlgPurchaseResult, so the distance from there is
            // the item's index.
            const int index = id - kDlgPurchaseResult;
            if (GetParam().emptyResults || billing::item(index) || billing::shopItem(index)) pressEveryButton(id, room);
        }
    }
    for (int type = kBulletRocket; type < kBulletTypeCount; ++type) pressEveryButton(kDlgBuyBullet + type, true);
    for (const int id : kOnlyInRooms) pressEveryButton(id, true);
    EXPECT_THAT(missingNames(), IsEmpty());

    ASSERT_TRUE(inRoom());
    // After all those boards the cannon must still answer a touch. A shot costs coins, so a
    // falling balance proves that it fired.
    const int before = coins();
    touchDispatcher().began(0, {480, 400});
    EXPECT_TRUE(runUntil([&] { return coins() < before; }, 5)) << "the cannon does not fire";
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryBoardTest,
                         testing::Values(Look{"teResEn", kPayPromptOff, true},
                                         Look{"moRes", kPayPromptDisguised, false},
                                         Look{"teResFan", kPayPromptSingleButton, false}),
                         [](const auto& info) { return info.param.edition; });

TEST_F(BoardTest, ThePayPromptModeLaysOutAnOffer) {
    enterLobby();
    struct Case {
        enPayPromptMode mode;
        bool cancelShown, xShownAtOnce, xShownLater;
        const char* okTitle;
    };
    for (const Case& expected : {Case{kPayPromptOff, true, false, false, "ui_buymoney.png"},
                                 Case{kPayPromptSingleButton, false, true, true, "ui_buymoney.png"},
                                 Case{kPayPromptAutoOffer, false, true, true, "ui_buymoney.png"},
                                 Case{kPayPromptDisguised, false, false, true, "ui_btn_get.png"}}) {
        SCOPED_TRACE(expected.mode);
        CGlobal::getSingleton().m_nPayPromptMode = expected.mode;
        open(kDlgGoldOffer);
        EXPECT_TRUE(shows(expected.okTitle));
        EXPECT_EQ(button(kCancel)->isVisible(), expected.cancelShown);
        // The X counts as shown only at full opacity. In the disguised mode it is not yet opaque
        // when the board has settled, but is two seconds later; with prompts off it is opaque at
        // neither moment.
        EXPECT_EQ(button(kX)->opacity() == 255, expected.xShownAtOnce);
        runFor(2);
        EXPECT_EQ(button(kX)->opacity() == 255, expected.xShownLater);
    }
}

TEST_F(BoardTest, TheWheelsPrizeIsPaidOnceHoweverItsBoardCloses) {
    enterLobby();
    goOnline();
    // Slot 0 holds the prize that the reply's nAwardLevel of 1 wins, hence the 50 diamonds
    // expected below.
    CDataMgr::instance().m_stCoronaAwardInfo[0] = {.nItemID = kAwardDiamonds, .nItemNum = CEncryptValue<int>(50)};
    // Two buttons, replacement by another board, and closing from code: the prize must not hang on
    // which of them ends the board.
    const std::function<void()> waysOut[] = {
        [] { press(kOk); },
        [] { press(kX); },
        [] { open(kDlgExitGame); },
        [] { hud().showBoardDlg(kDlgClose); },
    };
    const auto spin = [&](const char* reply) {
        // The way out that opens the exit prompt leaves that prompt standing, and it has to go
        // before the wheel can be tapped.
        hud().showBoardDlg(kDlgClose);
        player().m_nCoupon.setValue(1000);
        player().nActCoronaYetGetNum = 5;
        // Emptied so that exactly one spin request can be demanded after the tap.
        java.clear();
        tap("ActCorona_turnTable_pointer.png");
        ASSERT_EQ(java.bodies(kMsgCoronaSpin).size(), 1u) << "the wheel's button does not work";
        answer(kMsgCoronaSpinRes, reply);
        ASSERT_TRUE(runUntil([] { return board() != nullptr; }, 5));
    };
    ClassicalMode::getSingletonPtr()->m_pActCorona->createActCorona();
    settle();
    for (const auto& close : waysOut) {
        // A refused spin comes before each winning one, so the test also shows that a refusal does
        // not block the next prize.
        spin(R"({"res":988})");
        EXPECT_EQ(boardId(), kDlgWheelNoSpins);
        close();

        // Read after the refusal, so the difference covers the winning spin alone.
        const int before = diamonds();
        spin(R"({"res":0,"nAwardLevel":1,"nNowCoupon":800})");
        close();
        settle();
        EXPECT_EQ(diamonds() - before, 50);
    }
    // Nothing is compared here: spin() itself requires that this reply, too, brings up a board.
    spin(R"({"res":996})");
}

TEST_F(BoardTest, OnTheExitPromptOkStaysAndCancelQuits) {
    enterLobby();
    open(kDlgExitGame);
    tap("ui_exit_return.png");
    EXPECT_THAT(java.events, Not(Contains(kEventExit)));
    open(kDlgExitGame);
    tap("ui_exit_cancel.png");
    EXPECT_THAT(java.events, Contains(kEventExit));
}

TEST_F(BoardTest, ButtonsLeadOnAndPay) {
    enterRoom();
    open(kDlgRoomNeedsCoins);
    press(kOk);
    EXPECT_EQ(boardId(), kDlgGoldOffer);
    press(kCancel);
    EXPECT_TRUE(CShopLayer::find()->isVisible());
    // The flag has to hold while the shop stands open and be down again once the last reward board
    // has closed.
    EXPECT_TRUE(CDataMgr::instance().m_bDialogOpen);

    const int before = coins();
    // This kind pays 5000 for each of the two buttons, and the comment board adds 10000 for OK,
    // 20000 in all.
    CGlobal::getSingleton().m_nVideoRewardKind = kVideoRedPacket;
    for (const int id : {kDlgVideoReward, kDlgGoodComment}) {
        for (const Button which : {kOk, kX}) {
            open(id);
            press(which);
        }
    }
    EXPECT_EQ(coins() - before, 2 * 5000 + 10000) << "the video pays by either button, the comment by OK";
    EXPECT_FALSE(CDataMgr::instance().m_bDialogOpen);

    open(kItemGoldEgg);
    press(kOk);
    EXPECT_EQ(boardId(), kDlgPurchaseResult + int{kItemGoldEgg}) << "OK on an item's id orders the item";

    open(kDlgNextRoom1);
    press(kOk);
    runFor(3);
    EXPECT_TRUE(inRoom());
    EXPECT_EQ(ClassicalMode::getSingletonPtr()->m_nCurMap, 1);
}

TEST_F(BoardTest, TheVideoRewardIsPaidOnceHoweverItsBoardGoes) {
    enterRoom();
    const std::function<void()> waysOut[] = {
        [] { press(kOk); },
        [] { press(kX); },
        [] { open(kDlgNextRoom2); },
        [] { open(kDlgPurchaseResult); },  // a diamond pack, which pays no coins of its own
        [] { hud().showBoardDlg(kDlgClose); },
    };
    for (const auto& [kind, reward] : {std::pair{kVideoFreeMoney, 10000}, std::pair{kVideoRedPacket, 5000}}) {
        for (const auto& close : waysOut) {
            CGlobal::getSingleton().m_nVideoRewardKind = kind;
            // Lowered before each round, so that the check at the end shows this round raised it
            // again.
            hud().m_bVideoPending = false;
            const int before = coins();
            open(kDlgVideoReward);
            close();
            // Closes whatever the way out left open, and closes a second time where nothing is
            // left; neither may pay again.
            hud().showBoardDlg(kDlgClose);
            settle();
            EXPECT_EQ(coins() - before, reward);
            EXPECT_TRUE(hud().m_bVideoPending);
        }
    }
}

class VideoRewardAcrossRuns : public BoardTest, public testing::WithParamInterface<GameTest::Ending> {
protected:
    // Sums the particles of the visible emitters in the scene; zero means that no coin fountain is
    // playing yet.
    static int particlesInFlight() {
        int count = 0;
        director().scene()->forEachVisible([&count](Node& node) {
            if (const auto* particles = dynamic_cast<const Particles*>(&node)) count += particles->count();
        });
        return count;
    }
};

TEST_P(VideoRewardAcrossRuns, AWatchedVideosCoinsShownAsTheGameEndsArePaidOnceAtTheNextLaunch) {
    // The lambda plays the earlier run up to the open board, which is never pressed. Only the
    // returned string carries the old balance over to the run that follows.
    const std::string before = playEarlierRun(
        [this] {
            enterRoom();
            CGlobal::getSingleton().m_nVideoRewardKind = kVideoFreeMoney;
            player().nBigWaveNum = 0;
            const int coinsBefore = coins();
            open(kDlgVideoReward);
            return std::to_string(coinsBefore);
        },
        GetParam());

    // Paid as the board pays: the whole amount as principal, a big wave of 1 to 3 and the coin fountain.
    finishLoading();
    EXPECT_EQ(particlesInFlight(), 0);
    runFor(0.5f);
    EXPECT_EQ(coins(), std::stoi(before) + 10000);
    // One number holds both the wave and the amount: 20010000 would be wave 2 with 10000 coins,
    // split here by remainder and division.
    EXPECT_EQ(player().nBigWaveNum % 10000000, 10000);
    EXPECT_THAT(player().nBigWaveNum / 10000000, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_GT(particlesInFlight(), 0);

    enterLobby();
    // Neither the lobby nor another room may pay again, and the saved file must no longer hold the
    // HeldInfo entry.
    EXPECT_EQ(coins(), std::stoi(before) + 10000);
    EXPECT_EQ(home.read("gamedata.xml").find("HeldInfo"), std::string::npos);
    enterRoom();
    runFor(3);
    EXPECT_EQ(coins(), std::stoi(before) + 10000);
}

INSTANTIATE_FOR_EVERY_ENDING(VideoRewardAcrossRuns);

class NextRoomRowsTest : public BoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(NextRoomRowsTest, StayClearOfTheButtons) {
    setup.edition = GetParam();
    enterRoom();
    for (const int id : {kDlgNextRoom1, kDlgNextRoom2, kDlgNextRoom3}) {
        SCOPED_TRACE(id);
        open(id);
        std::vector<Rect> rows;
        board()->forEachVisible([&](Node& node) {
            if (dynamic_cast<TextLabel*>(&node)) rows.push_back(node.worldBounds());
        });
        // Guards the loop below, which would pass without checking anything if no label were
        // found.
        ASSERT_GE(rows.size(), 3u);
        for (const Button which : {kOk, kCancel}) {
            if (!button(which)->isVisible()) continue;
            for (const Rect& row : rows) EXPECT_FALSE(row.intersects(button(which)->worldBounds())) << which;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, NextRoomRowsTest, testing::Values("teResEn", "teRes", "moRes"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(BoardTest, TheDoubleGunHelpTurnsTheDoubleGunOn) {
    enterRoom();
    open(kDlgDoubleGunTrial);
    // This id brings up the help picture instead of a board, so it is looked for by its image. The
    // back key must not dismiss it; only its own button does, and that turns the gun on.
    EXPECT_EQ(board(), nullptr);
    pressBack();
    ASSERT_TRUE(shows("doubleGun_help.png"));

    tap("ui_queding.png");
    EXPECT_FALSE(shows("doubleGun_help.png"));
    EXPECT_TRUE(player().m_bDoubleGun);
    EXPECT_EQ(player().DoubleGunHelp, 0);
}

}  // namespace
