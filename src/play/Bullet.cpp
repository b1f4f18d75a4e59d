#include "play/Bullet.h"

#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "hud/UIManager.h"
#include "play/Fish.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/FortComponent.h"
#include "play/PlayHelpers.h"

using namespace engine;

namespace {

constexpr Vec2 kParkingSpot{9999, 9999};
constexpr float kPointsPerSpeedUnit = 70;
constexpr int kRicochets = 3;
constexpr int kSplitOnFish = 2;

constexpr Vec2 kBounceMargin{15, 5};
constexpr float kExitMargin = 50;
constexpr float kBigNetShortOfHeight = 250;

constexpr int kNetBoundingRadius = 140;
constexpr float kNetOpeningSeconds = 0.15f;
constexpr float kNetOpenSeconds = 0.65f;
constexpr float kBeamFadeSeconds = 0.5f;

/// The edge bounces after which a net opens where it is.
int bounceLimit(enBulletType type) {
    switch (type) {
        case kBulletNet: return 3;
        case kBulletRocket: return 4;
        case kBulletShell: return 1;
        default: return 1000;
    }
}

bool leavesScreen(enBulletType type) {
    return type == kBulletLaser || type == kBulletSplit || type == kBulletHarpoon;
}

bool pierces(enBulletType type) {
    return leavesScreen(type) || type == kBulletTrident;
}

bool isWeaponsOnlyShot(enBulletType type) {
    return type == kBulletCannonBeam || type == kBulletChainNet || type == kBulletBigNet;
}

int netRadius(enBulletType type) {
    return pierces(type) ? 40 : type == kBulletHoming ? 120 : 100;
}

/// `angle` brought into [low, low + period].
float wrapped(float angle, float low, float period) {
    while (angle < low) angle += period;
    while (angle > low + period) angle -= period;
    return angle;
}

/// The heading of a bullet after it has glanced off the line along which a fish lies.
float glanceOff(float heading, float fishHeading) {
    const float fish = wrapped(90 - fishHeading, 0, 180);
    const float bullet = wrapped(90 - heading, 0, 360);
    const float mirrored = 2 * fish - bullet;
    const bool folds = fish > 90 && bullet > 90 && (bullet <= 180 || bullet > 270);
    return 90 - wrapped(folds ? std::abs(180 - mirrored) : mirrored, -180, 360);
}

}  // namespace

CBullet::CBullet() {
    setVisible(false);
    setPosition(kParkingSpot);
}

void CBullet::init(enBulletType type, enFortType fortType, float size, enPlayerID seat, CFort* fort, bool linkEnd,
                   enBullSourcse source, int value) {
    stopAllActions();
    removeLianSuo();
    m_vecNetFish.clear();
    m_vecPierced.clear();

    m_eBulletType = type;
    m_eFortType = fortType;
    m_fSize = size;
    m_ePlayerID = seat;
    m_pFort = fort;
    m_bLinkEnd = linkEnd;
    m_eSource = source;
    m_nValue = source == kSourceFort ? fort->m_stFortInfo.score : value;
    m_bOwnSeat = fort->m_nPlayerID == seat;
    m_nBossHitLeft = 1;
    m_nBounce = 0;
    m_fHoldTime = 0;
    m_nRicochet = kRicochets;
    m_nSplitLeft = kSplitOnFish;
    m_pLastFish = nullptr;

    setVisible(true);
    setColor(kWhite);
    if (type == kBulletLinkSegment) {
        initLink();
    } else {
        initBullet();
    }
    m_vecColCircle = m_vecLocalCircle;
    scheduleUpdate();
}

void CBullet::bulletMove(float speed, float angle) {
    m_fSpeed = kPointsPerSpeedUnit * speed * Convertor::m_fScale;
    m_ptLastPos = position();
    m_nMoveState = kBulletStateFlying;
    setHeading(angle);

    if (m_eBulletType == kBulletCannonBeam) {
        callFuncOpenNets();
        run(sequence(fadeOut(kBeamFadeSeconds), call([this] { callFuncActionOver(); })));
    }
    if (m_eBulletType != kBulletLinkSegment) return;
    if (m_bLinkEnd) {
        showLinkEnd();
    } else {
        m_nMoveState = kBulletStateNetOpen;
        m_fLinkTick = 0;
        run(forever(animate("Bullet_LinkCannon")));
    }
}

void CBullet::setHeading(float angle) {
    if (angle != m_fColAngle || m_ptDir == Vec2{}) m_ptDir = headingVector(angle);
    m_fColAngle = angle;
    setRotation(angle);
}

void CBullet::update(float dt) {
    if (m_eBulletType == kBulletLinkSegment) return updateLink(dt);
    if (m_nMoveState != kBulletStateFlying) return;

    m_fHoldTime = std::max(m_fHoldTime - dt, 0.f);
    if (m_eBulletType != kBulletBigNet && m_fHoldTime == 0) {
        updateCircle();
        CFishManager::getSingletonPtr()->collisionWithBulletBefore(this);
    }
    if (m_nMoveState == kBulletStateFlying) updateMoveLogic(dt);
}

void CBullet::updateLink(float dt) {
    if (m_bLinkEnd) {
        m_pLinkHead->setPosition(position());
        m_pLinkTail->setPosition(position());
        return;
    }
    m_fLinkTick -= dt;
    if (m_fLinkTick > 0) return;
    m_fLinkTick = static_cast<float>(SmallTools::RandomRange(80, 150)) / 1000;
    updateCircle();
    CFishManager::getSingletonPtr()->collisionWithBulletAfter(this);
}

