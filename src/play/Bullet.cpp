/*
 * Carries a bullet from firing to parking. init() prepares a reused object for one shot,
 * bulletMove() gives it speed and heading, and update() then tests it against the fish and moves
 * it. bulletMoveWithCollision() picks the reaction of each type to a fish or to the end of the
 * flight. callFuncOpenNets() lets the net take effect through CFishManager, and
 * callFuncActionOver() parks the object off screen. m_nMoveState links these steps: a bullet moves
 * only while it is flying.
 */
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
constexpr int kFlightOpacity = 200;
constexpr int kRicochets = 3;
constexpr int kSplitOnFish = 2;

constexpr Vec2 kBounceMargin{15, 5};
constexpr int kMostTurningBounces = 999;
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
        case kBulletLaser:
        case kBulletSplit:
        case kBulletHarpoon:
        case kBulletBigNet:
        case kBulletShell: return 1;
        default: return 1000;
    }
}

/// The beams stand where their cannon puts them.
bool fliesByItself(enBulletType type) {
    return type != kBulletCannonBeam && type != kBulletLinkSegment;
}

bool leavesScreen(enBulletType type) {
    return type == kBulletLaser || type == kBulletSplit || type == kBulletHarpoon;
}

// kBulletTrident goes through fish like the other three, yet bounces off the edges instead of
// leaving.
bool pierces(enBulletType type) {
    return leavesScreen(type) || type == kBulletTrident;
}

bool isWeaponsOnlyShot(enBulletType type) {
    return type == kBulletCannonBeam || type == kBulletChainNet || type == kBulletBigNet;
}

/// Those whose net is one round circle about the bullet.
bool opensRoundNet(enBulletType type) {
    // Rests on the order of the enum: a type inserted before kBulletHoming gets a round net as
    // well.
    return type <= kBulletHoming || type == kBulletHarpoon || type == kBulletShell;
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
    // Headings run clockwise from the vertical; 90 minus a heading gives the usual
    // counterclockwise angle. The fish is folded into half a turn because a line has no front. A
    // shot at heading 0 against a fish at 90 gives fish 0, bullet 90, mirrored -90, and returns at
    // 180.
    const float fish = wrapped(90 - fishHeading, 0, 180);
    const float bullet = wrapped(90 - heading, 0, 360);
    const float mirrored = 2 * fish - bullet;
    const bool folds = fish > 90 && bullet > 90 && (bullet <= 180 || bullet > 270);
    return 90 - wrapped(folds ? std::abs(180 - mirrored) : mirrored, -180, 360);
}

}  // namespace

CBullet::CBullet(bool linkFlavour) {
    setVisible(false);
    setPosition(kParkingSpot);
    initAction();
    // bulletMove() runs these actions for a kBulletLinkSegment, so such shots need an object built
    // with linkFlavour.
    if (linkFlavour) initActionForLinkCannon();
}

/// The actions that every shot runs alike are made once, and each shot runs them again.
void CBullet::initAction() {
    m_pActions[kBulletActChainLightning] = forever(animate("purplelightning"));
    m_pActions[kBulletActNetOpenLv20] = animate("Bullet_NetOpenLv20");
}

void CBullet::initActionForLinkCannon() {
    m_pActions[kBulletActLinkFlicker] = forever(animate("Bullet_LinkCannon"));
    m_pActions[kBulletActLinkEndFade] = forever(fadeOut(0.1f));
    m_pActions[kBulletActLinkHeadFade] = forever(fadeOut(0.1f));
}

/// Keeps the storage of the lists, so that a shot need not allocate.
void CBullet::clear() {
    m_vecNetFish.clear();
    m_vecColCircle.clear();
    m_vecLocalCircle.clear();
}

void CBullet::setAllColor(Color color) {
    setColor(color);
}

