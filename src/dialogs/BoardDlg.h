#pragma once

#include <string_view>

#include "dialogs/BoardDlgId.h"
#include "foundation/NoTouchLayer.h"

class CUIButton;
struct stReceipt;

/// Every numbered popup: prompts, rewards, pack offers and purchase results. At most one exists; it hangs itself on
/// the scene's root, replacing the open one. Open it through CUIManager::showBoardDlg.
class CBoardDlg : public CNoTouchLayer {
public:
    /// `value` is the multiplier of a purchase result.
    static CBoardDlg* create(int id, double value);

    void onExit() override;

    int id() const { return m_nId; }
    void removeBoardDlg();

    /// Pays a watched video's coins, with their fountain: on its board, or at the launch after a run that ended first.
    static void payVideoCoins(int coins);

private:
    enum enButton : int { kOk = 0, kCancel = 1, kClose = 2 };
    /// Where OK leads from the submarine's missing-fragment notice.
    enum class FragmentSource { kTower, kNone, kShop };

    // The frame (BoardDlg.cpp).
    using CNoTouchLayer::init;
    void init(int id, double value);
    void popIn();
    void createBox();
    void createButtons();
    void placeButtons();
    void offerBulletUnlock();
    void createContent(double value);
    engine::Placed<engine::Sprite> addTitle(std::string_view frame, float x, float aboveTop);

    // The buttons (BoardActions.cpp).
    void boardMenuCallBack(engine::Node* sender);
    void confirm();
    void cancel();
    void dismiss();
    void goToFragmentSource();
    void settleWheel();
    void payVideoReward();

    // Prompts and rewards (PromptBoards.cpp).
    void createPrompt(int id);
    void createPromptTitle(int id);
    engine::Placed<engine::TextLabel> say(std::string_view text, std::string_view fontName, float fontSize);
    void createNextMapPrompt(int id);
    void createShowReward(int id);
    void createPromoAD();
    void LoginDayNumShow();
    void setSubFragSuff();
    static int videoCoins();

    // Treasure map results (TreasureBoards.cpp).
    void createConsolation();
    void createCellReward();
    void createMapFinished();

    // Purchase results (ResultBoards.cpp).
    void createPurchaseResult(int index, double multiplier);
    void createShowBuyPack(int index, const stReceipt& receipt);
    void createFreeMoney();
    void createGetMoney(bool gold, int amount);

    // Pack offers (OfferBoards.cpp).
    void createGetMoneyBuy();
    void createGetDiamondBuy();
    void createZBPackDialog(int id);
    void createZBPackDialog();

    int m_nId = 0;
    engine::Size m_boxSize;
    engine::Weak<CUIButton> m_pOkButton;
    engine::Weak<CUIButton> m_pCancelButton;
    engine::Weak<CUIButton> m_pCloseButton;
    int m_nOfferedIndex = 0;  // the billing index that OK buys on an offer
    int m_nHeldVideo = 0;     // the ticket of a video's coins, kept with the save while their board shows
    FragmentSource m_fragmentSource = FragmentSource::kTower;
};
