/*
 * Runs the countdowns of the red packet and the gift packs, and decides when a pay prompt may
 * open. Start times are kept in the player data, while the end times here are derived from them,
 * so a changed start needs its end worked out again. On each tick the time left goes through
 * getLastTime to the labels, and a red packet wait that has run out opens the button. The pay
 * prompt has its own count in seconds of unpaused play.
 */
#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/TreasureMap.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/FileManager.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr float kPayPromptInterval = 120;

/// The pay-prompt modes in which a player is offered coins unasked.
constexpr std::array kOfferingModes = {kPayPromptAutoOffer, kPayPromptDisguised};

bool isLobbyReady() {
    return CGlobal::getSingleton().m_bLobbyReady;
}

// A label that was never built, or is gone by now, is skipped, and its countdown runs on unseen.
void write(Label* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

// Takes the seconds left, not a date.
void CUIManager::getLastTime(std::time_t seconds, EnTimeType type) {
    const std::string text = minutesText(money::saturate(seconds));
    switch (type) {
        case kTimeRedPacket: write(m_pRPTimeLabel, text); return write(lobby().m_pRPTimeLabel, text);
        case kTimeTower:
            // The label must be visible before setTowerShow runs, because that method reads its
            // visibility to hide the glow effects during a wait.
            place(m_pTowerTimeLabel).visible(true)->setText(text);
            m_pTowerTask->showTwoerAutoTime(true, text);
            m_pTowerLimitText->setVisible(false);
            return setTowerShow();
        case kTimeFreeMoney: return write(m_pFreeMRTimeLabel, text);
        case kTimeWzPack: return write(lobby().m_pWzTimeLabel, hoursText(money::saturate(seconds)));
        case kTimeBwPack: return write(lobby().m_pBwTimeLabel, hoursText(money::saturate(seconds)));
        case kTimeTreasureBox:
            write(m_pSubBoxTimeLabel, text);
            if (m_pTreasureMap->isVisible() && m_pTreasureMap->m_pTimeLabel &&
                m_pTreasureMap->m_pTimeLabel->isVisible()) {
                m_pTreasureMap->m_pTimeLabel->setText(text);
            }
            return;
    }
}

// The red packet

void CUIManager::initRedPacketButton() {
    const float r = ratio();
    const bool video = gameConfig().isRedPacketForVideo();
    Node* layer = m_pEffectLayer2;
    auto button =
        createButton(addMenu(layer), video ? "VedioIcon.png" : "RP_Icon.png", kHudRedPacket, "MenuBtn_normal.png");
    m_pRPButton = button.anchor(1, 1).at(windowPoint(1, 1, {-100, 0})).scale(0.9f * r);
    button->playBtnEffect(CUIButton::kEffectPulse, 1.2f, video ? 1.4f : 1.2f);

    const float x = edition.is(Edition::kSuRes) ? -135 : -145;
    const Size size = window();
    m_pRPTimeLabel = addLabel(layer, "00:00", font::kBlueTime)
                         .at(windowPoint(1, 0, {x, 0}) + Vec2(0, (edition.isMirror() ? 0.88f : 0.86f) * size.height))
                         .scale(0.8f * r)
                         .tag(kHudTagRedPacketTime);
    m_pRPFinger = addFinger(layer, {0, 50 * r})
                      .anchor(0.5f, 0)
                      .at(windowPoint(1, 0, {x, 0}) + Vec2(0, 0.75f * size.height))
                      .scale(1.2f * r)
                      .flipY();
    // Starts as waiting; the first tick of getCurrentTime opens the button if the wait is over.
    // The label and the finger must exist by now, as selectRPBtnState checks the button alone.
    selectRPBtnState(true);
}

void CUIManager::saveLastTime() {
    // The wait depends on nGetRPNum, so a packet just taken must be counted before this is called.
    player().tLastTime = static_cast<int>(now());
    getRedPacket();
}

void CUIManager::getRedPacket() {
    // Worked out from the clock, so time spent paused or away counts toward the wait.
    m_tRPReadyTime = std::time_t{player().tLastTime} + redPacketWait(player().nGetRPNum);
}

void CUIManager::getCurrentTime() {
    // Zero means that no end time has been set; before the first packet, the wait starts now.
    if (m_tRPReadyTime == 0 && player().nGetRPNum < 1) saveLastTime();
    // With an end time of 1300, the label gets 60 seconds at 1240, and at 1300 the rest is 0 and
    // the button opens.
    const std::time_t rest = m_tRPReadyTime - now();
    if (rest > 0) {
        getLastTime(rest, kTimeRedPacket);
    } else {
        setRedPacketWaiting(false);
    }
}

void CUIManager::setRedPacketWaiting(bool waiting) {
    // While a packet is ready, each tick sets this back to false. Whoever sets it to true must
    // also move the end time before the next tick.
    player().bisRand = waiting;
    selectRPBtnState(waiting);
    if (isLobbyReady()) lobby().selectRPBtnState(waiting);
}

void CUIManager::selectRPBtnState(bool waiting) {
    if (!m_pRPButton) return;
    // The countdown and the finger take turns, so one of them shows at any time.
    m_pRPTimeLabel->setVisible(waiting);
    m_pRPFinger->setVisible(!waiting);
    m_pRPButton->setEnabled(!waiting);
}

void CUIManager::redPacket() {
    sheet::kActCorona.load();
    setAutoFire(true);
    if (gameConfig().isRedPacketForVideo()) return getADVideoReward();
    if (RedPacketLayer* packet = RedPacketLayer::create()) {
        CGlobal::sceneRoot()->addChild(packet, kTagRedPacket, kTagRedPacket);
        packet->show();
    }
}

void CUIManager::getADVideoReward() {
    // The packet counted and the coins its board holds reach the disk in one save, or a kill between pays the
    // coins of a packet that is still there to take.
    const CDataMgr::SaveScope oneSave;
    CGlobal::getSingleton().m_nVideoRewardKind = kVideoRedPacket;
    CJniMgr::sendEvent(kEventVideoReward);
    showBoardDlg(kDlgVideoReward);
    m_bVideoPending = true;
    holdFire();
    // Counted before saveLastTime, so that the new wait is the one for the raised count.
    money::increase(player().nGetRPNum);
    if (lobby().m_pRPButton) lobby().m_pRPButton->setEnabled(false);
    setRedPacketWaiting(true);
    saveLastTime();
    CDataMgr::instance().saveData();
}

// Gift packs

void CUIManager::saveWzLbTime() {
    // reWzLbTime later gets the same end from this start.
    player().tFirstTime = static_cast<int>(now());
    m_tWzPackEndTime = now() + kWzPackOfferTime;
}

void CUIManager::reWzLbTime() {
    // An offer that has run out is left unset, so that the next countdown starts a new one.
    const std::time_t end = std::time_t{player().tFirstTime} + kWzPackOfferTime;
    if (now() < end) {
        m_tWzPackEndTime = end;
    } else if (isLobbyReady()) {
        lobby().setWzBtnVisible(false);
    }
}

void CUIManager::refreshLbState() {
    // Both packs run on this one end time. An end that has passed is not zero, so it does not
    // start a new offer here.
    if (m_tWzPackEndTime == 0) saveWzLbTime();
    const std::time_t rest = m_tWzPackEndTime - now();
    getLastTime(rest, kTimeBwPack);
    getLastTime(rest, kTimeWzPack);
    if (rest <= 0 && isLobbyReady()) lobby().setWzBtnVisible(false);
}

void CUIManager::setZBPackVisible() {
    constexpr std::array kFaces = {"ZbPackTit.png", "WzPackTit.png", "BwPackTit.png"};
    if (!m_pZbPackBtn) return;
    // An index into the faces above, or negative for no offer: 1 shows WzPackTit.png, and -1 hides
    // the button.
    const int pack = offeredGiftPack();
    m_pZbPackBtn->setVisible(pack >= 0);
    if (pack >= 0) m_pZbPackBtn->setBtnNameFrame(kFaces[pack]);
}

// The pay prompt

bool CUIManager::canAutoOpenMoneyDialog() {
    if (!gameConfig().isDialogLimit) return true;
    if (m_fPayPromptTime > 0) return false;
    // Saying yes restarts the interval, so asking is not free of effect. The count begins at 30,
    // which puts the first yes after 30 seconds of unpaused play and later ones at least 120
    // apart.
    m_fPayPromptTime = kPayPromptInterval;
    return true;
}

void CUIManager::callFuncPopLb() {
    if (m_bPayPromptDone) return;
    const enPayPromptMode mode = CGlobal::getSingleton().m_nPayPromptMode;
    if (canAutoOpenMoneyDialog() && std::ranges::count(kOfferingModes, mode) > 0) {
        // Marks the offer as made for the life of this HUD; calls that only reach
        // randomCallCancelPay leave it unset.
        m_bPayPromptDone = true;
        playerFort().popNoMoney();
    } else {
        randomCallCancelPay();
    }
}

void CUIManager::randomCallCancelPay() {
    if (CGlobal::getSingleton().m_nPayPromptMode == kPayPromptOff || !SmallTools::RandomBool()) return;
    const CFileManager& files = CFileManager::getSingleton();
    // The size of the map only bounds the draw: 12 entries give ids 0 to 11. An id without an
    // entry ends in no call.
    const int id = SmallTools::RandomRange(0, static_cast<int>(files.m_mapBillingInfo.size()) - 1);
    if (files.isBillingExist(id)) CJniMgr::cancelPay(id);
}
