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
constexpr float kSplitDistance = 20;
constexpr float kRecoil = 10;

/// How far from the pivot a bullet leaves the barrel; the player's nets all start at the plain muzzle.
struct stMuzzle {
    enBulletType type;
    float distance;
};
constexpr stMuzzle kWeaponMuzzles[] = {
    {kBulletCannonBeam, 467},         {kBulletHarpoon, kMuzzleDistance}, {kBulletChainNet, 150},
    {kBulletBigNet, kMuzzleDistance}, {kBulletShell, kMuzzleDistance},
};

/// The barrel kicks back along its own axis. With a = barrel rotation + base angle, the offset from the rest point is
/// recoil x (sinX sin a + cosX cos a, sinY sin a + cosY cos a).
struct stRecoil {
    float sinX, cosX, sinY, cosY;
};
constexpr stRecoil kRecoilBottom{-1, 0, 0, -1};  // seat 0, side cannon 2
constexpr stRecoil kRecoilTop{1, 0, 0, 1};       // side cannon 4
constexpr stRecoil kRecoilLeft{0, 1, -1, 0};     // seat 1, side cannon 3
constexpr stRecoil kRecoilRight{0, -1, 1, 0};    // seat 2, side cannon 5
constexpr stRecoil kSeatRecoils[] = {kRecoilBottom, kRecoilLeft, kRecoilRight};
constexpr stRecoil kSideRecoils[] = {kRecoilBottom, kRecoilLeft, kRecoilTop, kRecoilRight};

/// Where a shot starts, seen from a main or second cannon's position, before the muzzle distance.
constexpr Vec2 kSeatSetbacks[] = {{0, -kPivotSetback}, {-kPivotSetback, 0}, {kPivotSetback, 0}};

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

/// A stored type that no net answers to, as a damaged save may hold, fires the plain net.
enBulletType chosenBullet(const stPlayerData& seat) {
    return isChoosableBullet(seat.CurBulletType) ? enBulletType{seat.CurBulletType} : kBulletNet;
}

float muzzleDistance(enBulletType type) {
    if (isChoosableBullet(type)) return kMuzzleDistance;
    const auto* row = std::ranges::find(kWeaponMuzzles, type, &stMuzzle::type);
    return row == std::end(kWeaponMuzzles) ? 0 : row->distance;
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
    if ((m_pFortCOM && !m_pFortCOM->m_bCanFire) || (m_pTurntable && !m_pTurntable->m_bCanFire)) return;
    if (m_nPowerState == kPowerFull) startPowerDrain();
    // Before the weapon hears of the shot: a one-shot weapon would lose its only shot to a held cannon.
    if (m_bHoldFire) return;
    if (m_pFortCOM) {
        m_pFortCOM->m_bStarted = true;
        m_pFortCOM->onShot();
    }

    if (!addBullet()) {
        if (m_nPlayerID == kSeatPlayer) playSound(kSoundEmptyFort);
        return;
    }

    if (m_stFortInfo.type != kFortCannon && m_stFortInfo.type != kFortLinkCannon) {
        const Vec2 kick = recoilOffset() * (kRecoil * Convertor::m_fScale);
        moveBarrel(sequence(moveTo(kRecoilSeconds, kBarrelRest + kick), moveTo(kRecoilSeconds, kBarrelRest)));
    }
    if (m_nCOMType == kCOMNone && seatData().CurBulletType == kBulletHoming) fortFire();
    if (m_nCOMType == kCOMLinkCannon) m_bHoldFire = true;
    playShotSound();
}

