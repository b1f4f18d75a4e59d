/*
 * Holds the one HUD object, ticks its parts and clears the way for popup dialogs. The first
 * getSingletonPtr call builds the object, and purgeRelease destroys it, so the next call starts
 * again from the members' initial values. update passes the frame time to the other groups of
 * methods, some of them only in a room or with the menu shown. showBoardDlg closes the shop and
 * open panels before it creates a dialog, and may drop the request while a red packet is open.
 */
#include "hud/UIManager.h"

#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr float kMoneySyncInterval = 90;
constexpr int kCouponsForSpin = 200;

// The prompts that open over the two panels and leave them shown.
constexpr std::array<int, 2> kDialogsOverTower = {kDlgTowerPrompt, kDlgTowerSkipWait};
constexpr std::array<int, 4> kDialogsOverSubmarine = {kDlgSubPrompt1, kDlgSubPrompt2, kDlgFragmentFused,
                                                      kDlgSubNeedsFragment};
constexpr std::array<int, 3> kPackOffers = {kDlgZbPackOffer, kDlgFirstTopUpOffer, kDlgMonthCardOffer};

bool isAmong(int id, std::span<const int> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Building a purchase result is what credits it, so neither it nor a grant may be dropped.
bool interruptsRedPacket(int id) {
    // Compares by number: any id from kDlgPurchaseResult upward interrupts, so where a new id is
    // placed matters.
    return id == kDlgDoubleGunTrial || id == kDlgGift || id >= kDlgPurchaseResult;
}

}  // namespace

std::unique_ptr<CUIManager> CUIManager::s_pUIManager;

CUIManager* CUIManager::getSingletonPtr() {
    // The constructor is private, which rules out std::make_unique.
    if (!s_pUIManager) s_pUIManager.reset(new CUIManager);
    return s_pUIManager.get();
}

void CUIManager::purgeRelease() {
    s_pUIManager.reset();
}

CUIManager::CUIManager() {
    CGlobal::getSingleton().m_nPayPromptMode =
        static_cast<enPayPromptMode>(SmallTools::toInt(CJniMgr::getOnlineConfig("")));
}

void CUIManager::update(float dt) {
    // Stands before the pause check, so the ticker runs on during a pause. What follows stands
    // still, though countdowns based on the clock catch up afterwards.
    updateNotable(dt);
    if (CGlobal::getSingleton().m_bPause) return;

    expUpdate();
    powerUpdate();
    levelDataUpdate();
    moneyUpdate(dt);
    if (gameConfig().isRedPacket) getCurrentTime();

    const bool inRoom = level().m_bInGame;
    if (inRoom && m_bNpcOn) updateNpcSeats(dt);
    if (m_bNextMapTimerOn) UpdateLevelMap(dt);
    if (inRoom) {
        if (room() != kTopRoom && m_bNextMapPending) MapLevelOKDialog(room());
        if (room() != 0) updateContest(dt);
        SkillAsfTime(dt);
        // Not while the contest's countdown shows: the finger would hide it.
        m_pCallActFinger->setVisible(!m_pZbTimeLabel->isVisible() && player().m_nCoupon.value() >= kCouponsForSpin &&
                                     player().nActCoronaYetGetNum != 0);
    }
    if (CGlobal::getSingleton().m_bMenuUI) {
        UpdateTower();
        UpdateFreeMR();
    }
    if (edition.hasDailyPacks()) refreshLbState();
    syncMoney(dt);
    if (player().isSubMarineEnd) refreshSubTime();
    // Runs on below zero, where canAutoOpenMoneyDialog counts it as elapsed.
    m_fPayPromptTime -= dt;
}

void CUIManager::syncMoney(float dt) {
    // It outlives the HUD, so that rebuilding the play layer does not put the sync off.
    static float timeLeft = kMoneySyncInterval;
    timeLeft -= dt;
    if (timeLeft >= 0) return;
    timeLeft = kMoneySyncInterval;
    CGlobal::sendGoldandDiamondToServer();
}

