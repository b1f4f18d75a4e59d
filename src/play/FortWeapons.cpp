// How the cannon leads its prize wheel and its special weapon through their lives, and swaps barrels for them.

#include "foundation/DataMgr.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/LinkBeam.h"
#include "play/NpcData.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/TurntableCOM.h"
#include "play/Weapons.h"

using namespace engine;

namespace {

constexpr int kTurntableZ = -9;
constexpr int kWheelAsWeaponZ = -1;
constexpr float kTurntableBesideTwin = 216;
constexpr float kSwapSeconds = 0.25f;

}  // namespace

// The prize wheel

void CFort::addSignleTurntable() {
    const stPlayerData& seat = seatData();
    if (m_pTurntable || (m_nPlayerID != kSeatPlayer && seat.m_nNpcState != kNpcSeated)) return;

    const float x = m_nPlayerID == kSeatPlayer && seat.m_bDoubleGun ? kTurntableBesideTwin : 0;
    m_pTurntable = add(this, make<CTurntableCOM>(*this)).at(x, 0).z(kTurntableZ);
    m_nTurntableStep = kCOMStepCreated;
}

void CFort::fortCOMTurntableLogic() {
    switch (m_nTurntableStep) {
        case kCOMStepCreated:
            m_pTurntable->ready();
            m_nTurntableStep = kCOMStepReady;
            break;
        case kCOMStepReady:
            m_pTurntable->start();
            m_nTurntableStep = kCOMStepRunning;
            break;
        case kCOMStepRunning:
            if (m_pTurntable->check(kCOMStateStopped)) removeTurntable();
            break;
        default: break;
    }
}

void CFort::removeTurntable() {
    if (m_pTurntable) m_pTurntable->removeFromParent();
    m_pTurntable = nullptr;
    m_nTurntableStep = kCOMStepIdle;
}

// The weapon

void CFort::addFortCOM(enFortCOMType mode) {
    if (m_pFortCOM) return;
    CFortComponent* weapon = makeWeapon(*this, mode);
    if (!weapon) return;

    addChild(weapon, mode == kCOMTurntable ? kWheelAsWeaponZ : 0);
    m_pFortCOM = weapon;
    m_nCOMType = mode;
    m_nCOMStep = kCOMStepCreated;
}

void CFort::fortCOMLogic() {
    CPlayerManager& seats = CPlayerManager::getSingleton();
    switch (m_nCOMStep) {
        case kCOMStepCreated:
            m_pFortCOM->ready();
            m_nCOMStep = kCOMStepReady;
            break;
        case kCOMStepReady:
            m_nCOMStep = kCOMStepStarting;
            if (seatData().m_bDoubleGun) seats.showDoubleGun(false, m_nPlayerID);
            animateFortOut(false);
            break;
        case kCOMStepStarting:
            if (m_pFortCOM->check(kCOMStateRunning)) m_nCOMStep = kCOMStepRunning;
            break;
        case kCOMStepRunning:
            if (!m_pFortCOM->check(kCOMStateStopped)) break;
            m_nCOMStep = kCOMStepEnding;
            if (seatData().m_bDoubleGun) {
                removeWeapon();
                seats.showDoubleGun(true, m_nPlayerID);
            } else {
                animateFortIn(false);
            }
            break;
        default: break;
    }
}

void CFort::removeWeapon() {
    if (m_pFortCOM) m_pFortCOM->removeFromParent();
    m_pFortCOM = nullptr;
    m_nCOMType = kCOMNone;
    m_nCOMStep = kCOMStepIdle;
}

/// Drops the weapon and the wheel on the spot, without a banner.
void CFort::GoGameFortCOM() {
    if (isLinkOn()) m_pLinkBeam->stopLinkCannon();
    if (m_pFortCOM) {
        m_pFortCOM->abandon();
        removeWeapon();
        wearLevel();
    }
    removeTurntable();
    m_pFortSprite->stopAction(kSlideAction);
    m_bHoldFire = m_bMoving = false;
}

/// The weapon is stopped and shows its banner; the wheel goes at once.
void CFort::initFortCOM() {
    if (isLinkOn()) stopLinkCannon();
    m_nCOMStep = kCOMStepIdle;
    // The lobby pauses the cannon, so the weapon's show would wait for the next level: it ends here, banner and all.
    if (m_pFortCOM) m_pFortCOM->endNow();
    if (m_pFortCOM && m_pFortCOM->check(kCOMStateStopped)) removeWeapon();
    removeTurntable();
    stopAllActions();
    resetFortPos();
    m_pScoreLabel->setVisible(true);
    if (m_nPowerState != kPowerFilling) resetPower();
    m_bHoldFire = false;
}

// The link beam

bool CFort::isLinkOn() const {
    return m_pLinkBeam && m_pLinkBeam->isOn();
}

void CFort::setLinkAngle(float delta) {
    m_pLinkBeam->setLinkAngle(delta);
}

void CFort::stopLinkCannon() {
    m_pLinkBeam->stopLinkCannon();
    m_pFortCOM->stop();
}

// Barrel swaps. The cannon cannot fire from the start of a slide out to the end of the slide in.

void CFort::animateFortOut(bool quiet) {
    m_bHoldFire = m_bMoving = true;
    moveBarrel(sequence(moveTo(kSwapSeconds, kBarrelSunk), call([this, quiet] {
                            if (!quiet) callFuncFortOut();
                            if (m_eSubFortType == kSubFortSecond) callDoubleGunOut();
                        })));
}

void CFort::callFuncFortOut() {
    if (m_nCOMStep == kCOMStepStarting) m_pFortCOM->start();
}

/// Out of sight, the second cannon holds its fire only for the main cannon's weapon. When the double gun is
/// switched off, the main cannon comes back alone.
void CFort::callDoubleGunOut() {
    m_bHoldFire = mainFort().m_pFortCOM != nullptr;
    if (!mainFort().m_pFortCOM) mainFort().animateFortIn(false);
}

void CFort::animateFortIn(bool quiet) {
    m_bHoldFire = m_bMoving = true;
    const Action takePlace = call([this] {
        stopAllActions();
        setPosition(seatPosition());
        setVisible(true);
        m_pFortSprite->setRotation(0);
        m_eLockPlace = kLockBack;
        fitToSeat();
    });
    const Action arrive = call([this, quiet] {
        m_bHoldFire = m_bMoving = false;
        if (!quiet) callFuncFortIn();
    });
    // The twin barrels first wait for each other out of sight.
    const float sinkSeconds = seatData().m_bDoubleGun ? kSwapSeconds : 0;
    moveBarrel(sequence(moveTo(sinkSeconds, kBarrelSunk), takePlace, moveTo(kSwapSeconds, kBarrelRest), arrive));
}

void CFort::callFuncFortIn() {
    if (m_nCOMStep == kCOMStepEnding) removeWeapon();
}
