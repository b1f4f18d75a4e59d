#include "activities/ActCorona.h"

#include "activities/CoronaDraw.h"
#include "activities/ExchangeLayer.h"
#include "activities/Prizes.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/ActionManager.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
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

Action sound(enSoundId id) {
    return call([id] { CSoundManager::getSingleton().playEffect(id); });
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
    if (!isOpen()) return;
    if (m_spin == Spin::kLanding || m_spin == Spin::kAnnounced) payPrize();
    if (m_spin != Spin::kIdle) endSpin();
    CGlobal::getSingleton().m_bTurntableOpen = false;
    CDataMgr::instance().m_bDialogOpen = false;
    closePanel();
    sheet::kActCorona.unload();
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

    const stPlayerData& player = CDataMgr::player();
    if (player.m_nCoupon.value() < kSpinCoupons) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgWheelNeedsCoupons);
        return;
    }
    if (player.nActCoronaYetGetNum <= 0) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgWheelNoSpins);
        return;
    }

    m_spin = Spin::kWaiting;
    CGlobal::getSingleton().m_bCoronaInputIdle = false;
    m_pMenu->setEnabled(false);
    const int activity = CSceneManager::getSingletonPtr()->setActivityID(kActivityCorona, false);
    CJniMgr::sendNetMsg(kMsgCoronaSpin, format(R"({"A1":"%d"})", activity));
    CSoundManager::getSingleton().playEffect(kSoundWheelSpin);
    m_pWheel->run(scaleTo(0.1f, 1.05f));
    m_pWheel->run(spin(kTurnSeconds));
    setLightSpeed(kSpinningLightSpeed);
}

void ActCorona::serverRandCorona() {
    setCoronaAngular(corona::prizeForAnswer(CDataMgr::player().nRandCorona));
}

void ActCorona::localRandCorona() {
    setCoronaAngular(corona::drawMinorPrize(m_nPrizeIndex));
}

void ActCorona::setCoronaAngular(int prize) {
    CDataMgr::player().nRandCorona = m_nPrizeIndex = prize;
    if (!isOpen()) {
        // The spin is paid for, though there is no wheel left to show it.
        payPrize();
        return;
    }
    m_spin = Spin::kLanding;
    m_pMenu->setEnabled(false);
    // The file keeps the prize until it is handed over, so that quitting meanwhile does not lose it.
    auto& data = CDataMgr::instance();
    const stCoronaAwardInfo& won = data.m_stCoronaAwardInfo[prize - 1];
    data.m_heldGrants.release(m_nHeldPrize);
    m_nHeldPrize = data.m_heldGrants.holdOnShow({won.nItemID, won.nItemNum.value(), kRecordCorona});
    data.saveData();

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
    const bool paid = payPrize();
    endSpin();
    if (!paid) CheckPhoneNum();
}

bool ActCorona::payPrize() {
    auto& data = CDataMgr::instance();
    data.m_heldGrants.release(std::exchange(m_nHeldPrize, 0));
    const stCoronaAwardInfo& prize = data.m_stCoronaAwardInfo[m_nPrizeIndex - 1];
    const ConsumRecord record;
    const bool paid = grantPrize(prize.nItemID, prize.nItemNum.value());
    record.send(kRecordCorona);
    data.saveData();
    return paid;
}

void ActCorona::cancelSpin() {
    if (m_spin == Spin::kWaiting) endSpin();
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
    closeInputBox();
    CGlobal::getSingleton().m_bCoronaInputIdle = false;
    if (CDataMgr::player().PlayPhone.size() >= kMinPhoneLength) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgPhoneAccepted);
    } else {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgPhoneNeeded);
        ClassicalMode::getSingletonPtr()->setCovered(false);
    }
}
