/*
 * Gives dialog tests short ways to open a board, find its buttons and touch them, with waits for
 * the pop-in animation built in.
 */
#pragma once

#include "dialogs/BoardDlg.h"
#include "foundation/Global.h"
#include "hud/UIManager.h"
#include "support/GameTest.h"

/// The game fixture, with the popup board at hand.
class DialogTest : public GameTest {
protected:
    // The values are the child indices under the board's touch target, so they must match the
    // order there.
    enum Button : int { kOk = 0, kCancel = 1, kX = 2 };

    static CUIManager& hud() { return *CUIManager::getSingletonPtr(); }
    static int coins() { return player().coin.value(); }
    static int diamonds() { return player().diamond.value(); }
    static CBoardDlg* board() { return CGlobal::screen<CBoardDlg>(kTagBoardDlg); }
    // Reads as kDlgClose when no board is open, so it can be compared at any time.
    static int boardId() { return board() ? board()->id() : kDlgClose; }
    // Needs an open board; press() asserts that first.
    static engine::Node* button(Button which) { return board()->m_pTouchTarget->child(which); }

    static void open(int id) {
        hud().showBoardDlg(id);
        settle();
    }

    /// Lets a board pop in, then touches its button.
    static void press(Button which) {
        ASSERT_NE(board(), nullptr);
        settle();
        tap(button(which));
    }

    static void settle() { runFor(0.7f); }
};