void CBullet::init(enBulletType type, enFortType fortType, float size, enPlayerID seat, CFort* fort, bool linkEnd,
                   enBullSourcse source, int value) {
    stopAllActions();
    clear();
    m_eBulletType = type;
    m_eFortType = fortType;
    m_fSize = size;
    m_ePlayerID = seat;
    m_pFort = fort;
    m_nBounce = 0;
    m_bMove = true;
    m_bLinkEnd = linkEnd;
    m_vecPierced.clear();
    m_fHoldTime = 0;
    m_nRicochet = kRicochets;
    m_nSplitLeft = kSplitOnFish;
    m_pLastFish = nullptr;
    m_mapChainKind.clear();
    removeLianSuo();
    m_nBossHitLeft = 1;
    m_eSource = source;
    // The fort must not be null whatever the source, as its seat is read below too. For
    // kSourceFort the fort's score counts and `value` is ignored.
    m_nValue = source == kSourceFort ? fort->m_stFortInfo.score : value;

    setOpacity(kFlightOpacity);
    m_bOwnSeat = fort->m_nPlayerID == seat;
    setVisible(true);
    setAllColor(kWhite);
    if (type == kBulletLinkSegment) {
        initLink();
    } else {
        initBullet();
    }
    // These copies still lie about the origin; updateCircle() brings them to the bullet.
    m_vecColCircle = m_vecLocalCircle;
    scheduleUpdate();
}

void CBullet::bulletMove(float speed, float angle) {
    // Both parts start equal and positive, since m_ptDir holds the direction; a bounce later flips
    // a sign here. Speed 10 at scale 1 gives 700 points a second.
    const float pace = kPointsPerSpeedUnit * speed * Convertor::m_fScale;
    m_ptSpeed = {pace, pace};
    m_ptLastPos = position();
    m_nMoveState = kBulletStateFlying;
    setHeading(angle);
    m_ptDir = headingVector(angle);

    // A cannon beam does not fly: it takes effect at once, then fades for half a second and parks.
    if (m_eBulletType == kBulletCannonBeam) {
        callFuncOpenNets();
        run(sequence(fadeOut(kBeamFadeSeconds), call([this] { callFuncActionOver(); })));
    }
    if (m_eBulletType != kBulletLinkSegment) return;
    if (m_bLinkEnd) {
        showLinkEnd();
    } else {
        run(m_pActions[kBulletActLinkFlicker]);
        m_nMoveState = kBulletStateNetOpen;  // a beam's net is open from the start
        updateCircle();
    }
}

void CBullet::setHeading(float angle) {
    m_fColAngle = angle;
    setRotation(angle);
}

void CBullet::update(float dt) {
    updateCircle();
    // While this time runs the bullet flies on without touching fish. Stopping at exactly 0 is
    // what lets the comparison below succeed.
    m_fHoldTime = std::max(m_fHoldTime - dt, 0.f);
    if (m_eBulletType == kBulletLinkSegment) return updateLink();

    if (m_eBulletType != kBulletBigNet && m_fHoldTime == 0) {
        CFishManager::getSingletonPtr()->collisionWithBulletBefore(this);
    }
    // Read after the contact test: a net that opens there clears m_bMove and must not slide on in
    // the same step.
    if (m_bMove) updateMoveLogic(dt);
}

/// A beam segment hurts what it touches every 80 to 150 ms.
void CBullet::updateLink() {
    if (m_bLinkEnd) {
        m_pLinkHead->setPosition(position());
        m_pLinkTail->setPosition(position());
        return;
    }
    const auto now = static_cast<int>(CGlobal::getTickTime());
    if (!isVisible() || now <= m_nLinkTick) return;
    m_nLinkTick = now + SmallTools::RandomRange(80, 150);
    CFishManager::getSingletonPtr()->collisionWithBulletAfter(this);
}

// Flight

