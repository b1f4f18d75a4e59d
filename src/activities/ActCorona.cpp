#include "activities/ActCorona.h"

#include "activities/CoronaDraw.h"
#include "activities/ExchangeLayer.h"
#include "activities/Prizes.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/ActionManager.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SceneTag.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kSpinCoupons = 200;
constexpr int kSectorCount = 12;
constexpr int kSectorDegrees = 360 / kSectorCount;
constexpr float kTurnSeconds = 0.8f;
constexpr float kSpinningLightSpeed = 4;
constexpr std::size_t kMinPhoneLength = 11;
constexpr const char* kLightAnimation = "ActCorona_turnTableEff";
constexpr const char* kPhonePromptCheck = "phonePrompt";

Action sound(enSoundId id) {
    return call([id] { CSoundManager::getSingleton().playEffect(id); });
}

/// Past the title, with no board, lesson, wheel or red packet on screen and the lobby not covered or in a fade.
bool isPhonePromptsPlaceFree() {
    const CGlobal& global = CGlobal::getSingleton();
    return global.m_bMenuUI && !global.m_bTurntableOpen && !global.m_bRedPacketOpen && !CGlobal::screen(kTagBoardDlg) &&
           !CGlobal::screen(kTagTutorial) && !ClassicalMode::getSingletonPtr()->isResting();
}

}  // namespace

ActCorona* ActCorona::create() {
    return engine::create<ActCorona>();
}

bool ActCorona::isEditorInTheWay() {
    return CSceneManager::getSingletonPtr()->m_bInGame && CUIManager::getSingletonPtr()->m_bEditOpen;
}

void ActCorona::createActCorona() {
    if (isOpen()) return;
    sheet::kActCorona.load();
    CActionManager::addAction(kLightAnimation, 2, 4);
    CGlobal::getSingleton().m_bTurntableOpen = true;
    CDataMgr::instance().m_bDialogOpen = true;
    m_nCurSector = 0;
    m_nTotalAngle = 0;
    openPanel();
    buildCase();
}

void ActCorona::closeInputBox() {
    if (isOpen()) {
        if (m_spin != Spin::kIdle) endSpin();
        CGlobal::getSingleton().m_bTurntableOpen = false;
        CDataMgr::instance().m_bDialogOpen = false;
        closePanel();
        sheet::kActCorona.unload();
    }
    // The spins are paid for, though there is no wheel left to show their prizes.
    settleDrawn();
}

void ActCorona::openExchange() {
    if (isEditorInTheWay()) return;
    closeInputBox();
    CGlobal::sceneRoot()->addChild(ExchangeLayer::create(), kTagExchange, kTagExchange);
}

void ActCorona::setLightSpeed(float factor) {
    for (Node* light : m_pLights) {
        light->stopAllActions();
        light->run(withSpeed(forever(animate(kLightAnimation)), factor));
    }
}

void ActCorona::startSpin() {
    if (isEditorInTheWay()) return;
    m_pSpinBtn->run(pulse(0.8f, 1, 0.1f));
    CGlobal::getSingleton().m_bCoronaInputIdle = false;
    m_pMenu->setEnabled(false);

    const stPlayerData& player = CDataMgr::player();
    if (player.m_nCoupon.value() < kSpinCoupons) return refuseSpin(kDlgWheelNeedsCoupons);
    if (player.nActCoronaYetGetNum <= 0) return refuseSpin(kDlgWheelNoSpins);

    m_spin = Spin::kWaiting;
    const int activity = CSceneManager::getSingletonPtr()->setActivityID(kActivityCorona, false);
    CJniMgr::sendNetMsg(kMsgCoronaSpin, format(R"({"A1":"%d"})", activity));
    CSoundManager::getSingleton().playEffect(kSoundWheelSpin);
    m_pWheel->run(scaleTo(0.1f, 1.05f));
    m_pWheel->run(spin(kTurnSeconds));
    setLightSpeed(kSpinningLightSpeed);
}

/// The menu stays disabled until the prompt goes.
void ActCorona::refuseSpin(enBoardDlgId prompt) {
    m_spin = Spin::kRefused;
    CUIManager::getSingletonPtr()->showBoardDlg(prompt);
    // A prompt that the router turned away would leave the buttons dead.
    if (!CGlobal::screen(kTagBoardDlg)) cancelSpin();
}

void ActCorona::serverRandCorona() {
    takeDrawnPrize(corona::prizeForAnswer(CDataMgr::player().nRandCorona));
}

void ActCorona::localRandCorona() {
    takeDrawnPrize(corona::drawMinorPrize(m_nLastDrawn));
}

