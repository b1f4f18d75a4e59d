/*
 * Sets up the main, second and side cannons of the seats and passes the level's update, fire, aim
 * and level changes on to them. initPlayer fills the slots seat by seat, and it must have run for
 * all three seats before updatePlayer, which uses each slot unchecked. removePlayer empties the
 * slots again. In the double gun the second cannon is the left barrel and the main cannon the
 * right one, and the player's m_bDoubleGun flag decides whether the second one is updated. The
 * side cannons fire only while the main cannon of the firing seat carries the kCOMWanPao weapon.
 */
#include "play/PlayerManager.h"

#include "foundation/DataMgr.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kFortZ = -10;
// One below kFortZ, so that the second cannon lies behind the main one where they overlap.
constexpr int kSecondFortZ = -11;
constexpr int kSideFortZ = -10;
constexpr enFortType kSideFortLevel{2};
/// From where a side cannon waits to where it fires, in design points; on the screen cut to whole points.
constexpr Vec2 kSideFortTravel[CPlayerManager::kSideFortCount] = {{110, 0}, {130, 20}, {40, -130}, {-130, -20}};
constexpr float kSideFortInSeconds = 1;
constexpr float kSideFortOutSeconds = 0.8f;
constexpr float kTouchHoldOffSeconds = 1;

CFort* addFort(Node* layer, enPlayerID seat, int role, int z) {
    CFort* fort = add(layer, make<CFort>()).z(z);
    fort->init(seat, enSubFortType{role});
    return fort;
}

}  // namespace

CPlayerManager& CPlayerManager::getSingleton() {
    static CPlayerManager manager;
    return manager;
}

void CPlayerManager::initPlayer(Node* layer, enPlayerID seat) {
    m_pMainFort[seat] = addFort(layer, seat, kSubFortMain, kFortZ);
    m_pSecondFort[seat] = addFort(layer, seat, kSubFortSecond, kSecondFortZ);
    m_pSideFort[seat] = addFort(layer, seat, kSubFortSide0 + int{seat}, kSideFortZ);
    // The seats fill one side slot each, by seat number. The fourth slot has no seat of its own,
    // so the right seat takes it as well.
    if (seat == kSeatRight) m_pSideFort.back() = addFort(layer, seat, kSubFortSide3, kSideFortZ);
}

void CPlayerManager::removePlayer() {
    // Only the references are dropped here; the cannons stay children of their layer. The touches
    // go too, so that a finger held down now does not count in the next level.
    m_pMainFort = m_pSecondFort = {};
    m_pSideFort = {};
    m_mapTouch.clear();
}

CFort* CPlayerManager::getPlayer(enPlayerID seat) const {
    return m_pMainFort[seat];
}

CFort* CPlayerManager::getLeftFort(enPlayerID seat) const {
    return m_pSecondFort[seat];
}

CFort* CPlayerManager::getSideFort(int index) const {
    // A negative index becomes a huge one in the cast, so at() throws for it just as for an index
    // past the end.
    return m_pSideFort.at(static_cast<std::size_t>(index));
}

void CPlayerManager::updatePlayer(float dt) {
    for (CFort* fort : m_pSideFort) fort->updateLogic(dt);
    for (const enPlayerID seat : kAllSeats) {
        CFort* main = getPlayer(seat);
        main->updateLogic(dt);
        // The second cannon stands still unless the double gun is on, and also while the main
        // cannon has a turntable.
        if (CDataMgr::seat(seat).m_bDoubleGun && !main->m_pTurntable) getLeftFort(seat)->updateLogic(dt);
    }
    // Counts down until it falls below zero and then rests there; a negative value means that no
    // hold-off is running.
    if (m_fTouchHoldOff >= 0) m_fTouchHoldOff -= dt;
}

void CPlayerManager::resume() {
    for (const enPlayerID seat : kAllSeats) {
        getPlayer(seat)->resume();
        getLeftFort(seat)->resume();
    }
}

void CPlayerManager::changeFort(bool up, enPlayerID seat) {
    getPlayer(seat)->changeFort(up);
    getLeftFort(seat)->changeFort(up);
}

void CPlayerManager::changeToMaxFort(enPlayerID seat) {
    getPlayer(seat)->changeToMaxFort();
    getLeftFort(seat)->changeToMaxFort();
}

// The double gun

void CPlayerManager::startDoubleGun() {
    CFort* main = getPlayer(kSeatPlayer);
    // A running weapon keeps its barrel up: it brings both cannons in when it ends.
    const bool weaponRuns = main->m_pFortCOM != nullptr;
    if (!weaponRuns) main->animateFortOut(false);
    CDataMgr::player().m_bDoubleGun = true;
    if (!weaponRuns) showDoubleGun(true, kSeatPlayer);
}