/// The unit offset of the barrel's kick, in the cannon's own frame.
Vec2 CFort::recoilOffset() const {
    const stRecoil& row = isSideFort() ? kSideRecoils[m_eSubFortType - kSubFortSide0] : kSeatRecoils[m_nPlayerID];
    const float a = toRadians(m_pFortSprite->rotation() + m_fAngleOffset);
    return {row.sinX * std::sin(a) + row.cosX * std::cos(a), row.sinY * std::sin(a) + row.cosY * std::cos(a)};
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

    CBullet* const next = takeBullet();
    if (!next) return false;
    CBullet& bullet = *next;
    const enBulletType type = nextBulletType();
    bullet.init(type, enFortType{m_stFortInfo.type}, m_stFortInfo.bulletsize, m_nPlayerID, this, false, kSourceFort, 1);
    setBulletPoint(bullet);

    const Vec2 setback = isSideFort() ? Vec2{} : kSeatSetbacks[m_nPlayerID] * Convertor::m_fEqualRatio;
    const float muzzle = muzzleDistance(type) * Convertor::m_fScale;
    bullet.setPosition(position() + setback + headingVector(heading()) * muzzle);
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

/// The pool goes round: a bullet that still flies when its turn comes is fired anew. None once the pool is given back.
CBullet* CFort::takeBullet() {
    if (m_vecBullet.empty()) return nullptr;
    CBullet* bullet = m_vecBullet[m_nBulletIndex];
    m_nBulletIndex = (m_nBulletIndex + 1) % m_vecBullet.size();
    return bullet;
}

void CFort::setBulletPoint(CBullet& bullet) const {
    if (seatData().CurBulletType != kBulletHoming) return;

    const CPlayerManager& seats = CPlayerManager::getSingleton();
    if (m_nPlayerID != kSeatPlayer) {
        const CFishManager* fishes = CFishManager::getSingletonPtr();
        // A homing seat fires at its tracked fish; a net sent to a stale point would fly on for a thousand bounces.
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

void CFort::removeAllBullet() {
    for (CBullet* bullet : m_vecBullet) bullet->removeFromParent();
    m_vecBullet.clear();
    m_nBulletIndex = 0;
}

// Bursts that bullets ask for

/// A free bullet with the speed and the net size of the record `like`.
CBullet* CFort::launchFrom(Vec2 point, float angle, enBulletType type, enFortType fortType, enFortType like) {
    const auto& table = CFileManager::getSingleton().m_mapFortInfo;
    const auto found = table.find(like);
    const stFortInfo record = found == table.end() ? stFortInfo() : found->second;
    CBullet* bullet = takeBullet();
    if (!bullet) return nullptr;
    bullet->init(type, fortType, record.bulletsize, m_nPlayerID, this, false, kSourceFort, 1);
    bullet->setPosition(point);
    bullet->bulletMove(static_cast<float>(record.speed), angle);
    return bullet;
}

void CFort::LevelUpBullet2(Vec2 point) {
    for (int i = 0; i < kBurstBullets; ++i) {
        const float angle = static_cast<float>(i) * kBurstStep;
        const Vec2 start = point + headingVector(angle) * (kMuzzleDistance * Convertor::m_fScale);
        CBullet* bullet = launchFrom(start, angle, kBulletBlackHole, kFortYiWang, kBurstRecord);
        if (!bullet) return;
        bullet->m_fHoldTime = static_cast<float>(SmallTools::RandomRange_double(0.5, 1.5));
    }
}

void CFort::BulletSpreadOut(Vec2 point, float angle) {
    const int catcher = SmallTools::RandomRange(0, 2);
    for (int i = 0; i < 3; ++i) {
        const float branch = angle + static_cast<float>(i - 1) * kSplitAngle;
        const Vec2 start = point + headingVector(branch) * (kSplitDistance * Convertor::m_fScale);
        CBullet* bullet = launchFrom(start, branch, kBulletSplit, enFortType{m_stFortInfo.type}, kSplitRecord);
        if (!bullet) return;
        bullet->setScale(bullet->scale() * 0.7f);
        // Only one of the three catches, and it never splits again; the others just fly.
        bullet->m_fHoldTime = kNeverCatches;
        if (i == catcher) {
            bullet->m_fHoldTime = kSplitCatchDelay;
            bullet->m_nSplitLeft = 0;
        }
    }
}

// Out of coins

void CFort::onOutOfMoney() {
    CUIManager* hud = CUIManager::getSingletonPtr();
    if (m_nPlayerID != kSeatPlayer) {
        // The departure itself empties the seat; marking it empty while a player who still has his coins stays
        // would seat a newcomer on top of him.
        hud->updateNpcFortState(m_nPlayerID);
        return;
    }
    if (!isNoBullet()) return;
    // With the double gun both cannons come here in one frame: the main one speaks for both, once neither has a
    // bullet left that may yet catch something, so that the player is not shown two offers at once.
    if (m_eSubFortType == kSubFortSecond) return;
    if (!isSideFort() && !CPlayerManager::getSingleton().getLeftFort(kSeatPlayer)->isNoBullet()) return;

    seatData().m_bAimLock = false;
    hud->setAutoFire(true);
    hud->refreshMoneyUI();
    CFishManager::getSingletonPtr()->ClearAimFish(kSeatPlayer);
    playSound(kSoundEmptyFort);
    if (isSideFort()) return;

    const CDataMgr& data = CDataMgr::instance();
    if (!data.m_bEduOn && !data.m_bCommentDlgOpen) promptForMoney();
}

void CFort::promptForMoney() {
    stPlayerData& player = seatData();
    const bool asksForComment = gameConfig().isGoodComment && player.m_strSwitchWM == "1";
    if (player.nBuyMoney >= (asksForComment ? 2 : 1)) {
        PopPackShow(true);
        money::increase(player.nBuyMoney);
        return;
    }

    StatiHelper::sendCriticalPathdata(kPathNoMoney01);
    if (asksForComment && player.nBuyMoney == 0) {
        CDataMgr::instance().m_bCommentDlgOpen = true;
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgGoodComment);
        money::increase(player.nBuyMoney);
        return;
    }

    closeActivityPanels();
    if (CGlobal::getSingleton().m_bOnline && !player.bisFirstGoldEgg) {
        CUIManager::getSingletonPtr()->setAutoFire(true);
        player.m_bPlayTouch = false;
        ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachGoldEgg);
        money::increase(player.nBuyMoney);
    } else {
        PopPackShow(true);
        money::increase(player.nBuyMoney, 2);
    }
}
