#include <functional>
#include <vector>

#include "activities/ActTowerTask.h"
#include "activities/LobbyActivityTest.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/NetManager.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"

using namespace engine;

namespace {

/// Two requests of one kind are out at once, as when a board closes a dialog while its answer is on the way and the
/// dialog is opened and used again; then their answers come, in order.
class Orders : public LobbyActivityTest {
protected:
    static CUIManager& hud() { return *CUIManager::getSingletonPtr(); }
    static CCActTowerTask& tower() { return *hud().m_pTowerTask; }
    static CSubmarineUI& submarines() { return *hud().m_pSubmarineUI; }
    static SmashGoldEgg& egg() { return *lobby().m_pSmashGoldEgg; }

    /// Asks for each card's level-up, or unlock, in turn, as its panel shows it.
    static void levelUp(std::initializer_list<int> cards) {
        for (const int card : cards) {
            submarines().m_nCurCard = card;
            submarines().SubLevelUp();
        }
    }
    static void unlock(std::initializer_list<int> cards) {
        for (const int card : cards) {
            submarines().m_nCurCard = card;
            submarines().SubUnLuck();
        }
    }

    /// Opens the egg afresh, as the room's back key closes it, and smashes it until its request is out.
    static void smash(int eggs) {
        egg().closeSmashGoldEgg();
        egg().createUIsmashGoldEgg();
        step();
        tap(eggs == 1 ? "ui_goldegg_001.png" : "ui_btn_titten.png");
        runFor(3);
    }
    static int board() {
        const auto* dialog = CGlobal::screen<CBoardDlg>(kTagBoardDlg);
        return dialog ? dialog->id() : kDlgClose;
    }
};

TEST_F(Orders, TwoRequestsOutAtOnceMoveTheWalletByWhatEachAskedFor) {
    struct Case {
        const char* name;
        enNetMsg request;
        std::function<void()> askTwice;  // the game's own way
        std::vector<const char*> answers;
        int requestsSent, coins, diamonds;
    };
    const Case cases[] = {
        // The second tier's own answer says that the server cannot be reached: only the first is paid.
        {"top-up tiers",
         kMsgTopUpClaim,
         [] {
             player().nActRmbNum = 3000;
             tap("ui_topup.png");
             tap(allShown("ui_btn_get.png")[0]);
             tap(allShown("ui_btn_get.png")[1]);
             tap("X.png");
         },
         {R"({"res":0})", R"({"res":999})"},
         2,
         0,
         400},
        // Hiding the panel frees its buttons, and the HUD's claims too; the floor is counted and paid once.
        {"tower floor",
         kMsgTowerClaim,
         [] {
             player().nTowerTaskFish = player().nTowerTaskFishMax = 30;
             tower().getTaskReceive();
             tower().setTowerTaskShow(true);
             tower().setTowerTaskShow(false);
             tower().getTaskReceive();
         },
         {R"({"res":0,"nAllNum":0,"strData":"1,1"})", R"({"res":0,"nAllNum":0,"strData":"1,2"})"},
         1,
         1500,
         5},
        // A plain level-up of the second submarine, then from the shortcut a reform of the first, at its star cap:
        // the reform's 50 diamonds are taken once, by its own answer.
        {"submarine level-ups",
         kMsgSubLevelUp,
         [] {
             CGlobal::SubOffKeyName("1,1,20|2,1,22");
             CGlobal::StarOffKeyNum("0,2,0,0,0");
             levelUp({1, 0});
         },
         {R"({"res":0,"nSubID":2,"strStart":"0,1,0,0,0","strSubData":"1,1,20|2,1,23"})",
          R"({"res":0,"nSubID":1,"strStart":"0,0,0,0,0","strSubData":"1,1,21|2,1,23"})"},
         2,
         0,
         -50},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        player().coin.setValue(100000);
        player().diamond.setValue(20000);
        goOnline();
        java.clear();
        each.askTwice();
        EXPECT_EQ(std::ssize(java.bodies(each.request)), each.requestsSent);
        for (const char* json : each.answers) {
            answer(each.request + 1, json);
            while (closeMessageBox()) step();
        }
        hud().showBoardDlg(kDlgClose);
        runFor(5);
        EXPECT_EQ(coins() - 100000, each.coins);
        EXPECT_EQ(diamonds() - 20000, each.diamonds);
    }
}

TEST_F(Orders, AnOrderGoesOnlyWhenTheDiamondsCoverItOnTopOfTheOrdersOut) {
    constexpr const char* kDrawn = R"({"res":0,"nDrawNum":0,"drawCardList":[{"nItemID":0,"nItemNum":5}]})";
    const auto eggRefused = [] {
        return board() == kDlgEggNeedsDiamonds && CDataMgr::instance().m_nNeedDiamond == 1000;
    };
    const auto nothingRefused = [] { return board() == kDlgClose; };
    struct Case {
        const char* name;
        int diamondsHeld;
        enNetMsg request;
        std::function<void()> askTwice;
        int requestsSent;
        std::function<bool()> refusal;  // what the second order shows
        std::vector<const char*> answers;
        int diamonds;
    };
    const Case cases[] = {
        {"one egg, then one more with the same 1000",
         1000,
         kMsgGoldEgg,
         [] {
             smash(1);
             smash(1);
         },
         1,
         eggRefused,
         {kDrawn},
         -1000},
        {"ten eggs, then one with 9000",
         9000,
         kMsgGoldEgg,
         [] {
             smash(10);
             smash(1);
         },
         1,
         eggRefused,
         {kDrawn},
         -8888},
        {"ten eggs, then one with 9888",
         9888,
         kMsgGoldEgg,
         [] {
             smash(10);
             smash(1);
         },
         2,
         nothingRefused,
         {kDrawn, kDrawn},
         -9888},
        // The refused smash leaves the list with its answer, and its 1000 may be spent again.
        {"one egg refused, then one more",
         1000,
         kMsgGoldEgg,
         [this] {
             smash(1);
             answer(kMsgGoldEggRes, R"({"res":986})");
             while (closeMessageBox()) step();
             smash(1);
         },
         2,
         nothingRefused,
         {kDrawn},
         -1000},
        // What is bought at once is paid from the same diamonds: a tower task would leave the egg's answer short.
        {"one egg, then a tower task",
         1000,
         kMsgGoldEgg,
         [] {
             smash(1);
             tower().TaskLuckDiamond();
         },
         1,
         [] { return board() == kDlgDiamondOffer; },
         {kDrawn},
         -1000},
        // Reforms of 100 and 50: the second asks for 30 more than the 120 that the first leaves.
        {"two submarine reforms",
         120,
         kMsgSubLevelUp,
         [] {
             CGlobal::SubOffKeyName("1,1,20|2,1,30");
             CGlobal::StarOffKeyNum("0,1,1,0,0");
             levelUp({1, 0});
         },
         1,
         [] { return board() == kDlgSubNeedsFragment; },
         {R"({"res":0,"nSubID":2,"strStart":"0,1,0,0,0","strSubData":"1,1,20|2,1,31"})"},
         -100},
        // Its second step would be the reform at its star cap, 50, which the first step's order did not count; the
        // second answer, with no order out, takes nothing.
        {"two level-ups of one submarine",
         30,
         kMsgSubLevelUp,
         [] {
             CGlobal::SubOffKeyName("1,1,19");
             CGlobal::StarOffKeyNum("2,1,0,0,0");
             levelUp({0, 0});
         },
         1,
         nothingRefused,
         {R"({"res":0,"nSubID":1,"strStart":"1,1,0,0,0","strSubData":"1,1,20"})",
          R"({"res":0,"nSubID":1,"strStart":"1,0,0,0,0","strSubData":"1,1,21"})"},
         0},
        {"two submarine unlocks",
         9000,
         kMsgSubUnlock,
         [] {
             CGlobal::SubOffKeyName("1,1,1|2,0,21|3,0,21");
             unlock({1, 2});
         },
         1,
         [] { return CShopLayer::find()->isVisible(); },
         {R"({"res":0,"strStart":"0,0,0,0,0","strSubData":"2,1,21"})"},
         -5000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        player().diamond.setValue(each.diamondsHeld);
        goOnline();
        java.clear();
        each.askTwice();
        EXPECT_EQ(std::ssize(java.bodies(each.request)), each.requestsSent);
        EXPECT_TRUE(each.refusal());
        EXPECT_EQ(diamonds(), each.diamondsHeld) << "nothing is taken before the answers";
        for (const char* json : each.answers) answer(each.request + 1, json);
        EXPECT_EQ(diamonds() - each.diamondsHeld, each.diamonds);
        EXPECT_EQ(CNetManager::getSingleton().diamondsOnOrder(), 0);

        // An order that a row leaves out would weigh on the next.
        while (!CNetManager::getSingleton().ordersOut(each.request + 1).empty())
            answer(each.request + 1, R"({"res":986})");

        egg().closeSmashGoldEgg();
        CShopLayer::find()->show(false, 0, true, true);
        hud().showBoardDlg(kDlgClose);
        while (closeMessageBox()) step();
        runFor(5);
    }
}

}  // namespace
