// The cannon's shots: when it may fire, what a shot costs, and what happens when the coins run out.

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"
#include "play/Bullet.h"
#include "play/Fish.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/FortComponent.h"
#include "play/FortRules.h"
#include "play/LinkBeam.h"
#include "play/NpcData.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/ProbabilityManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

// In design points.
constexpr float kPivotSetback = 30;
constexpr float kMuzzleDistance = 89;
constexpr float kChainMuzzleDistance = 150;
constexpr float kBeamMuzzleDistance = 467;
constexpr float kSplitDistance = 20;
constexpr float kRecoil = 10;

constexpr float kRecoilSeconds = 0.05f;
constexpr float kHarpoonSpeedFactor = 1.5f;

constexpr int kBurstBullets = 50;
constexpr float kBurstStep = 360.f / (kBurstBullets + 1);
constexpr enFortType kBurstRecord{3};

constexpr float kSplitAngle = 60;
constexpr enFortType kSplitRecord{10};
constexpr float kSplitCatchDelay = 0.35f;
constexpr float kNeverCatches = 100000;

constexpr enSoundId kShotSounds[kChoosableBulletCount] = {
    kSoundShot,      kSoundShotType1, kSoundShotType2, kSoundShotType3, kSoundShotType4,
    kSoundShotType5, kSoundShotType6, kSoundShotType7, kSoundShotType8, kSoundShotType9,
};

enBulletType chosenBullet(const stPlayerData& seat) {
    return isChoosableBullet(seat.CurBulletType) ? enBulletType{seat.CurBulletType} : kBulletNet;
}

float muzzleDistance(enBulletType type) {
    switch (type) {
        case kBulletChainNet: return kChainMuzzleDistance;
        case kBulletCannonBeam: return kBeamMuzzleDistance;
        default: return kMuzzleDistance;
    }
}

void closeActivityPanels() {
    CUIManager* hud = CUIManager::getSingletonPtr();
    if (hud->m_pTowerTask->m_bShow) hud->m_pTowerTask->setTowerTaskShow(false);
    if (hud->m_pSubmarineUI->m_bShow) hud->m_pSubmarineUI->setSubmarineUIShow(false);
    const CGlobal& global = CGlobal::getSingleton();
    if (global.m_bTurntableOpen) ClassicalMode::getSingletonPtr()->m_pActCorona->closeInputBox();
    if (global.m_bGoldEggOpen) ClassicalMode::getSingletonPtr()->m_pSmashGoldEgg->closeSmashGoldEgg();
}

}  // namespace

void CFort::onFire() {
    if (m_bPause || m_bMoving || !CUIManager::getSingletonPtr()->m_bNpcOn) return;

    MoneyMaxFortCut();
    if (!canPay()) {
        onOutOfMoney();
        return;
    }

    if (!std::exchange(m_bReady, false)) return;
    if (CFishManager::getSingletonPtr()->m_bRecovering) return;
    if (m_pTurntable || (m_pFortCOM && !m_pFortCOM->m_bCanFire)) return;
    if (m_nPowerState == Power::kFull) startPowerDrain();
    if (m_bHoldFire) return;
    if (m_pFortCOM) m_pFortCOM->onShot();

    if (!addBullet()) {
        if (m_nPlayerID == kSeatPlayer) playSound(kSoundEmptyFort);
        return;
    }

    if (m_nCOMType == kCOMLinkCannon) {
        m_bHoldFire = true;
    } else if (m_stFortInfo.type != kFortCannon) {
        const Vec2 kick = headingVector(m_pFortSprite->rotation()) * (kRecoil * Convertor::m_fScale);
        moveBarrel(sequence(moveTo(kRecoilSeconds, kBarrelRest - kick), moveTo(kRecoilSeconds, kBarrelRest)));
    }
    if (m_nCOMType == kCOMNone && seatData().CurBulletType == kBulletHoming) fortFire();
    playShotSound();
}

/// While the player runs one of the wheel's weapons other than double time, no cannon is asked for its coins.
bool CFort::canPay() const {
    const enFortCOMType playersMode = CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->m_nCOMType;
    if (playersMode >= kCOMLinkCannon && playersMode != kCOMDoubleTime) return true;
    return CDataMgr::instance().getPlayerCurMoney(m_nPlayerID) >= std::max(m_stFortInfo.score, 1);
}