// The flag stays set until both cannons have been told to leave.
void CPlayerManager::endDoubleGun() {
    showDoubleGun(false, kSeatPlayer);
    CDataMgr::player().m_bDoubleGun = false;
}

void CPlayerManager::showDoubleGun(bool show, enPlayerID seat) {
    CFort* main = getPlayer(seat);
    CFort* second = getLeftFort(seat);
    if (show) {
        // The left barrel takes over the main cannon's level before it appears, so both come in
        // alike.
        second->changeToDirectFort(main->m_nFortLevel);
        main->animateFortIn(true);
        second->animateFortIn(true);
    } else {
        main->animateFortOut(true);
        second->animateFortOut(true);
    }
}

void CPlayerManager::onDoubleFire(enPlayerID seat) {
    getLeftFort(seat)->onFire();
    // While the main cannon's weapon is still starting, only the left barrel fires.
    if (getPlayer(seat)->m_nCOMStep != kCOMStepStarting) getPlayer(seat)->onFire();
}

// Keeps the map of fingers up to date, then works out a target for each barrel. A new touch and a
// moved one are handled alike, since both just store the location under the touch id.
void CPlayerManager::onDoubleTouch(const Touches& touches, bool ended) {
    for (const Touch& touch : touches) {
        if (ended) {
            m_mapTouch.erase(touch.id);
        } else {
            m_mapTouch[touch.id] = touch.location;
        }
    }
    const int count = getDoubleTouchCount();
    // Starts the hold-off when the count drops from two or more to one or none.
    if (count < 2 && m_nLastTouchCount > 1) m_fTouchHoldOff = kTouchHoldOffSeconds;
    if (count == 0) return;
    m_nLastTouchCount = count;

    // The map is ordered by touch id, so the two lowest ids steer the barrels and further fingers
    // have no effect.
    const Vec2 first = m_mapTouch.begin()->second;
    if (count > 1) {
        m_ptLeftTarget = first;
        m_ptRightTarget = std::next(m_mapTouch.begin())->second;
        // The left barrel gets the point further left whichever finger came first, so the barrels
        // do not cross.
        if (m_ptLeftTarget.x > m_ptRightTarget.x) std::swap(m_ptLeftTarget, m_ptRightTarget);
    } else if (m_fTouchHoldOff >= 0 && CSceneManager::getSingletonPtr()->m_bAutoFire) {
        // Two fingers rarely lift together: the barrel of the lifted one keeps its aim.
        (first.x < Convertor::m_tCenterPt.x ? m_ptLeftTarget : m_ptRightTarget) = first;
    } else {
        // A single finger outside the hold-off, or without auto fire, brings both barrels onto one
        // point.
        m_ptLeftTarget = m_ptRightTarget = first;
    }
    getLeftFort(kSeatPlayer)->aimAt(m_ptLeftTarget);
    getPlayer(kSeatPlayer)->aimAt(m_ptRightTarget);
}

void CPlayerManager::onDoubleTouchPoint(Vec2 point, enPlayerID seat) {
    getLeftFort(seat)->aimAt(point);
    getPlayer(seat)->aimAt(point);
}

// The side cannons

void CPlayerManager::showSubFort(bool show) {
    for (int i = 0; i < kSideFortCount; ++i) {
        CFort* fort = getSideFort(i);
        if (!fort) continue;
        const Vec2 scaled = kSideFortTravel[i] * Convertor::m_fEqualRatio;
        // Both directions cut the travel in the same way, so the way out undoes the way in: at a
        // ratio of 0.75, {130, 20} becomes {97, 15} and later {-97, -15}. The moves are relative,
        // so show and hide must alternate, or the cannons drift from their places.
        const Vec2 travel{std::trunc(scaled.x), std::trunc(scaled.y)};
        if (show) {
            fort->changeToDirectFort(kSideFortLevel);
            fort->setVisible(true);
            fort->run(moveBy(kSideFortInSeconds, travel));
        } else {
            fort->run(moveBy(kSideFortOutSeconds, -travel));
        }
    }
}

void CPlayerManager::setWanPaoRotation(Vec2 point) {
    for (CFort* fort : m_pSideFort) fort->aimAt(point);
}

void CPlayerManager::wanpaoOnFire(enPlayerID seat) {
    const CFort* main = getPlayer(seat);
    if (!main || main->m_nCOMType != kCOMWanPao) return;
    for (CFort* fort : m_pSideFort) {
        if (fort) fort->onFire();
    }
}
