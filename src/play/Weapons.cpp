/*
 * Builds the component for a mode and takes each special weapon through the same stages. The
 * badge's actions carry the control: the one begun in ready() ends in callFuncStart(), which lets
 * the weapon fire, and the one begun in stop() ends in callFuncEnd(), which gives the barrel back
 * and shows the win. Timed weapons call stop() themselves when their countdown is over. Subclasses
 * extend these steps and call the base version, so its guards against a second stop hold for them
 * too.
 */
#include "play/Weapons.h"

#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/FortRules.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"
#include "play/TurntableCOM.h"

using namespace engine;

namespace {

// clang-format off
constexpr stWeaponLook kCannon    {kFortCannon,     "Cannon_BG_001.png",     kSoundWeaponCharge, kVoiceLinkCannon,  kShowMoneyCannon};
// Weapons keep a reference to their look, not a copy, so these have to be constants that outlive
// every weapon.
constexpr stWeaponLook kLinkCannon{kFortLinkCannon, "Cannon_BG_001.png",     kSoundWeaponCharge, kVoiceLinkCannon,  kShowMoneyCannon};
constexpr stWeaponLook kDoubleTime{kFortDoubleTime, "doubletime_001.png",    kSoundWeaponReady,  kVoiceDoubleTime,  kShowMoneyDoubleTime};
constexpr stWeaponLook kYeCha     {kFortYeCha,      "title_YeCha_001.png",   kSoundWeaponReady,  kVoiceHarpoon,     kShowMoneyYeCha};
constexpr stWeaponLook kLianSuo   {kFortLianSuo,    "title_LianSuo_001.png", kSoundWeaponCharge, kVoiceChainNet,    kShowMoneyLianSuo};
constexpr stWeaponLook kWanPao    {kFortWanPao,     "title_WanPao_001.png",  kSoundWeaponReady,  kVoiceCannonField, kShowMoneyWanPao};
constexpr stWeaponLook kYiWang    {kFortYiWang,     "title_YiWang_001.png",  kSoundWeaponCharge, kVoiceBigNet,      kShowMoneyYiWang, 0.5f};
// clang-format on

constexpr Vec2 kAnnouncePoint{0, 150};
constexpr int kTimedSeconds = 8;
constexpr float kBannerSeconds = 3.5f;

CSceneManager& level() {
    return *CSceneManager::getSingletonPtr();
}

// Only for less than a minute: 8 gives 0:08, but 75 would give 0:75.
std::string countdownText(int seconds) {
    return format("0:%02d", seconds);
}

}  // namespace

CFortComponent* makeWeapon(CFort& fort, enFortCOMType mode) {
    switch (mode) {
        case kCOMTurntable: return make<CTurntableCOM>(fort);
        case kCOMCannon:
        case kCOMLinkCannon: return make<CCannonCOM>(fort, mode);
        case kCOMDoubleTime: return make<CDoubleTime>(fort);
        case kCOMYeCha: return make<CYeChaCOM>(fort);
        case kCOMLianSuo: return make<CLianSuoCOM>(fort);
        case kCOMWanPao: return make<CWanPaoCOM>(fort);
        case kCOMYiWang: return make<CYiWangCOM>(fort);
        default: return nullptr;
    }
}

// Grades the win from 0 to 3 by how many of the three marks it exceeds. With a limit of 1000, a
// win of 250 gives 0, 251 gives 1, 600 gives 2 and 1001 gives 3; a win equal to a mark does not
// pass it.
int CFortComponent::checkOutGetMoneyLimit() const {
    const int limit = roomRules(currentRoom()).weaponWinLimit;
    return (m_nMoneyWon > limit) + (m_nMoneyWon > limit / 2) + (m_nMoneyWon > limit / 4);
}

// Every weapon