void CBullet::updateMoveLogic(float dt) {
    if (!fliesByItself(m_eBulletType) || m_nMoveState != kBulletStateFlying) return;
    // Bounces of earlier steps are counted before moving, so a kBulletRocket turns at four edges
    // and opens its net on the step after. A corner counts as two bounces.
    if (m_nBounce >= bounceLimit(m_eBulletType)) {
        bulletMoveWithCollision(nullptr);
        m_nBounce = 0;
        return;
    }

    setPosition(position() + Vec2{m_ptDir.x * m_ptSpeed.x, m_ptDir.y * m_ptSpeed.y} * dt);
    const Size window = Convertor::m_curSize;
    if (leavesScreen(m_eBulletType)) {
        const Rect range{-kExitMargin, -kExitMargin, window.width + 2 * kExitMargin, window.height + 2 * kExitMargin};
        if (range.contains(position())) return;
        callFuncActionOver();
        m_nBounce = 0;
    } else if (m_eBulletType == kBulletBigNet) {
        const Vec2 seat = CUIManager::getSingletonPtr()->getCallOrFortPoint(kPointSeat, m_ePlayerID);
        // In a window 1000 high at ratio 1, the net opens once it is more than 750 points from its
        // seat's point.
        const float reach = window.height - kBigNetShortOfHeight * Convertor::m_fEqualRatio;
        if (distance(position(), seat) <= reach) return;
        bulletMoveWithCollision(nullptr);
        m_nBounce = 0;
    } else {
        bounceOffEdges();
    }
}

/// The speed's sign turns the flight; the heading turns the picture and the collision shapes with it.
void CBullet::bounceOffEdges() {
    const Size window = Convertor::m_curSize;
    const float left = kBounceMargin.x;
    const float right = window.width - kBounceMargin.x;
    const float bottom = kBounceMargin.y;
    const float top = window.height - kBounceMargin.y;
    if (x() > right || x() < left) {
        // Put back on the border, the bullet starts the next step inside, so one contact cannot
        // flip the speed twice.
        setPosition(std::clamp(x(), left, right), y());
        // After an edge the same fish counts as new, and a ricochet may glance off it again.
        m_pLastFish = nullptr;
        m_ptSpeed.x = -m_ptSpeed.x;
        if (++m_nBounce <= kMostTurningBounces) setHeading(-m_fColAngle);
    }
    if (y() > top || y() < bottom) {
        setPosition(x(), std::clamp(y(), bottom, top));
        m_pLastFish = nullptr;
        m_ptSpeed.y = -m_ptSpeed.y;
        ++m_nBounce;
        // Mirrors the heading about the horizontal and keeps its side: 30 becomes 150, and -30
        // becomes -150.
        setHeading(m_fColAngle > 0 ? 180 - m_fColAngle : -(180 + m_fColAngle));
    }
}

// Contact

void CBullet::bulletMoveWithCollision(CFish* fish) {
    // A null fish means that the flight ran out. kBulletBigNet opens either way and so comes
    // first; a chain net or a piercing bullet needs a fish and just parks.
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
        // A segment does its harm on the timer in updateLink(), so contact changes nothing here.
        case kBulletLinkSegment: return;
        case kBulletLightning: CFishManager::getSingletonPtr()->net09CatchFish(fish, this); [[fallthrough]];
        default: return openNet();
    }
}

void CBullet::ricochet(CFish& fish) {
    // Bullet and fish may overlap for several steps; without this test each of them would use up a
    // ricochet.
    if (&fish == m_pLastFish) return;
    // Three contacts glance off, and the fourth opens the net.
    if (m_nRicochet == 0) return openNet();
    --m_nRicochet;
    m_pLastFish = &fish;
    fish.playBeAttackEff(kHitPlain);
    setHeading(glanceOff(m_fColAngle, fish.m_fColAngle));
    m_ptDir = headingVector(m_fColAngle);
    // The new direction already holds the whole heading, so a minus sign left from an edge bounce
    // would send the bullet the wrong way.
    m_ptSpeed = {std::abs(m_ptSpeed.x), std::abs(m_ptSpeed.y)};
}