void CUIManager::showBoardDlg(int id, double value) {
    if (id == kDlgClose) {
        if (Node* open = CGlobal::screen(kTagBoardDlg)) open->removeFromParent();
        return;
    }

    const CGlobal& global = CGlobal::getSingleton();
    if (CShopLayer* shop = CShopLayer::find(); shop && shop->isVisible()) shop->show(false, 0, true, false);
    if (m_pTowerTask && m_pTowerTask->m_bShow && !isAmong(id, kDialogsOverTower)) m_pTowerTask->setTowerTaskShow(false);
    if (global.m_bGoldEggOpen) lobby().m_pSmashGoldEgg->closeSmashGoldEgg();
    if (global.m_bRedPacketOpen) {
        // Other dialogs are dropped here, after the shop and the tower panel have been dealt with.
        if (!interruptsRedPacket(id)) return;
        if (RedPacketLayer* packet = shownRedPacket()) packet->removeRedLayer();
    }
    if (m_pSubmarineUI && m_pSubmarineUI->m_bShow && !isAmong(id, kDialogsOverSubmarine)) {
        m_pSubmarineUI->setSubmarineUIShow(false);
    }
    // Comes after the return above, so an offer dropped for a red packet is not counted.
    if (isAmong(id, kPackOffers)) ++CDataMgr::instance().m_nPackDlgCount;
    CBoardDlg::create(id, value);
}

void CUIManager::offerDiamonds(int price) {
    CDataMgr::instance().m_nNeedDiamond = price;
    showBoardDlg(kDlgDiamondOffer);
}

void CUIManager::spendDiamonds(int price) {
    // The rebate counts what is spent, so spending adds to it; taking it off would cost the player the rebate.
    money::increase(player().nActDiamond, price);
    // The balance is not checked here; callers make sure that it covers the price.
    playerFort().setFortAddDiamond(-price);
    lobby().actDBtnState(true);
}

void CUIManager::setAutoFire(bool off) {
    // Both flags change together, so turning auto fire off also stops the firing under way.
    level().m_bFiring = level().m_bAutoFire = !off;
    if (m_pAutoFireFlag) m_pAutoFireFlag->setVisible(!off);
}

void CUIManager::holdFire() {
    // The former setting is not kept, so closing the dialog cannot restore it from here.
    setAutoFire(true);
    player().m_bPlayTouch = false;
}

bool CUIManager::isTouchArea(Vec2 point) const {
    // The player's panel is kept as two halves and this is the left one, so its width reaches from
    // the middle to either side. In a window 1280 wide, a scaled half of 200 by 90 blocks x from
    // 440 to 840 and y from 0 to 60.
    const Size half = m_pSeatPanel[kSeatPlayer]->size() * ratio();
    return !Rect(window().width / 2 - half.width, 0, 2 * half.width, half.height * 2 / 3).contains(point);
}

Vec2 CUIManager::getCallOrFortPoint(enGetPoint kind, enPlayerID seat) const {
    const Vec2 panel = m_pSeatPanel[seat]->position();
    const bool own = seat == kSeatPlayer;
    switch (kind) {
        case kPointSeat: return panel;
        case kPointCoupons: return own ? m_pCallActBtn->position() : panel;
        // Other seats have no such point and get the zero vector.
        case kPointContestScore: return own ? m_pCallActBtn->position() + Vec2(0, -50) * ratio() : Vec2();
        case kPointSubmarine: return m_pSubBtn->position() + Vec2(-35, 35) * ratio();
        case kPointTower: return m_pTowerBtn->position() + Vec2(-50, 0) * ratio();
        // The box hangs under another node, so its centre is converted to the coordinates of
        // m_pUILayer.
        case kPointTreasureBox: return m_pSubBox ? m_pUILayer->toLocal(m_pSubBox->worldBounds().center()) : Vec2();
    }
    return {};
}

void CUIManager::pause() {
    // Only the level-up board needs this; update stops through m_bPause.
    if (m_pLevelUpBoard) m_pLevelUpBoard->pause();
}

void CUIManager::resume() {
    if (m_pLevelUpBoard) m_pLevelUpBoard->resume();
}
