/*
 * Shows at most one tutorial overlay above the scene. m_pBlackLoad holds that overlay and is null
 * when there is none; creating one first closes the panels that are open, and removing or
 * advancing it does nothing without one.
 */
#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "hud/UIManager.h"
#include "lobby/BlackLoadLayer.h"
#include "lobby/ClassicalMode.h"

namespace {

// Both ends count, and the test rests on the order of the enum: a value inserted between them also
// keeps the submarine panel open.
bool liesOverSubmarinePanel(enBlackLoadType type) {
    return type >= kTeachSubmarineUnlock && type <= kTeachReserved;
}

}  // namespace

void ClassicalMode::createBlackLoad(enBlackLoadType type) {
    // A second request is dropped before any panel is closed.
    if (m_pBlackLoad) return;
    closePanelsForTutorial(type);
    m_pBlackLoad = BlackLoadLayer::create(type);
    CGlobal::sceneRoot()->addChild(m_pBlackLoad, kTagTutorial, kTagTutorial);
}

void ClassicalMode::closePanelsForTutorial(enBlackLoadType type) {
    const CGlobal& global = CGlobal::getSingleton();
    CUIManager* hud = CUIManager::getSingletonPtr();

    if (auto* shop = CGlobal::screen<CShopLayer>(kTagShop); shop && shop->isVisible()) shop->show(false, 0, true, true);
    if (auto* packet = CGlobal::screen<RedPacketLayer>(kTagRedPacket); packet && packet->isVisible()) {
        // The player did not get to open it, so the next one is ready at once.
        packet->removeRedLayer();
        CDataMgr::player().bisRand = false;
        hud->selectRPBtnState(false);
        selectRPBtnState(false);
    }
    if (hud->m_pTowerTask->m_bShow) hud->m_pTowerTask->setTowerTaskShow(false);
    if (hud->m_pSubmarineUI->m_bShow && !liesOverSubmarinePanel(type)) hud->m_pSubmarineUI->setSubmarineUIShow(false);
    if (global.m_bTurntableOpen) m_pActCorona->closeInputBox();
    if (global.m_bGoldEggOpen) m_pSmashGoldEgg->closeSmashGoldEgg();
    hud->showBoardDlg(kDlgClose);
}

void ClassicalMode::removeBlackLoad() {
    // The member is cleared before the overlay goes, so code run by the removal already finds no
    // tutorial, and a repeated call has no effect.
    if (BlackLoadLayer* overlay = std::exchange(m_pBlackLoad, nullptr)) overlay->removeFromParent();
}

void ClassicalMode::switEduScene() {
    if (m_pBlackLoad) m_pBlackLoad->switBullScene();
}
