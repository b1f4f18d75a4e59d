// Whatever comes between a lobby activity's button and the server's answer, its reward is paid at most once and the
// game goes on.

#include "activities/LobbyActivityTest.h"
#include "activities/SmashGoldEgg.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/AwardItem.h"
#include "hud/UIManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

struct Activity {
    const char* name;
    /// Opens the panel and presses what asks for the reward.
    std::function<void()> begin;
    enNetMsg request;
    const char* answer;
    // The most the wallet may gain in a round, price included: the egg gives 1070 and costs 1000,
    // which leaves 70.
    int mostDiamonds;
};

// Supplies the test's name suffix through PrintToStringParamName, so the names have to be unique
// and made of letters and digits.
void PrintTo(const Activity& activity, std::ostream* out) {
    *out << activity.name;
}

void tapBoth(const char* lobbyButton, const char* panelButton) {
    tap(lobbyButton);
    tap(nodesShowing(panelButton).back());
}

const Activity kActivities[] = {
    {"Wheel", [] { tapBoth("ui_button1.png", "ActCorona_btnTit.png"); }, kMsgCoronaSpin,
     R"({"res":0,"nAwardLevel":1,"nNowCoupon":5000})", 70},
    {"Egg",
     [] {
         ClassicalMode::getSingletonPtr()->m_pSmashGoldEgg->createUIsmashGoldEgg();
         tap("ui_goldegg_001.png");
     },
     kMsgGoldEgg, R"({"res":0,"drawCardList":[{"nItemID":4,"nItemNum":1070}]})", 70},
    {"Tree", [] { tapBoth("MoneyTree_Icon.png", "ShakeBtn_001.png"); }, kMsgMoneySync, R"({"res":0})", 1500},
    {"TopUp", [] { tapBoth("ui_topup.png", "ui_btn_get.png"); }, kMsgTopUpClaim, R"({"res":0})", 400},
    {"Continuous", [] { tapBoth("actContinuous_ico.png", "ui_btn_get.png"); }, kMsgContinuousClaim, R"({"res":0})",
     500},
    {"Ranks", [] { tap("ui_button2.png"); }, kMsgCouponRank, R"({"res":0,"rankList":[{"ranking":1}]})", 0},
};

}  // namespace

class Interruptions : public LobbyActivityTest, public testing::WithParamInterface<Activity> {
protected:
    // Runs before each round, since an earlier one may have spent or claimed these. The 5000
    // diamonds are the base that the test subtracts, and the wheel's first award of 70 is the
    // Wheel row's limit.
    static void stockUp() {
        player().diamond.setValue(5000);
        player().m_nCoupon.setValue(5000);
        player().nActCoronaYetGetNum = 1;
        player().nShakeNum.setValue(1);
        player().nActRmbNum = 1000;
        player().nTopUpSwitch = {};
        player().nActContinuousDay = 1;
        CDataMgr& data = CDataMgr::instance();
        data.m_vecContinuousDay = {{0, 1}, {10, 0}};
        data.m_stCoronaAwardInfo[0].nItemID = kAwardDiamonds;
        data.m_stCoronaAwardInfo[0].nItemNum.setValue(70);
    }

    /// Closes what is left on screen as a player would.
    static void clearScreen() {
        // Closing one dialog may uncover another, so a single pass may not be enough.
        for (int i = 0; i < 4; ++i) {
            while (closeMessageBox()) step();
            CUIManager::getSingletonPtr()->showBoardDlg(kDlgClose);
            runFor(1);
            if (shows("X.png")) tap("X.png");
            if (shows("ui_goldegg_case.png")) tap("returnUiBtn.png");
        }
    }
};

// Runs one activity through four interruptions at three moments, twelve rounds in the same lobby.
// What a round leaves behind is carried into the next, hence the cleanup and the check that the
// lobby still answers to a drag.
TEST_P(Interruptions, PayAtMostOnceAndLeaveTheLobbyWorking) {
    const Activity& activity = GetParam();
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"back key", [] { pressBack(); }},
        {"popup", [] { CUIManager::getSingletonPtr()->showBoardDlg(kDlgRoomNeedsCoins); }},
        {"connection lost", [&] { answer(kPushNotice, R"({"res":0,"type":1999})"); }},
        {"background",
         [&] {
             app().enterBackground();
             skipSeconds(60);
             app().enterForeground();
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Just after the press, shortly before the answer at 3 seconds, and half a second after
        // it.
        for (const float after : {0.1f, 2.8f, 3.5f}) {
            SCOPED_TRACE(format("%s after %.1f s", name, after));
            goOnline();
            stockUp();
            java.clear();
            activity.begin();
            // The server takes three seconds.
            const auto serve = [&] {
                // An interruption may stop the request from going out; then no answer comes and a
                // gain of 0 passes.
                if (!java.bodies(activity.request).empty()) answer(activity.request + 1, activity.answer);
            };
            // At 3.5 this waits 3, answers, waits 0.5 and interrupts; at 2.8 it interrupts first
            // and answers 0.2 later.
            runFor(std::min(after, 3.0f));
            if (after > 3) {
                serve();
                runFor(after - 3);
                interrupt();
            } else {
                interrupt();
                runFor(3 - after);
                serve();
            }
            runFor(3);
            clearScreen();
            // Below 0 would mean a price taken without its reward, above the limit a reward paid
            // more than once.
            EXPECT_THAT(diamonds() - 5000, testing::AllOf(testing::Ge(0), testing::Le(activity.mostDiamonds)));

            const int room = lobby().m_nCurMap;
            // The drag has to change the room, which fails if a leftover panel still swallows
            // touches.
            drag({480, 300}, {400, 300});
            runFor(1);
            ASSERT_NE(lobby().m_nCurMap, room);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LobbyActivities, Interruptions, testing::ValuesIn(kActivities),
                         testing::PrintToStringParamName());

using RoomInterruptions = LobbyActivityTest;

TEST_F(RoomInterruptions, LeavingTheRoomUnderTheEggAndTheTowerRanksPaysOnceAndFreesTheLobby) {
    enterRoom(1);
    // Exactly one egg's price, so the 7 diamonds at the end are the prize alone and a second
    // payment would show.
    player().diamond.setValue(1000);
    lobby().createRankType(kRankTower);
    lobby().m_pSmashGoldEgg->createUIsmashGoldEgg();
    tap("ui_goldegg_001.png");
    runFor(3);
    // The room is left with both requests out; the ranks then fail with 995 while the egg
    // succeeds.
    CSceneManager::getSingletonPtr()->UiToInterface(false);
    answer(kMsgTowerRankRes, R"({"res":995})");
    answer(kMsgGoldEggRes, R"({"res":0,"drawCardList":[{"nItemID":4,"nItemNum":7}]})");
    runFor(3);
    EXPECT_EQ(diamonds(), 7);

    tap("returnUiBtn.png");
    tap("X.png");
    tap("gotoButton0.png");
    runFor(1);
    EXPECT_TRUE(CSceneManager::getSingletonPtr()->m_bInGame);
}