CWeaponCOM::CWeaponCOM(CFort& fort, const stWeaponLook& look) : CFortComponent(fort), m_look(look) {
    m_pBadge = addSprite(this, look.badge)
                   .at(kAnnouncePoint)
                   .scale(4)
                   .run(forever(sequence(tintTo(0.1f, grey(150)), tintTo(0.1f, kWhite))));

    // Reading the flag also clears it, so a weapon made while it is still down stays silent. The
    // delayed call runs on the game layer because the weapon may be gone before the 2.5 seconds
    // are over.
    if (std::exchange(CGlobal::getSingleton().m_bSkillVoiceFree, false)) {
        playSound(look.voice);
        level().m_pGameLayer->run(sequence(delay(2.5f), call([] { level().callFuncSkillVoice(); })));
    }
    if (isPlayers()) level().playTurntableEffect();
}

bool CWeaponCOM::isPlayers() const {
    return m_fort.m_nPlayerID == kSeatPlayer;
}

void CWeaponCOM::ready() {
    m_eCOMState = kCOMStateReady;
    playSound(m_look.readySound);
    // The weapon may fire one second after this: 0.3 to shrink, 0.3 to rest and 0.4 to move down
    // to the cannon.
    m_pBadge->run(
        sequence(scaleTo(0.3f, 1.4f), delay(0.3f), moveTo(0.4f, {0, -20}), call([this] { callFuncStart(); })));
}

void CWeaponCOM::start() {
    m_fort.wearWeapon(m_look.fortType);
    m_fort.animateFortIn(true);
}

void CWeaponCOM::callFuncStart() {
    m_pBadge->run(forever(pulse(1.4f * 1.2f, 1.4f, 0.3f)));
    m_eCOMState = kCOMStateRunning;
    m_bCanFire = true;
}

void CWeaponCOM::stop() {
    // Several paths can lead here, such as the countdown and endNow(). Only the first may start
    // the badge's exit, or callFuncEnd() would run twice and show the win twice.
    if (std::exchange(m_bStopping, true)) return;
    m_fort.animateFortOut(true);
    m_pBadge->run(sequence(delay(m_look.endDelay), moveTo(0.5f, {0, -120}), call([this] { callFuncEnd(); })));
    // Another seat's weapon leaves the player's auto fire alone.
    if (isPlayers() && !CDataMgr::player().m_bDoubleGun) CUIManager::getSingletonPtr()->setAutoFire(true);
}

void CWeaponCOM::callFuncEnd() {
    m_bCanFire = false;
    m_eCOMState = kCOMStateStopped;
    // The endless pulse from callFuncStart() is still running beside the exit move and would never
    // end by itself.
    m_pBadge->stopAllActions();
    // The level may have been changed while the weapon ran; it is worn now, in place of the one that the weapon
    // replaced.
    m_fort.wearLevel();
    m_fort.showGetMoneyUI(m_nMoneyWon, m_look.banner, true, kBannerSeconds, false);
    // The flash belongs to the player's weapon; another seat's end must not put it out.
    if (isPlayers()) level().stopTurntableEffect();
    // Ended by a leaving level, the weapon has no cannon step left to take it off.
    if (m_fort.m_nCOMStep == kCOMStepIdle) m_fort.removeWeapon();
}

// Ends the weapon at once, even halfway through a normal stop. stop() then does nothing more in
// the base class, and clearing the badge's actions drops the callFuncEnd() that was still waiting,
// so the direct call is the only one. Both calls are virtual and reach the subclass's own
// clean-up.
void CWeaponCOM::endNow() {
    if (check(kCOMStateStopped)) return;
    stop();
    m_pBadge->stopAllActions();
    callFuncEnd();
}

// Unlike endNow(), this shows no win and leaves the barrel as it is.
void CWeaponCOM::abandon() {
    if (isPlayers()) level().stopTurntableEffect();
}

// Timed weapons

CTimedCOM::CTimedCOM(CFort& fort, const stWeaponLook& look) : CWeaponCOM(fort, look) {
    m_pTimeLabel = addLabel(this, countdownText(kTimedSeconds), font::kTime).at(kAnnouncePoint).opacity(0);
}

void CTimedCOM::start() {
    CWeaponCOM::start();
    m_nDuration = kTimedSeconds;
    scheduleUpdate();
}