void CFort::playShotSound() const {
    switch (m_nCOMType) {
        case kCOMLinkCannon: return CSoundManager::getSingleton().playEffect(kSoundLinkBeam, true);
        case kCOMYeCha: return playSound(kSoundShotType5);
        case kCOMLianSuo: return playSound(kSoundChainShot);
        case kCOMWanPao: return playSound(kSoundCannonFieldShot);
        case kCOMYiWang: return playSound(kSoundBigNetShot);
        default: break;
    }
    if (m_nPlayerID == kSeatPlayer && m_eSubFortType != kSubFortSecond && CGlobal::getSingleton().voicesFree()) {
        playSound(kShotSounds[chosenBullet(seatData())]);
    }
}

void CFort::fortFire() {
    if (m_nPlayerID != kSeatPlayer || isSideFort()) return;
    addSprite(m_pFortSprite, "BulletFire_001.png")
        .anchor(0.5f, 0)
        .atFraction(0.5f, 0.7f)
        .scale(0.5f)
        .run(animate("BulletFire"))
        .run(sequence(delay(0.3f), removeSelf()));
}

// One shot

bool CFort::addBullet() {
    const enFortCOMType seatMode = mainFort().m_nCOMType;
    if (seatMode == kCOMNone && CDataMgr::instance().getPlayerCurMoney(m_nPlayerID) < 1) return false;

    if (seatMode != kCOMWanPao) payForShot();
    if (m_nPlayerID == kSeatPlayer) mainFort().setPowerBarRate(powerPerShot(m_stFortInfo.type));
    if (m_nCOMType == kCOMLinkCannon) {
        m_pLinkBeam->addLinkCannon2();
        return true;
    }

    const enBulletType type = nextBulletType();
    CBullet& bullet = takeBullet();
    bullet.init(type, enFortType{m_stFortInfo.type}, m_stFortInfo.bulletsize, m_nPlayerID, this, false, kSourceFort, 1);
    setBulletPoint(bullet);

    const float setback = isSideFort() ? 0 : kPivotSetback * Convertor::m_fEqualRatio;
    const float muzzle = muzzleDistance(type) * Convertor::m_fScale;
    bullet.setPosition(position() - headingVector(rotation()) * setback + headingVector(heading()) * muzzle);
    const auto speed = static_cast<float>(m_stFortInfo.speed);
    bullet.bulletMove(m_nCOMType == kCOMYeCha ? std::trunc(speed * kHarpoonSpeedFactor) : speed, heading());

    if (m_nPlayerID == kSeatPlayer && isChoosableBullet(type)) {
        money::increase(seatData().exp, expPerShot(m_stFortInfo.type));
    }
    return true;
}

void CFort::payForShot() {
    const int cost = m_stFortInfo.score;
    CDataMgr::instance().setPlayerAddMoney(m_nPlayerID, -cost);
    CProbabilityManager::instance().AddFireAndCatchScore(m_nPlayerID, cost, true);
    if (m_nPlayerID == kSeatPlayer) taxShot(cost, m_stFortInfo.taxrate);
}

enBulletType CFort::nextBulletType() const {
    if (isSideFort() || m_nCOMType == kCOMWanPao) return kBulletShell;
    if (mainFort().m_nCOMType == kCOMNone || m_nCOMType == kCOMDoubleTime) return chosenBullet(seatData());
    return enBulletType{m_stFortInfo.bullettype};
}

/// The pool goes round: a bullet that still flies when its turn comes is fired anew.
CBullet& CFort::takeBullet() {
    CBullet& bullet = *m_vecBullet[m_nBulletIndex];
    m_nBulletIndex = (m_nBulletIndex + 1) % m_vecBullet.size();
    return bullet;
}

void CFort::setBulletPoint(CBullet& bullet) const {
    if (seatData().CurBulletType != kBulletHoming) return;

    const CPlayerManager& seats = CPlayerManager::getSingleton();
    if (m_nPlayerID != kSeatPlayer) {
        const CFishManager* fishes = CFishManager::getSingletonPtr();
        const CFish* tracked = fishes->m_pTrackFish[m_nPlayerID];
        if (const CFish* fish = tracked ? tracked : fishes->m_pAimFish[m_nPlayerID])
            bullet.m_ptTarget = fish->position();
    } else if (seats.getDoubleTouchCount() < 2) {
        bullet.m_ptTarget = CSceneManager::getSingletonPtr()->m_ptTouch;
    } else {
        bullet.m_ptTarget = m_eSubFortType == kSubFortSecond ? seats.m_ptLeftTarget : seats.m_ptRightTarget;
    }
}

