// The player's submarine: a fish that crosses the screen twice and fires bullets of its own.

#include "play/Bullet.h"
#include "play/Fish.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

constexpr int kBulletCount = 30;
constexpr int kBulletZ = -50;
constexpr int kPassesPerTrip = 2;
constexpr float kSubGunMax = 215;
constexpr float kSubGunStep = 10;

/// By bullet type.
constexpr enSoundId kShotSounds[] = {kSoundShot,      kSoundShotType1, kSoundShotType2, kSoundShotType3,
                                     kSoundShotType4, kSoundShotType5, kSoundShotType6, kSoundShotType7,
                                     kSoundShotType8, kSoundShot};

const stSubmarineInfo& currentSubmarine() {
    const CDataMgr& data = CDataMgr::instance();
    return clampedAt(data.m_stSubmarineInfo, data.m_nSubIndex);
}

}  // namespace

// Each call adds another 30 bullets, so one call per submarine is enough. addBullet takes them in
// turn and does nothing while there are none.
void CFish::createSubBullets() {
    for (int i = 0; i < kBulletCount; ++i) {
        m_vecSubBullet.emplace_back(add(global().m_pNetBatch, make<CBullet>()).z(kBulletZ).get());
    }
}

// Changes the look to the current submarine's animation and sets the scale afresh from sprScale,
// so repeated calls don't add up.
void CFish::setReplaceSubmarine() {
    m_stFishInfo.moveAction = currentSubmarine().strAnimName;
    setScale(m_stFishInfo.sprScale * 1.7f * fitRatio());
}

void CFish::startSubmarinePass() {
    CDataMgr& data = CDataMgr::instance();
    // While the submarine isn't sent, the fish stays idle. Only then is a newly chosen type taken
    // over, so it can't change in the middle of a trip; -1 means no choice.
    if (!currentSubmarine().bInUse || !data.m_bSubSend) {
        m_nState = kFishIdle;
        if (const int chosen = CDataMgr::player().nSubmairType.value(); chosen != -1) data.m_nSubIndex = chosen;
        return;
    }
    m_fSubFireTime = currentSubmarine().fFireGap;
    ++data.m_nSubTripNum;
    runPass(0, moveTo(currentSubmarine().fPathTime, m_stPathInfo.end), m_stFishInfo.speed);
}

void CFish::updateSubmarine(float dt) {
    // Off screen the timer stands still too, so no shots pile up before the submarine appears.
    if (!isOnScreen()) return;
    m_fSubFireTime -= dt;
    if (m_fSubFireTime > 0) return;
    m_fSubFireTime = currentSubmarine().fFireGap;
    addBullet();
}

void CFish::addBullet() {
    if (m_vecSubBullet.empty()) return;
    const float angle = rotation() + m_fSubGunAngle;
    // The gun sweeps back and forth in steps of 10, and this shot still uses the angle from before
    // the step. At 210 it fires and moves to 220; the shot at 220 passes the limit of 215, turns
    // the step round and leaves 210 for the next.
    if (m_fSubGunAngle >= kSubGunMax) m_fSubGunStep = -kSubGunStep;
    if (m_fSubGunAngle <= kSubGunMin) m_fSubGunStep = kSubGunStep;
    m_fSubGunAngle += m_fSubGunStep;

    const stSubmarineInfo& submarine = currentSubmarine();
    CFort& fort = fortOf(kSeatPlayer);
    CBullet* bullet = m_vecSubBullet[m_nSubBulletIndex];
    // Wraps round, so the bullet fired longest ago is the next to be used.
    m_nSubBulletIndex = (m_nSubBulletIndex + 1) % m_vecSubBullet.size();
    bullet->setVisible(true);
    bullet->init(static_cast<enBulletType>(submarine.nBulletType), kFortLevelMin, fort.m_stFortInfo.bulletsize,
                 kSeatPlayer, &fort, false, kSourceSubmarine, submarine.nFortMagn);
    // On the second pass the muzzle lies on the other side of the fish's centre.
    const Vec2 bow{CDataMgr::instance().m_nSubTripNum == kPassesPerTrip ? -100 : 100, -30};
    bullet->setPosition(position() + bow * fitRatio() + headingVector(angle) * (50 * coverScale()));
    bullet->bulletMove(submarine.fBulletSpeed, angle);
    if (global().voicesFree()) playSound(clampedAt(kShotSounds, submarine.nBulletType));
}

// Ends the bullets still in use and returns the gun to the start of its sweep. The bullets stay in
// the list for the next pass.
void CFish::removeBullet() {
    for (CBullet* bullet : m_vecSubBullet) {
        if (bullet->isInUse()) bullet->callFuncActionOver();
    }
    m_fSubGunAngle = kSubGunMin;
}

void CFish::endSubmarinePass() {
    m_fSubGunAngle = kSubGunMin;
    CDataMgr& data = CDataMgr::instance();
    // After the first pass the trip goes on, so its number and its collected pay must survive
    // until the second has ended.
    if (data.m_nSubTripNum < kPassesPerTrip) return;
    data.m_nSubTripNum = 0;
    data.m_bSubSend = false;
    // Hands over the sum that runNumberEffect collected during both passes and sets it to 0, so
    // the next trip starts from nothing.
    fortOf(kSeatPlayer).showGetMoneyUI(std::exchange(data.m_nSubTripPay, 0), kShowMoneySubPayout, true, 3.5f, false);
    if (CDataMgr::player().nSubEnergyNum == 0) hud().setSubBtnStatus(true, false);
}