void CTimedCOM::callFuncStart() {
    CWeaponCOM::callFuncStart();
    m_pTimeLabel->run(fadeIn(2));
}

void CTimedCOM::update(float dt) {
    if (CGlobal::getSingleton().m_bPause || !m_bStarted) return;
    m_fRunTime += dt;
    // The cast drops the fraction, so 0:08 shows during the first second and 0:00 from 8.0 up to
    // 9.0. Only at 9.0 does the rest become -1 and stop the weapon. Paused time and the time
    // before m_bStarted is set do not count.
    if (const int remaining = m_nDuration - static_cast<int>(m_fRunTime); remaining >= 0) {
        m_pTimeLabel->setText(countdownText(remaining));
    } else {
        stop();
    }
}

void CTimedCOM::stop() {
    unscheduleUpdate();
    CWeaponCOM::stop();
}

CDoubleTime::CDoubleTime(CFort& fort) : CTimedCOM(fort, kDoubleTime) {}

CYeChaCOM::CYeChaCOM(CFort& fort) : CTimedCOM(fort, kYeCha) {}

// The cannon field

CWanPaoCOM::CWanPaoCOM(CFort& fort) : CTimedCOM(fort, kWanPao) {
    for (int i = 0; i < CPlayerManager::kSideFortCount; ++i) {
        CPlayerManager::getSingleton().getSideFort(i)->m_nPlayerID = fort.m_nPlayerID;
    }
    // The aim mark hangs on the level's effect node and not on this weapon, so it has to be
    // removed by hand in dismissField().
    m_pAimSprite = addSprite(level().m_pEffectNode, "ui_AimFlag.png")
                       .scale(1.2f * Convertor::m_fEqualRatio)
                       .z(-50)
                       .hidden()
                       .run(spin(1));
}

void CWanPaoCOM::ready() {
    CTimedCOM::ready();
    CPlayerManager::getSingleton().showSubFort(true);
}

void CWanPaoCOM::stop() {
    CTimedCOM::stop();
    dismissField();
}

void CWanPaoCOM::abandon() {
    CTimedCOM::abandon();
    dismissField();
}

void CWanPaoCOM::dismissField() {
    // The sprite doubles as the sign that the field is still up. stop() and abandon() may both
    // come, and the side cannons are shared, so a late second call must not hide them again.
    if (!m_pAimSprite) return;
    m_pAimSprite->removeFromParent();
    m_pAimSprite = nullptr;
    CPlayerManager::getSingleton().showSubFort(false);
}

void CWanPaoCOM::ShowAimSpr(bool visible, Vec2 point) {
    if (m_pAimSprite) place(m_pAimSprite).at(point).visible(visible);
}

// The beams

CCannonCOM::CCannonCOM(CFort& fort, enFortCOMType mode)
    : COneShotCOM(fort, mode == kCOMCannon ? kCannon : kLinkCannon) {
    if (mode == kCOMLinkCannon) showHelp(true);
}

void CCannonCOM::stop() {
    CWeaponCOM::stop();
    showHelp(false);
}

void CCannonCOM::abandon() {
    CWeaponCOM::abandon();
    showHelp(false);
}

void CCannonCOM::showHelp(bool show) const {
    if (isPlayers()) CUIManager::getSingletonPtr()->showLinkCannonHelp(show);
}

// The weapons of one shot

CLianSuoCOM::CLianSuoCOM(CFort& fort) : COneShotCOM(fort, kLianSuo) {}

void CLianSuoCOM::stop() {
    // The base class guards only its own part. Without this check a repeated stop would start the
    // chain effect again.
    if (isStopping()) return;
    COneShotCOM::stop();
    level().playLianSuoEffect();
    // Puts the flash out as the chain effect begins, half a second before callFuncEnd() would do
    // it.
    if (isPlayers()) level().stopTurntableEffect();
}

void CLianSuoCOM::callFuncEnd() {
    COneShotCOM::callFuncEnd();
    level().stopLianSuoEffect();
}

CYiWangCOM::CYiWangCOM(CFort& fort) : COneShotCOM(fort, kYiWang) {}
