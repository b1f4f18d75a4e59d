/*
 * Shows, hides and replaces the shop, and turns a tap on a row into a purchase. Opening and
 * changing tabs both end in setIsEnabledInit, which records the current list; the touch methods
 * then forward each touch to that list's view. A touch that ends as a tap goes on to
 * scrollItemTouchEvent, which buys at once from the diamond and pack lists but sends coin items
 * through further checks. The views and rows have to be built by init before a touch arrives.
 */
#include "dialogs/ShopLayer.h"

#include "activities/SmashGoldEgg.h"
#include "activities/TreasureMap.h"
#include "dialogs/Billing.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/UIButton.h"
#include "hud/HudRules.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr float kTapSlack = 2;  // points along the list; a longer move is a scroll

}  // namespace

CShopLayer* CShopLayer::create() {
    return engine::create<CShopLayer>();
}

CShopLayer* CShopLayer::find() {
    return CGlobal::screen<CShopLayer>(kTagShop);
}

// Only the diamond list is told apart here, so kPackList would open on the coins.
void CShopLayer::open(enList list) {
    if (auto* shop = find()) shop->show(true, 0, list == kDiamondList, true);
}

// The old shop comes off the root before the new one goes on under the same tag, so find meets one
// at a time. init then points m_pShopLayer at the new shop.
void CShopLayer::rebuild() {
    auto* shop = find();
    if (!shop) return;
    shop->removeFromParent();
    CGlobal::sceneRoot()->addChild(create(), kTagShop, kTagShop);
}

bool CShopLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    CGlobal::getSingleton().m_pShopLayer = this;
    m_pDimLayer->setVisible(true);
    // Everything hangs on one node at the screen's centre, so a single scale fits the whole shop
    // to the screen.
    initUI(addNode(this).at(Convertor::m_curSize.center()).scale(Convertor::m_fEqualRatio));
    setVisible(false);
    return true;
}

void CShopLayer::show(bool show, int /*mode*/, bool diamondTab, bool enableFire) {
    m_bShow = show;
    setVisible(show);
    if (!show) {
        delTouchDispatcher();
        CDataMgr::instance().m_bDialogOpen = false;
        if (enableFire) CDataMgr::player().m_bPlayTouch = true;
        CJniMgr::sendEvent(kEventShopClosed);
        return;
    }

    setIsEnabledInit(diamondTab ? kDiamondList : kCoinList);
    CGlobal::getSingleton().m_nBackKeyLayer = kBackKeyShop;
    addTouchDispatcher();
    CJniMgr::sendEvent(kEventShopOpened);
    // Outside a game no dialog flag is set and there is no map to hide, whereas closing clears the
    // flag in either case.
    if (CSceneManager::getSingletonPtr()->m_bInGame) {
        CDataMgr::instance().m_bDialogOpen = true;
        CUIManager::getSingletonPtr()->m_pTreasureMap->setDrawVisible(false);
    }
}

void CShopLayer::showList(enList list) {
    // Each list goes back to the offset that createList gave it. show skips this step, so a
    // reopened shop keeps its scroll positions.
    for (const auto& each : m_lists) {
        if (each.view) each.view->setContentOffset(each.view->minOffset());
    }
    setIsEnabledInit(list);
}

void CShopLayer::setIsEnabledInit(enList list) {
    m_currentList = list;
    for (const auto& each : m_lists) {
        // A pack list without a view has no tab or cover either, because createList sets all
        // three.
        if (!each.view) continue;
        const bool chosen = &each == &m_lists[list];
        each.view->setVisible(chosen);
        each.cover->setVisible(!chosen);
        each.tab->setIsEnabled(chosen, true, true);
    }
    // Packs have no banner of their own: the one shown last stays.
    if (list != kPackList) setVisibleEnglish(list == kCoinList);
}

void CShopLayer::setVisibleEnglish(bool gold) {
    // initUI makes both banners or neither, so testing one is enough.
    if (!m_pGoldBanner) return;
    m_pGoldBanner->setVisible(gold);
    m_pDiamondBanner->setVisible(!gold);
}

void CShopLayer::menuCallBack(Node* sender) {
    if (sender->tag() == kCloseTag) {
        show(false, 0, true, true);
    } else {
        // Undoes the tag that createTab gave: the diamond tab's 9 less 8 is 1, kDiamondList.
        showList(static_cast<enList>(sender->tag() - kFirstTabTag));
    }
}

bool CShopLayer::touchBegan(const Touch& touch) {
    if (!m_bShow) return false;
    m_lists[m_currentList].view->touchBegan(touch);
    return CNoTouchLayer::touchBegan(touch);
}

void CShopLayer::touchMoved(const Touch& touch) {
    m_lists[m_currentList].view->touchMoved(touch);
    CNoTouchLayer::touchMoved(touch);
}

void CShopLayer::touchEnded(const Touch& touch) {
    const stList& list = m_lists[m_currentList];
    list.view->touchEnded(touch);
    CNoTouchLayer::touchEnded(touch);

    // Only vertical movement counts: 1.5 points is still a tap, 2 is a scroll. The touch must also
    // have begun inside the view, since rows reach beyond it. A shop hidden during the touch sells
    // nothing.
    const bool isTap = std::abs(touch.location.y - touch.start.y) < kTapSlack && list.view->hits(touch.start);
    if (!m_bShow || !isTap) return;
    // A row is hit only where the view shows it.
    const auto row = std::ranges::find_if(list.rows, [&](auto& item) { return item.row->hits(touch.location); });
    if (row != list.rows.end()) scrollItemTouchEvent(*row);
}

void CShopLayer::touchCancelled(const Touch& touch) {
    m_lists[m_currentList].view->touchCancelled(touch);
    CNoTouchLayer::touchCancelled(touch);
}

void CShopLayer::scrollItemTouchEvent(const stMenuItem& row) {
    // Set before either branch, so that the mode is in place when the purchase starts.
    CGlobal::getSingleton().m_nPayMode = m_currentList == kPackList ? kPayModePackList : kPayModePlain;
    if (m_currentList == kCoinList) {
        buyFromCoinList(row.billingId);
    } else {
        CJniMgr::purchase(row.billingId);
    }
}

void CShopLayer::buyFromCoinList(int id) {
    auto& hud = *CUIManager::getSingletonPtr();
    const auto& player = CDataMgr::player();
    // Gold packs skip this test; other coin items are priced in diamonds. With a price of 50, 49
    // spendable diamonds close the shop and show the board, while 50 go through.
    if (!billing::isGoldPack(id) &&
        billing::shopItem(id)->billingPrice.value() > CDataMgr::instance().getSpendableDiamonds()) {
        show(false, 0, true, true);
        hud.showBoardDlg(kDlgShopNeedsDiamonds);
        return;
    }

    if (id != kItemGoldEgg) {
        CJniMgr::purchase(id);
    } else if (!player.bisFirstGoldEgg) {
        hud.showBoardDlg(kDlgEggLocked);
        return;
    } else if (player.level >= hud::kGoldEggLevel) {
        show(false, 0, true, true);
        // The mode is set before the egg's screen is created.
        CGlobal::getSingleton().m_nGoldEggMode = 1;
        ClassicalMode::getSingletonPtr()->m_pSmashGoldEgg->createUIsmashGoldEgg();
    }
    CPlayerManager::getSingleton().changeToMaxFort(kSeatPlayer);
}