bool CFort::isNoBullet() const {
    return std::ranges::none_of(m_vecBullet, [](const CBullet* bullet) { return bullet->isInUse(); });
}

void CFort::removeBullet() {
    for (CBullet* bullet : m_vecBullet) {
        if (bullet->isInUse()) bullet->callFuncActionOver();
    }
}

// Bursts that bullets ask for

/// A free bullet with the speed and the net size of the record `like`.
CBullet& CFort::launchFrom(Vec2 point, float angle, enBulletType type, enFortType fortType, enFortType like) {
    const stFortInfo& record = CFileManager::getSingleton().m_mapFortInfo[like];
    CBullet& bullet = takeBullet();
    bullet.init(type, fortType, record.bulletsize, m_nPlayerID, this, false, kSourceFort, 1);
    bullet.setPosition(point);
    bullet.bulletMove(static_cast<float>(record.speed), angle);
    return bullet;
}

void CFort::LevelUpBullet2(Vec2 point) {
    for (int i = 0; i < kBurstBullets; ++i) {
        const float angle = static_cast<float>(i) * kBurstStep;
        const Vec2 start = point + headingVector(angle) * (kMuzzleDistance * Convertor::m_fScale);
        CBullet& bullet = launchFrom(start, angle, kBulletBlackHole, kFortYiWang, kBurstRecord);
        bullet.m_fHoldTime = static_cast<float>(SmallTools::RandomRange_double(0.5, 1.5));
    }
}

void CFort::BulletSpreadOut(Vec2 point, float angle) {
    const int catcher = SmallTools::RandomRange(0, 2);
    for (int i = 0; i < 3; ++i) {
        const float branch = angle + static_cast<float>(i - 1) * kSplitAngle;
        const Vec2 start = point + headingVector(branch) * (kSplitDistance * Convertor::m_fScale);
        CBullet& bullet = launchFrom(start, branch, kBulletSplit, enFortType{m_stFortInfo.type}, kSplitRecord);
        bullet.setScale(bullet.scale() * 0.7f);
        bullet.m_nSplitLeft = 0;
        bullet.m_fHoldTime = i == catcher ? kSplitCatchDelay : kNeverCatches;
    }
}

// Out of coins

void CFort::onOutOfMoney() {
    CUIManager* hud = CUIManager::getSingletonPtr();
    if (m_nPlayerID != kSeatPlayer) {
        if (seatData().m_nNpcState == kNpcSeated) hud->updateNpcFortState(m_nPlayerID);
        return;
    }
    // The main cannon speaks for both twins, once no bullet is left that may yet catch something.
    if (m_eSubFortType == kSubFortSecond || !isNoBullet()) return;
    if (!CPlayerManager::getSingleton().getLeftFort(kSeatPlayer)->isNoBullet()) return;

    hud->setAutoFire(true);
    hud->refreshMoneyUI();
    CFishManager::getSingletonPtr()->ClearAimFish(kSeatPlayer);
    playSound(kSoundEmptyFort);

    const CDataMgr& data = CDataMgr::instance();
    if (!isSideFort() && !data.m_bEduOn && !data.m_bCommentDlgOpen) promptForMoney();
}

void CFort::promptForMoney() {
    stPlayerData& player = seatData();
    const bool asksForComment = gameConfig().isGoodComment && player.m_strSwitchWM == "1";
    const int timesBefore = player.nBuyMoney;
    money::increase(player.nBuyMoney);
    if (timesBefore >= (asksForComment ? 2 : 1)) {
        PopPackShow(true);
        return;
    }

    StatiHelper::sendCriticalPathdata(kPathNoMoney01);
    if (asksForComment && timesBefore == 0) {
        CDataMgr::instance().m_bCommentDlgOpen = true;
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgGoodComment);
        return;
    }

    closeActivityPanels();
    if (CGlobal::getSingleton().m_bOnline && !player.bisFirstGoldEgg) {
        player.m_bPlayTouch = false;
        ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachGoldEgg);
    } else {
        PopPackShow(true);
        money::increase(player.nBuyMoney);
    }
}
