/*
 * Carries a pooled fish through its passes. doAction turns the stored path and record into a wait,
 * a move and a closing call, run as one action; when that ends, callFuncActionOver puts the fish
 * away and marks it idle or recalled. Meanwhile update turns the fish along its movement and
 * refreshes its collision circles. wear must have loaded the record first, since speed, scale and
 * animation are read from it.
 */
#include "play/Fish.h"

#include "foundation/FileManager.h"
#include "foundation/Ui.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

constexpr Vec2 kParkingPlace{9999, 9999};

/// How a kind starts a pass: the wait before it shows, in seconds at speed 1, and the speed of the whole.
struct Pace {
    int wait;
    float speed;
};

bool carriesTicket(enFishType kind) {
    return kind == kFishCallTicket || isLineFish(kind);
}

int straightWait(enFishType kind) {
    if (kind == kFishLv10 || kind == kFishLv12 || kind == kFishGoldenLv10 || kind == kFishGoldenLv12) {
        return SmallTools::RandomRange(4, 6);
    }
    if (kind == kFishBonus) return CDataMgr::player().level > 1 ? 10 : 1;
    return carriesTicket(kind) ? SmallTools::RandomRange(1, 4) : SmallTools::RandomRange(2, 3);
}

Pace bezierPace(enFishType kind, float speed) {
    if (kind == kFishLv01 || kind == kFishTintedLv01) return {0, speed};
    if (kind == kFishLv02 || kind == kFishLv03 || kind == kFishTintedLv02 || kind == kFishTintedLv03) {
        return {0, speed * 1.4f};
    }
    if (carriesTicket(kind)) return {SmallTools::RandomRange(1, 4), speed};
    const int wait = kind == kFishBomb ? SmallTools::RandomRange(2, 4) : SmallTools::RandomRange(0, 2);
    // The random extra is at most 0.1, enough for two fish of one kind on the same curve to drift
    // apart.
    return {wait, speed + static_cast<float>(lrand48()) / 0x1p31f * 0.1f};
}

}  // namespace

bool CFish::init(enFishType kind, bool queueFish) {
    m_nOrigKind = m_nKind = kind;
    m_bQueueFish = queueFish;
    wear(kind);
    decorate(kind);
    park();
    m_pNumberLabel = addLabel(global().m_pFishNumberNode, "", font::kMoneyNumberVip).scale(0.6f * fitRatio()).hidden();
    return true;
}

void CFish::wear(enFishType kind) {
    m_stFishInfo = clampedAt(CFileManager::getSingleton().m_vecFishInfo, kind);
    if (kind == kFishRandomLook) return createRandFish();
    // The frame comes before the circles, because setFishColCircle takes the outer radius from
    // height(): 200 at a sprScale of 0.5 gives 50.
    setFrame(m_stFishInfo.moveAction + "_001.png");
    setFishColCircle();
    resetScale();
    if (!m_pDecoration) return;
    m_pDecoration->setPosition(center());
    m_pDecoration->setVisible(isCouponFish(kind) || isLineFish(kind) || kind == kFishBoss);
}

void CFish::setFishColCircle() {
    const auto& shapes = CFileManager::getSingleton().m_vecFishColInfo;
    const auto shape = std::ranges::find(shapes, realKind(), &stFishColInfo::fishtype);
    m_vecLocalCircle.clear();
    if (shape != shapes.end()) m_vecLocalCircle = shape->circles;
    m_nColRadius = static_cast<int>(height() * m_stFishInfo.sprScale * 0.5f);
    updateCircle();
}

void CFish::resetScale() {
    setScale(fitRatio() * m_stFishInfo.sprScale);
}

// The move is stopped along with everything else, so the fish swims on the spot until the caller
// starts a new one. m_nOrigKind stays as it is, for resetFishInfo to return to.
void CFish::setFishType(enFishType kind) {
    m_nKind = kind;
    stopAllActions();
    m_nState = kFishSwimming;
    wear(kind);
    setOpacity(255);
    runSwim();
}

void CFish::resetFishInfo() {
    // Worked out first, because setFishType below overwrites m_nKind.
    const bool decorated = m_nKind == kFishCallTicket || isLineFish(m_nKind);
    if (decorated && m_pDecoration) {
        m_pDecoration->removeFromParent();
        m_pDecoration = nullptr;
    }
    if (isLineFish(m_nKind)) setZ(kFishZ);
    setFishType(m_nOrigKind);
    // Given back the glow that it was made with, so that a pooled fish leaves every tide as it came.
    if (decorated) decorate(m_nOrigKind);
}

void CFish::runSwim() {
    stopSwim();
    if (m_nKind == kFishSubmarine) setReplaceSubmarine();
    run(forever(animate(m_stFishInfo.moveAction)), kActSwim);
}

void CFish::stopSwim() {
    stopAction(kActSwim);
}

void CFish::placeAt(Vec2 start) {
    setPosition(start);
    // Without this, updateDir would take the jump to the new place for a movement and turn the
    // fish along it.
    m_ptLastPos = start;
    setFlipX(start.x < Convertor::m_tCenterPt.x);
    updateCircle();
}

// Clears what an interrupted tint, fade or pause left behind. m_nState is not touched; callers
// that need another state set it afterwards.
void CFish::park() {
    stopAllActions();
    resume();
    setVisible(false);
    setColor(kWhite);
    setOpacity(255);
    resetScale();
    placeAt(kParkingPlace);
}

