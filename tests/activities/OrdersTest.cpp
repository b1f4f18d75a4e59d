#include <functional>
#include <vector>

#include "activities/ActTowerTask.h"
#include "activities/LobbyActivityTest.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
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
             submarines().m_nCurCard = 1;
             submarines().SubLevelUp();
             submarines().m_nCurCard = 0;
             submarines().SubLevelUp();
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

}  // namespace
