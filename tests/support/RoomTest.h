/*
 * Prepares a player and a room for tests of the HUD and reads the outcome back from the screen.
 * `launchVeteran` edits the player data between the launch and the later stages, which
 * `enterOnline` or the inherited methods then run. The other helpers look up the singletons, the
 * visible buttons, the open board and the purse afresh at each call, so their results hold only
 * for the current frame.
 */
#pragma once

#include "dialogs/BoardDlg.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "hud/UIManager.h"
#include "play/SceneManager.h"
#include "support/GameTest.h"

/// The game's fixture, for tests that play in a room through its HUD.
class RoomTest : public GameTest {
protected:
    /// Launches as a player who is past every tutorial step.
    void launchVeteran() {
        launch();
        player().level = 12;
        player().nMapMax = 3;
        player().nEnterUiNum = 5;
        player().bisFirstGoldEgg = true;
        player().coin.setValue(20000);
        player().diamond.setValue(1000);
    }

    void enterOnline(int room = 0) {
        enterLobby();
        // Comes after `enterLobby`, whose way through the title may answer the log-in with "no
        // server", and before the room, which is thus entered online.
        goOnline();
        enterRoom(room);
    }

    /// Lists an activity as running, under the id 100 + type.
    static void openActivity(enActivityType type) {
        // Overwrites the first entry of type kActivityNone, so the table must still have one. A
        // type of value 3 gets the id 103.
        auto& table = CDataMgr::instance().m_stActivityInfo;
        *std::ranges::find(table, kActivityNone, &stActivityInfo::activityType) = {type, 100 + type};
    }

    static CUIManager& hud() { return *CUIManager::getSingletonPtr(); }
    static CSceneManager& level() { return *CSceneManager::getSingletonPtr(); }

    static std::vector<engine::MenuItem*> shownButtons() {
        std::vector<engine::MenuItem*> found;
        hud().m_pUILayer->forEachVisible([&](engine::Node& node) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(&node)) found.push_back(item);
        });
        return found;
    }

    /// Null while it is not shown.
    static engine::MenuItem* button(enHudButton tag) {
        const auto all = shownButtons();
        // `all` is a named local because the iterator points into it.
        const auto found = std::ranges::find(all, int{tag}, &engine::Node::tag);
        return found == all.end() ? nullptr : *found;
    }

    static int openDialog() {
        const auto* dialog = CGlobal::screen<CBoardDlg>(kTagBoardDlg);
        return dialog ? dialog->id() : kDlgClose;
    }

    static bool reads(const std::string& text) {
        const auto texts = shownTexts();
        return std::ranges::find(texts, text) != texts.end();
    }

    static int coins() { return player().coin.value(); }
    static int diamonds() { return player().diamond.value(); }
};
