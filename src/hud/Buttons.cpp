/*
 * Handles the clicks on the room's buttons: menuCallback picks a handler by the sender's tag, and
 * the handler checks its conditions before it opens a panel or acts. The conditions are mostly the
 * tutorial, the connection, the player's level and the diamonds. Their order matters, because some
 * refusals are silent and others show a dialog. During a lesson several handlers lift the lesson's
 * cover first, while others ignore the click.
 */
#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/BarrageLayer.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "activities/TreasureMap.h"
#include "activities/TreasureRules.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/GameText.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kTreasureRunItem = "271";

bool isTeaching() {
    return CDataMgr::instance().m_bEduOn;
}

/// Tells the player when there is no connection.
bool requireOnline() {
    // Failing has a visible effect, so callers put this after the silent checks where a click
    // should be ignored without a notice.
    const bool online = CGlobal::getSingleton().m_bOnline;
    if (!online) lobby().showNetwork();
    return online;
}

}  // namespace

void CUIManager::menuCallback(Node* sender) {
    // While the game is paused no button of this menu does anything.
    if (CGlobal::getSingleton().m_bPause) return;

    switch (sender->tag()) {
        case kHudFortUp: return clickFortLevel(true);
        case kHudFortDown: return clickFortLevel(false);
        case kHudSubmarine:
            clickSubmarine();
            // The lesson ends when no panel opens to carry it on (offline, or a submarine sent): left on, it would
            // keep every other button of the room dead.
            if (!m_pSubmarineUI->m_bShow) CDataMgr::instance().m_bEduOn = false;
            return;
        case kHudSpeaker: return clickSpeaker();
        case kHudShop: return clickShop();
        case kHudRedPacket: return clickRedPacket();
        case kHudSkillAim: return clickSkill(kSkillAim);
        case kHudSkillFreeze: return clickSkill(kSkillFreeze);
        case kHudSkillSpeed: return clickSkill(kSkillSpeed);
        case kHudTurnTable: return clickTurnTable();
        case kHudAutoFire: return setAutoFire(level().m_bAutoFire);
        case kHudCallActivity: return clickCallActivity();
        case kHudReturn: setAutoFire(true); return showBoardDlg(kDlgLeaveRoom);
        case kHudGiftPack: return clickGiftPack();
        case kHudTower: return clickTower();
        case kHudFreeMoney: return clickFreeMoney();
        case kHudGoldEgg: return clickGoldEgg();
        case kHudSubShortcut: return clickSubShortcut();
        case kHudTreasureBox:
            if (requireOnline()) m_pTreasureMap->treasureReward();
            return;
        case kHudTreasureDraw: return clickTreasureDraw();
        case kHudTreasureClaim: return m_pTreasureMap->treasureReward();
        case kHudTreasureMap: return clickTreasureMap();
        default: return;
    }
}

void CUIManager::clickFortLevel(bool up) {
    // A busy fort ignores the click, so the fort can't change in the middle of what it is doing.
    if (!playerFort().isBusy() && isBisDoubleFortAddCur()) CPlayerManager::getSingleton().changeFort(up, kSeatPlayer);
}

void CUIManager::clickSubmarine() {
    // The tutorial goes on inside the panel.
    if (isTeaching()) lobby().removeBlackLoad();

    // The button has two uses. Idle, it opens the panel; otherwise it launches the submarine,
    // unless isSubMarineEnd is set.
    if (m_bSubBtnIdle) {
        // Comes before the checks, so it takes effect even when the click ends in a notice or the
        // locked dialog.
        setAutoFire(true);
        if (!requireOnline()) return;
        if (player().level < kSubmarineLevel) return showBoardDlg(kDlgSubLocked);
        CDataMgr::instance().m_bSubFromShortcut = false;
        SubEnenyEndCall();
        m_pSubmarineUI->setSubmarineUIShow(true);
    } else if (!player().isSubMarineEnd) {
        player().nSubEnergyNum = 0;
        // Marks an ordinary run. It must be set before launchSubmarine, since a bought treasure
        // run leaves the flag true.
        player().isSubGoTreasure = false;
        launchSubmarine();
    }
}

void CUIManager::clickSpeaker() {
    if (edition.is(Edition::kTeResRb)) return;
    if (isTeaching()) {
        setBarrageShow();
        lobby().removeBlackLoad();
    }
    if (m_pBarrageLayer) m_pBarrageLayer->creatInputBox();
}

void CUIManager::clickShop() {
    if (isTeaching()) return;
    holdFire();
    if (CShopLayer* shop = CShopLayer::find()) shop->show(true, 0, false, true);
}

void CUIManager::clickRedPacket() {
    // The connection is tested last, so a packet already on show or a running lesson never brings
    // up the network notice.
    if (!shownRedPacket() && !isTeaching() && requireOnline()) redPacket();
}