void CFish::doAction() {
    if (m_nKind == kFishSubmarine) return startSubmarinePass();
    // A path of no kind that swims leaves the fish hidden where it starts.
    setVisible(false);
    setOpacity(255);
    m_nState = kFishSwimming;
    placeAt(m_stPathInfo.start);
    const enFishType kind = realKind();
    const float seconds = type() == kFishRandomLook || carriesTicket(kind) ? 3.5f : 2;
    const float speed = m_stFishInfo.speed;
    if (m_stPathInfo.kind == kPathStraight) {
        // The boss's wait is meant in real seconds, but runPass plays the delay at `speed` too: 70
        // s at speed 0.5 becomes a delay of 35, which again lasts 70 s.
        const float wait = kind == kFishBoss ? startBossPass() * speed : static_cast<float>(straightWait(kind));
        runPass(wait, moveTo(seconds, m_stPathInfo.end), speed);
    } else if (m_stPathInfo.kind == kPathBezier) {
        const Pace pace = bezierPace(kind, speed);
        const stBezierLeg& leg = m_stPathInfo.legs[0];
        runPass(static_cast<float>(pace.wait), bezierTo(seconds, leg.control1, leg.control2, leg.end), pace.speed);
    }
}

void CFish::runPass(float wait, Action move, float speed) {
    park();
    m_nState = kFishSwimming;
    placeAt(m_stPathInfo.start);
    const Action show = call([this] { doIsVisible(); });
    // The wait is part of the tagged action, so a freeze also holds back a fish that has not
    // appeared yet.
    runMove(sequence(delay(wait), show, std::move(move), call([this] { callFuncActionOver(); })), speed, kActPass);
}

void CFish::doIsVisible() {
    setVisible(true);
    runSwim();
}

void CFish::swimToEnd(float seconds, float speed) {
    runSwim();
    runMove(sequence(moveTo(seconds, m_stPathInfo.end), call([this] { callFuncActionOver(); })), speed, kActPass);
}

void CFish::runMove(Action move, float speed, enActionTag tag) {
    // A move started during a freeze stands at speed 0, and the speed asked for is not remembered:
    // when the freeze ends, FreezeScreen gives a pass cruiseSpeed() and a tide the queue's speed.
    const bool held = m_nKind != kFishSubmarine && CFishManager::isFrozen();
    stopAction(tag);
    run(withSpeed(std::move(move), held ? 0 : speed), tag);
}

void CFish::setMoveSpeed(enActionTag tag, float speed) {
    setActionSpeed(tag, speed);
}

void CFish::update(float dt) {
    if (!isVisible()) return;
    if (m_nState != kFishCaught) updateDir();
    updateCircle();
    if (m_pDecoration && !isPaused()) {
        m_pDecoration->setRotation(std::fmod(m_pDecoration->rotation() + m_fDecorationSpin * dt, 360.f));
    }
    if (m_nKind == kFishLv04) {
        // Hidden fish have returned above, so only visible time counts down.
        m_fRestTime -= dt;
        if (m_fRestTime <= 0) rest();
    } else if (m_nKind == kFishBoss) {
        updateBoss();
    } else if (m_nKind == kFishSubmarine) {
        updateSubmarine(dt);
    }
}

void CFish::updateDir() {
    // A fish that stands still or moves straight up or down keeps its heading. The boss's attack
    // relies on this: the turn made by bossStandAndAttack would otherwise be lost in the next
    // frame.
    if (x() == m_ptLastPos.x) return;
    m_fColAngle = CFishManager::getLineAngle(m_ptLastPos, position());
    setRotation(m_fColAngle);
    m_ptLastPos = position();
}

void CFish::playBeAttackEff(enHitType type) {
    const Color flash = type == kHitIce ? kBlue : type == kHitEnraged ? kYellow : kRed;
    // Stopping the old flash also drops its pending callback, so the slowdown ends 0.7 s after the
    // last hit, not after the first.
    stopAction(kActHitTint);
    run(sequence(tintTo(0.1f, flash), tintTo(0.1f, kWhite), delay(0.5f), call([this] { BeAttackEffCallback(); })),
        kActHitTint);
    changeMoveActionSpeed(type == kHitIce ? 0.25f : 0.8f);
}

void CFish::BeAttackEffCallback() {
    changeMoveActionSpeed(1);
}

void CFish::changeMoveActionSpeed(float factor) {
    // These fish already have a speed that must stay: 0 during a freeze, the crawl of
    // collisionWithFinger for the player's target.
    if (CFishManager::isFrozen() || fishes().m_pAimFish[kSeatPlayer] == this) return;
    // The factor applies to cruiseSpeed(), not to the current speed, so hits do not add up. A
    // record speed of 0.5 cruises at 0.7; ice makes it 0.175, other hits 0.56.
    if (isSwimming() && realKind() <= kFishLv12) setMoveSpeed(kActPass, cruiseSpeed() * factor);
}

void CFish::callFuncActionOver() {
    park();
    renewKind();
    // Set last, so that it replaces whatever state renewKind leaves.
    m_nState = m_bRecall ? kFishRecalled : kFishIdle;
}

void CFish::doRecoverAction(bool fast) {
    if (m_nState == kFishCaught) return;
    m_nState = kFishLeaving;
    // One that has not shown itself yet is parked at once too: nobody would see it leave.
    if (!isVisible() || !isOnScreen()) return callFuncActionOver();

    stopAllActions();
    setColor(kWhite);  // a hit tint stopped half-way would stay on it
    runSwim();
    const float seconds = fast ? 1 : 4;
    // Started without runMove, so the record's speed does not stretch the seconds, and its own tag
    // keeps it out of FreezeScreen's reach.
    run(sequence(together(moveTo(seconds, m_stPathInfo.end), fadeOut(seconds)), call([this] { callFuncActionOver(); })),
        kActLeave);
}