// Flight

void CBullet::updateMoveLogic(float dt) {
    if (m_nBounce >= bounceLimit(m_eBulletType)) return bulletMoveWithCollision(nullptr);

    setPosition(position() + m_ptDir * (m_fSpeed * dt));
    const Size window = Convertor::m_curSize;
    if (leavesScreen(m_eBulletType)) {
        const Rect range{-kExitMargin, -kExitMargin, window.width + 2 * kExitMargin, window.height + 2 * kExitMargin};
        if (!range.contains(position())) callFuncActionOver();
    } else if (m_eBulletType == kBulletBigNet) {
        const Vec2 seat = CUIManager::getSingletonPtr()->getCallOrFortPoint(kPointSeat, m_ePlayerID);
        const float reach = window.height - kBigNetShortOfHeight * Convertor::m_fEqualRatio;
        if (distance(position(), seat) > reach) bulletMoveWithCollision(nullptr);
    } else {
        bounceOffEdges();
    }
}

void CBullet::bounceOffEdges() {
    const Size window = Convertor::m_curSize;
    const Vec2 inside{std::clamp(x(), kBounceMargin.x, window.width - kBounceMargin.x),
                      std::clamp(y(), kBounceMargin.y, window.height - kBounceMargin.y)};
    const auto bounce = [this](float heading) {
        setHeading(heading);
        m_pLastFish = nullptr;
        ++m_nBounce;
    };
    if (inside.x != x()) bounce(-m_fColAngle);
    if (inside.y != y()) bounce(m_fColAngle > 0 ? 180 - m_fColAngle : -(180 + m_fColAngle));
    setPosition(inside);
}

// Contact

void CBullet::bulletMoveWithCollision(CFish* fish) {
    if (m_eBulletType == kBulletBigNet) return openBigNet();
    if (!fish && (m_eBulletType == kBulletChainNet || pierces(m_eBulletType))) return callFuncActionOver();
    if (!fish) return openNet();

    switch (m_eBulletType) {
        case kBulletRicochet: return ricochet(*fish);
        case kBulletLaser:
        case kBulletTrident:
        case kBulletHarpoon: return callFuncOpenNets();
        case kBulletSplit: return split(*fish);
        case kBulletChainNet: return startLianSuo(*fish);
        case kBulletLinkSegment: return;
        case kBulletLightning: CFishManager::getSingletonPtr()->net09CatchFish(fish, this); [[fallthrough]];
        default: return openNet();
    }
}

void CBullet::ricochet(CFish& fish) {
    if (&fish == m_pLastFish) return;
    if (m_nRicochet == 0) return openNet();
    --m_nRicochet;
    m_pLastFish = &fish;
    fish.playBeAttackEff(kHitPlain);
    setHeading(glanceOff(m_fColAngle, fish.m_fColAngle));
}

void CBullet::split(CFish& fish) {
    callFuncOpenNets();
    if (&fish == std::exchange(m_pLastFish, &fish) || --m_nSplitLeft != 0) return;

    m_nMoveState = kBulletStateNetOpening;
    runBulletActions();
    run(sequence(delay(0.6f), call([this] { callFuncActionOver(); })));
    m_pFort->BulletSpreadOut(position(), m_fColAngle);
}

void CBullet::openNet() {
    m_nMoveState = kBulletStateNetOpening;
    runBulletActions();
    run(sequence(delay(kNetOpeningSeconds), call([this] { callFuncOpenNets(); }), delay(kNetOpenSeconds),
                 call([this] { callFuncActionOver(); })));
}

void CBullet::openBigNet() {
    m_nMoveState = kBulletStateNetOpening;
    stopAllActions();
    setFrame("Bullet_Net_OpenLv05_001.png");
    setScale(4 * Convertor::m_fEqualRatio);
    run(sequence(animate("Bullet_NetOpenLv20"), delay(2), fadeOut(1), delay(2),
                 call([this] { callFuncActionOver(); })));
    m_pFort->LevelUpBullet2(position());
}

/// The net takes effect. That of a piercing bullet is small, and the bullet flies on.
void CBullet::callFuncOpenNets() {
    m_nMoveState = pierces(m_eBulletType) ? kBulletStateFlying : kBulletStateNetOpen;
    if (m_eBulletType != kBulletCannonBeam) {  // a beam is its own net
        m_vecLocalCircle.assign(1, {{}, static_cast<int>(static_cast<float>(netRadius(m_eBulletType)) * m_fSize)});
        m_vecColCircle = m_vecLocalCircle;
        m_nColRadius = static_cast<int>(kNetBoundingRadius * m_fSize);
    }

    if (m_ePlayerID == kSeatPlayer && CGlobal::getSingleton().voicesFree()) {
        if (m_eBulletType == kBulletRicochet) playSound(kSoundNetType2);
        if (m_eBulletType == kBulletHoming) playSound(kSoundNetType9);
    }
    updateCircle();
    CFishManager::getSingletonPtr()->collisionWithBulletAfter(this);
}

void CBullet::callFuncActionOver() {
    const bool endsWeapon = isInUse() && isWeaponsOnlyShot(m_eBulletType);
    stopAllActions();
    unscheduleUpdate();
    removeLianSuo();
    RemoveLinkCannonEffect();
    m_nMoveState = kBulletStateParked;
    setPosition(kParkingSpot);
    setVisible(false);

    if (endsWeapon && m_pFort->m_pFortCOM && m_pFort->m_stFortInfo.type == m_eFortType) m_pFort->m_pFortCOM->stop();
}