void ActCorona::takeDrawnPrize(int prize) {
    CDataMgr::player().nRandCorona = m_nLastDrawn = prize;
    // The file keeps every prize until it is handed over, so that quitting meanwhile does not lose it.
    auto& data = CDataMgr::instance();
    const stCoronaAwardInfo& won = data.m_stCoronaAwardInfo[prize - 1];
    const stHeldPrize held{won.nItemID, won.nItemNum.value(), kRecordCorona};
    m_vecDrawn.push_back({prize, data.m_heldGrants.holdOnShow(held)});
    data.saveData();

    if (!isOpen()) return settleDrawn();
    // An answer that comes while another prize is on show waits for that one to be handed over.
    if (m_spin != Spin::kLanding && m_spin != Spin::kAnnounced) setCoronaAngular(prize);
}

void ActCorona::setCoronaAngular(int prize) {
    m_nPrizeIndex = prize;
    m_spin = Spin::kLanding;
    m_pMenu->setEnabled(false);
    m_nTargetSector = setNewCoronaAngle(prize);
    const int forward = (m_nTargetSector - m_nCurSector + kSectorCount) % kSectorCount * kSectorDegrees;
    m_pWheel->stopAllActions();
    m_pWheel->setRotation(static_cast<float>(m_nTotalAngle));
    m_pWheel->run(sequence(sound(kSoundWheelSpin), rotateBy(0.5f, static_cast<float>(forward + 360)),
                           sound(kSoundWheelSpin), rotateBy(kTurnSeconds, 360), scaleTo(0.1f, 1),
                           sound(kSoundWheelStop), delay(0.5f), call([this] { callFuncCorona(); })));
    m_nCurSector = m_nTargetSector;
    m_nTotalAngle += forward;
    updateCorona();
}

void ActCorona::callFuncCorona() {
    m_spin = Spin::kAnnounced;
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgWheelPrize);
}

void ActCorona::getCoronaPrize() {
    if (m_spin != Spin::kAnnounced) return;
    payFirstDrawn();
    if (m_bPhoneOwed) return CheckPhoneNum();
    if (m_vecDrawn.empty()) return endSpin();
    setCoronaAngular(m_vecDrawn.front().index);
}

void ActCorona::payFirstDrawn() {
    // The prize leaves the file in the save that records it, or a kill between the two loses it.
    const CDataMgr::SaveScope oneSave;

    const DrawnPrize drawn = m_vecDrawn.front();
    m_vecDrawn.pop_front();
    auto& data = CDataMgr::instance();
    // As the list has it now: a figure of the server's that came meanwhile holds a prize that the server booked.
    const auto held = data.m_heldGrants.release(drawn.ticket);
    const auto* prize = held ? std::get_if<stHeldPrize>(&*held) : nullptr;
    if (!prize) return;
    const ConsumRecord record;
    if (grantPrize(prize->itemId, prize->amount)) {
        CGlobal::getSingleton().m_bCoronaInputIdle = true;
    } else {
        m_bPhoneOwed = true;
        owePhonePrompt();
    }
    record.send(kRecordCorona);
    data.saveData();
}

void ActCorona::settleDrawn() {
    // Prizes paid together, as the wheel closes, are saved together.
    const CDataMgr::SaveScope oneSave;

    while (!m_vecDrawn.empty()) payFirstDrawn();
    if (std::exchange(m_bPhoneOwed, false)) askForPhone();
}

void ActCorona::cancelSpin() {
    if (m_spin == Spin::kWaiting || m_spin == Spin::kRefused) endSpin();
}

void ActCorona::endSpin() {
    m_spin = Spin::kIdle;
    CGlobal::getSingleton().m_bCoronaInputIdle = true;
    m_pWheel->stopAllActions();
    place(m_pWheel).rotation(static_cast<float>(m_nTotalAngle)).scale(1);
    setLightSpeed(1);
    m_pMenu->setEnabled(true);
    updateCorona();
}

void ActCorona::CheckPhoneNum() {
    m_bPhoneOwed = true;
    closeInputBox();
}

void ActCorona::askForPhone() {
    owePhonePrompt();
    showPhonePrompt();
}

void ActCorona::owePhonePrompt() {
    CGlobal::getSingleton().m_bCoronaInputIdle = false;
    if (m_nPhonePrompt != 0) return;
    auto& data = CDataMgr::instance();
    m_nPhonePrompt = data.m_heldGrants.holdOnShow(stHeldPhonePrompt{});
    data.saveData();
    // Whatever replaces the prompt, a newer board, the lesson or the exit, must not lose it.
    schedule(kPhonePromptCheck, 0, [this](float) {
        if (isPhonePromptsPlaceFree()) showPhonePrompt();
    });
}

void ActCorona::phonePromptSeen() {
    if (m_nPhonePrompt == 0) return;
    unschedule(kPhonePromptCheck);
    auto& data = CDataMgr::instance();
    data.m_heldGrants.release(std::exchange(m_nPhonePrompt, 0));
    data.saveData();
}

void ActCorona::showPhonePrompt() {
    if (CDataMgr::player().PlayPhone.size() >= kMinPhoneLength) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgPhoneAccepted);
    } else {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgPhoneNeeded);
        ClassicalMode::getSingletonPtr()->setCovered(false);
    }
}
