/*
 * Shows seven reward cards and pays the current day's reward when the button is pressed. init
 * builds everything hidden, and refreshDlg must follow to light the cards and show the layer. The
 * amounts and the current day come from the login functions, so the dialog keeps no reward state
 * of its own.
 */
#include "dialogs/LoginDlg.h"

#include "dialogs/LoginReward.h"
#include "dialogs/RewardItem.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "lobby/ClassicalMode.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kConfirmTag = 1;

/// Four cards above, three below.
Vec2 cardPosition(int day) {
    // Days 0 to 3 stand at x -225, -75, 75 and 225; days 4 to 6 at -150, 0 and 150, so both rows
    // are centred.
    return day < 4 ? Vec2{150 * day - 225, 70} : Vec2{150 * day - 750, -110};
}

}  // namespace

CLoginDlg* CLoginDlg::create() {
    return engine::create<CLoginDlg>();
}

bool CLoginDlg::init() {
    if (!CNoTouchLayer::init()) return false;
    sheet::kDialog.load();
    const bool te = edition.isTeVi();
    const float ratio = Convertor::m_fEqualRatio;
    addColorLayer(this, shade(180)).z(-1);
    auto root = addNode(this).at(Convertor::m_curSize.center() + Vec2{0, 30 * ratio}).scale(ratio);

    const Halves back = addHalves(root, te ? "spr/rank.spr" : "spr/shopDialog.spr");
    const float h = back.size.height;
    if (te) {
        back.left.at(1, 0);
        back.right.at(-1, 0);
    }
    addSprite(root, "DailyTit.png").anchor(0.5f, 1).at(0, (te ? 0.4f : 0.5f) * h);
    for (int day = 0; day < std::ssize(m_cards); ++day) {
        auto card = add(root, CRewardItem::createItem(day)).at(cardPosition(day));
        card->setDay(std::to_string(day + 1));
        // The VIP multiplier is already in this figure, so the card shows the sum that the claim
        // pays.
        card->setMoney(std::to_string(login::coins(day)));
        card->setDiamond(std::to_string(login::diamonds(day)));
        card->setCall(std::to_string(login::coupons(day)));
        m_cards[day] = card;
    }

    m_pTouchTarget = addMenu(root);
    addButton(m_pTouchTarget, te ? "OkButton.png" : "button3.png", te ? "ui_btn_get.png" : "button3.png",
              [this](Node*) { menuCallback(); })
        .anchor(0.5f, 0)
        .tag(kConfirmTag)
        .at(0, -h / 2 - (te ? 30 : 48));
    setVisible(false);
    addTouchDispatcher();
    return true;
}

void CLoginDlg::refreshDlg() {
    setVisible(true);
    const int today = login::today();
    for (int day = 0; day < std::ssize(m_cards); ++day) {
        m_cards[day]->setLight(day < today    ? CRewardItem::kReceived
                               : day == today ? CRewardItem::kToday
                                              : CRewardItem::kFuture);
    }
}

void CLoginDlg::menuCallback() {
    // Pays and saves before the dialog goes.
    login::getBonus();
    removeFromParent();
    // Pairs with the load in init, and waits until the cards that draw from the sheet have left
    // the scene.
    sheet::kDialog.unload();

    // Stands first in the condition, so it is called on every claim, whatever the other tests
    // give.
    if (!ClassicalMode::getSingletonPtr()->isLoginPopPackage(true) && CGlobal::getSingleton().m_bOnline &&
        !CSceneManager::getSingletonPtr()->m_bInGame && CDataMgr::player().m_strSwitchWM == "1" &&
        !CDataMgr::instance().m_bFirstGuideShown) {
        CJniMgr::sendEvent(kEventPackOffer);
    }
}