void CBullet::split(CFish& fish) {
    callFuncOpenNets();
    // The exchange records the fish even when the test ends the call, so a fish touched for
    // several steps running counts once. The first new fish brings the count from 2 to 1, the next
    // to 0, and there the bullet splits.
    if (&fish == std::exchange(m_pLastFish, &fish) || --m_nSplitLeft != 0) return;

    m_nMoveState = kBulletStateNetOpening;
    m_bMove = false;
    stopAllActions();
    m_pFort->BulletSpreadOut(position(), m_fColAngle);
    runBulletActions();
    run(sequence(delay(0.6f), call([this] { callFuncActionOver(); })));
}

void CBullet::openNet() {
    m_nMoveState = kBulletStateNetOpening;
    m_bMove = false;
    setAllColor(m_color);
    // Must come before the new actions are run, or it would stop them as well.
    stopAllActions();
    setFrame("Bullet_Net_Open_001.png");
    runBulletActions();
    // The net takes effect after 0.15 s and the bullet parks 0.65 s later, 0.8 s in all.
    run(sequence(delay(kNetOpeningSeconds), call([this] { callFuncOpenNets(); }), delay(kNetOpenSeconds),
                 call([this] { callFuncActionOver(); })));
}

void CBullet::openBigNet() {
    m_nMoveState = kBulletStateNetOpening;
    m_bMove = false;
    stopAllActions();
    setFrame("Bullet_Net_OpenLv05_001.png");
    setScale(4);
    run(sequence(m_pActions[kBulletActNetOpenLv20], delay(2), fadeOut(1), delay(2),
                 call([this] { callFuncActionOver(); })));
    // This net does not go through callFuncOpenNets(); the fort is given the spot instead.
    m_pFort->LevelUpBullet2(position());
}

/// The net takes effect. That of a piercing bullet is small, and the bullet flies on.
void CBullet::callFuncOpenNets() {
    m_nMoveState = kBulletStateNetOpen;
    if (opensRoundNet(m_eBulletType)) {
        // One circle about the bullet, in design units and cut to a whole number: kBulletHoming at
        // size 1.5 gets 180.
        m_vecLocalCircle.assign(1, {{}, static_cast<int>(static_cast<float>(netRadius(m_eBulletType)) * m_fSize)});
        m_vecColCircle = m_vecLocalCircle;
        m_nColRadius = static_cast<int>(kNetBoundingRadius * m_fSize);
        // Without the return to flying, updateMoveLogic() would leave a piercing bullet standing
        // at its first fish.
        if (pierces(m_eBulletType)) m_nMoveState = kBulletStateFlying;
    }

    if (m_ePlayerID == kSeatPlayer && CGlobal::getSingleton().voicesFree()) {
        if (m_eBulletType == kBulletRicochet) playSound(kSoundNetType2);
        if (m_eBulletType == kBulletHoming) playSound(kSoundNetType9);
    }
    // The circles may just have been replaced by unplaced ones, so they are moved to the bullet
    // before the fish are tested.
    updateCircle();
    CFishManager::getSingletonPtr()->collisionWithBulletAfter(this);
}

void CBullet::callFuncActionOver() {
    // Worked out before anything else, because the steps below overwrite the state of the shot.
    const bool endsWeapon = isInUse() && isWeaponsOnlyShot(m_eBulletType);
    stopAllActions();
    unscheduleUpdate();
    removeLianSuo();
    RemoveLinkCannonEffect();
    m_nMoveState = kBulletStateParked;
    setPosition(kParkingSpot);
    setVisible(false);
    setOpacity(255);
    setAllColor(kWhite);

    // The fort may have changed its type since firing; a late shot must not stop the weapon that
    // came after it.
    if (endsWeapon && m_pFort->m_pFortCOM && m_pFort->m_stFortInfo.type == m_eFortType) m_pFort->m_pFortCOM->stop();
}