void CUIManager::clickTurnTable() {
    if (!level().m_bInGame) return;
    CFort& fort = playerFort();
    if (isTeaching()) {
        lobby().removeBlackLoad();
        // The lesson ends here and its turntable is added directly, with no diamond check and no
        // purchase dialog.
        CDataMgr::instance().m_bEduOn = false;
        CDataMgr::instance().m_nEduNext = kTeachNone;
        fort.addSignleTurntable();
        setLuckFinger(true);
    } else if (CDataMgr::instance().getSpendableDiamonds() < m_TurnTableDiamond.value()) {
        offerDiamonds(m_TurnTableDiamond.value());
    } else if (!fort.m_pTurntable && fort.m_nCOMType == kCOMNone) {
        showBoardDlg(kDlgBuyTurntable);
    }
}

void CUIManager::clickCallActivity() {
    setAutoFire(true);
    if (requireOnline() && level().isActivityType(kActivityCorona)) lobby().m_pActCorona->createActCorona();
}

void CUIManager::clickGiftPack() {
    // Indexed by the result of offeredGiftPack, so the order must match its pack numbers, 0 to 2.
    constexpr std::array kOffers = {kDlgZbPackOffer, kDlgWzPackOffer, kDlgBwPackOffer};
    const int pack = offeredGiftPack();
    // With no pack left nothing opens, and touch fire, once off, would have nothing to give it back.
    if (isTeaching() || pack < 0) return;
    holdFire();
    showBoardDlg(kOffers[pack]);
}

void CUIManager::clickTower() {
    if (isTeaching() || !requireOnline() || m_pTowerTask->m_bClaimLock) return;
    if (!level().isActivityType(kActivityTower)) return showGameMessage(kTextTowerClosed);
    // A finished task is claimed straight away, without opening the panel or touching auto fire.
    if (CCActTowerTask::isTaskComplete()) return m_pTowerTask->getTaskReceive();
    setAutoFire(true);
    m_pTowerTask->setTowerTaskShow(true);
}

void CUIManager::clickGoldEgg() {
    if (isTeaching()) {
        // The shop may still be open at this point of the lesson, so it is closed before the egg
        // screen is made.
        if (CShopLayer* shop = CShopLayer::find(); shop && shop->isVisible()) shop->show(false, 0, true, true);
        lobby().removeBlackLoad();
    } else if (player().level < kGoldEggLevel && !player().bisFirstGoldEgg) {
        return showBoardDlg(kDlgEggLocked);
    }
    lobby().m_pSmashGoldEgg->createUIsmashGoldEgg();
}

void CUIManager::clickSubShortcut() {
    CDataMgr& data = CDataMgr::instance();
    // Set before the panel's methods run; clickSubmarine clears it when the panel is opened the
    // normal way.
    data.m_bSubFromShortcut = true;
    if (m_nSubShortState == kSubShowAffordable) {
        // The card has to be copied before SubUnLuck is called.
        data.m_nSubFuseCard = m_pSubmarineUI->m_nCurCard;
        m_pSubmarineUI->SubUnLuck();
    } else if (m_nSubShortState != kSubShowNone) {
        m_pSubmarineUI->SubLevelUp();
    }
    SubEnenyEndCall();
}

// Buys a treasure run with diamonds. All the refusals come before the first change to the player's
// data, so a click that is turned down costs nothing.
void CUIManager::clickTreasureDraw() {
    if (player().level < kSubmarineLevel) return;
    // With the map closed and kShownMap still locked, the click leads to the submarine panel
    // instead of a purchase.
    if (!m_pTreasureMap->isVisible() && !m_pTreasureMap->isMapUnlocked(CTreasureMap::kShownMap)) {
        return m_pSubmarineUI->setSubmarineUIShow(true);
    }
    if (!gameConfig().canQuickFind) return;

    const int price = treasure::map(player().nDrawMapId).price;
    // Having exactly the price is enough: 50 diamonds pay for a price of 50.
    if (CDataMgr::instance().getSpendableDiamonds() < price) {
        m_pTreasureMap->setDrawVisible(false);
        return offerDiamonds(price);
    }
    // Must stay ahead of spendDiamonds, or the player would pay for a run that can't start now.
    if (player().isSubMarineEnd) return;

    // The price and the run that it buys reach the disk in one save.
    const CDataMgr::SaveScope oneSave;
    // Made before the diamonds are spent and sent after the launch, so that it spans the whole
    // purchase.
    const ConsumRecord record;
    spendDiamonds(price);
    m_pTreasureMap->setDrawVisible(false);
    subGoldFishCallback();
    // Tells this run from an ordinary one, for which clickSubmarine sets false; launchSubmarine
    // must find it already set.
    player().isSubGoTreasure = true;
    m_pSubEnergy->setZ(3);
    launchSubmarine();
    record.send(kRecordTreasure);
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, price, kTreasureRunItem);
}

void CUIManager::clickTreasureMap() {
    if (!requireOnline()) return;
    if (player().level < kSubmarineLevel) return showBoardDlg(kDlgTreasureLocked);
    // A click on a map that is already open stops here, before it can touch the fort or auto fire.
    if (m_pTreasureMap->isVisible()) return;
    playerFort().releaseUnLockScorll();
    setAutoFire(true);
    m_pTreasureMap->setMapStart(false);
}
