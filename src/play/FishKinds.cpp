// What sets the kinds apart: their decorations, the resting fish, golden turns, and how each one dies.

#include "play/Bullet.h"
#include "play/Fish.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

/// A caught `plain` fish may swim on as `golden`, which turns back once it is caught in its turn.
struct GoldTurn {
    enFishType plain;
    enFishType golden;
    int percent;
};

constexpr GoldTurn kGoldTurns[] = {
    {kFishLv01, kFishTintedLv01, 24}, {kFishLv02, kFishTintedLv02, 24}, {kFishLv03, kFishTintedLv03, 24},
    {kFishLv04, kFishTintedLv04, 24}, {kFishLv05, kFishTintedLv05, 24}, {kFishLv08, kFishGoldenLv08, 50},
    {kFishLv10, kFishGoldenLv10, 50}, {kFishLv12, kFishGoldenLv12, 50},
};

// `side` picks the column to search: with &GoldTurn::plain, kFishLv08 finds the row that leads to
// kFishGoldenLv08; with &GoldTurn::golden, the golden kind finds the same row for the way back. A
// kind without a row gives null.
const GoldTurn* findTurn(enFishType kind, enFishType GoldTurn::*side) {
    const auto* turn = std::ranges::find(kGoldTurns, kind, side);
    return turn == std::end(kGoldTurns) ? nullptr : turn;
}

constexpr int kBlastRadius = 250;

/// One pass through an animation, stretched to last `seconds`.
Action cycle(const std::string& name, float seconds) {
    const Animation* animation = animations().find(name);
    // With no frames there is nothing to divide by; the plain delay keeps whatever follows in a
    // sequence at the same moment.
    if (!animation || animation->frames.empty()) return delay(seconds);
    // A cycle of 0.6 s over 12 frames shows each for 0.05 s.
    return animate(name, seconds / static_cast<float>(animation->frames.size()));
}

}  // namespace

void CFish::decorate(enFishType kind) {
    const GoldTurn* turn = findTurn(kind, &GoldTurn::plain);
    if (isCouponFish(kind) || (turn && isGoldenFish(turn->golden))) {
        setDecoration("fishEffect1.png", 6);
        // A fish that may turn golden later gets the effect now but hidden; only coupon fish show
        // it from the start.
        m_pDecoration->setVisible(isCouponFish(kind));
    } else if (isLineFish(kind)) {
        setDecoration("ui_seaMountain.png", 6);
    } else if (kind == kFishBoss) {
        setDecoration("bossring.png", 8);
        m_pDecoration->setScale(0.8f);
        fishes().m_pBossFish = this;
    } else if (kind == kFishSubmarine) {
        createSubBullets();
    } else if (kind == kFishBomb) {
        m_pBombNet = makeBombNet();
    }
}

CBaseSprite* CFish::makeBombNet() {
    // The net waits far outside the screen and transparent until bombFishAction() moves it to the
    // fish.
    auto net = add(global().m_pFishUnderNode, CBaseSprite::baseSprite())
                   .at(9999, 9999)
                   .scale(3.5f * fitRatio())
                   .opacity(0)
                   .run(animate("Bullet_NetOpenLv20"));
    net->m_vecLocalCircle = {ColCircle({}, kBlastRadius)};
    net->updateCircle();
    return net;
}

void CFish::setDecoration(const char* frame, float secondsPerTurn) {
    // A fish can be decorated again when it takes another kind, so the former sprite goes first.
    if (m_pDecoration) m_pDecoration->removeFromParent();
    m_pDecoration = addSprite(this, frame).z(-1).centered();
    // Degrees per second: 6 seconds per turn give 60, 8 seconds give 45.
    m_fDecorationSpin = 360 / secondsPerTurn;
}

void CFish::createLineFish(enFishType kind) {
    // Any kind that is not a line fish is replaced by the line fish of the current room.
    if (!isLineFish(kind)) kind = lineFishOfRoom(currentRoom());
    setZ(kFishZ + 1);
    setFishType(kind);
    decorate(kind);
}

void CFish::createRandFish() {
    m_nHiddenKind = static_cast<enFishType>(SmallTools::RandomRange(kFishLv01, kFishLv07));
    wear(m_nHiddenKind);
    // Written after wear(), so the fish ends up with the random look as its type while
    // m_nHiddenKind keeps the kind it wears.
    m_stFishInfo.type.setValue(kFishRandomLook);
}

void CFish::renewKind() {
    // Read once at the start, because wear() and createRandFish() below change the kind while the
    // later tests still need the old one.
    const enFishType kind = type();
    if (kind == kFishBoss) {
        // Calm and off the stage: a pass that ended mid-attack must not carry its pose, music or slow-down on.
        calmBoss();
        m_bBossOnStage = m_bBossInScreen = m_bBossSlowed = false;
    }
    // Also for a tide fish: its lightning would otherwise keep the voices shut for the rest of the level.
    if (isLineFish(kind)) global().m_bBossEffectOn = false;
    // A tide fish keeps its kind; only the resets above apply to it.
    if (m_bQueueFish) return;

    if (isLineFish(kind)) createLineFish(kind);

    // Only a caught golden fish turns back; one whose pass ended in another way stays golden for
    // the next.
    if (const GoldTurn* turn = findTurn(kind, &GoldTurn::golden); turn && m_nState == kFishCaught) wear(turn->plain);
    if (kind == kFishRandomLook) createRandFish();
    if (kind == kFishSubmarine) endSubmarinePass();
}

void CFish::rest() {
    const enActionTag move = moveTag();
    // Without a running swim action there is nothing to slow down or take up again later.
    if (!hasAction(move)) return;
    stopSwim();
    const Action sway = sequence(animate("Fish_Lv04_Rest"), animateBackwards("Fish_Lv04_Rest"));
    run(sequence(animate("Fish_Lv04_MoveToRest"), repeat(sway, 2), call([this] { callFuncRestActionOver(); })));
    m_fRestTime = static_cast<float>((move == kActTide ? 200 : 20) + SmallTools::RandomRange(0, 30));
    // Under the freeze skill the move speed is left alone, both here and when the rest ends.
    if (!CFishManager::isFrozen()) setMoveSpeed(move, m_stFishInfo.speed * 0.3f);
}

void CFish::callFuncRestActionOver() {
    run(sequence(animateBackwards("Fish_Lv04_MoveToRest"), call([this] { runSwim(); })));
    if (!CFishManager::isFrozen()) setMoveSpeed(moveTag(), cruiseSpeed());
}

void CFish::doCatchAction(enPlayerID seat, bool longAnimation, CBullet* bullet) {
    setColor(kWhite);
    stopAllActions();
    resume();

    const enFishType kind = realKind();
    const auto shake = [seat] {
        if (seat == kSeatPlayer) level().PlayShakeTheScreen(8, 15);
    };
    // This block does not return: a coupon fish gets its burst, size and spin here and still goes
    // through the choice of endings below.
    if (isCouponFish(kind)) {
        level().runBoomEffect(position());
        shake();
        setScale(fitRatio() * m_stFishInfo.sprScale * 1.5f);
        run(spin(0.8f));
    }
    const float cycleSeconds = kind == kFishCallTicket ? 0.6f : isGoldenFish(kind) ? 0.24f : 0.15f;
    const auto throes = [&] {
        // A golden fish with the long animation takes 3 x 0.24 = 0.72 s; otherwise the kind's own
        // repeat count applies.
        return repeat(cycle(m_stFishInfo.catchAction, cycleSeconds), longAnimation ? 3 : m_stFishInfo.reapet);
    };

    if (kind == kFishBomb) {
        bombFishAction();
    } else if (kind == kFishBonus) {
        level().PlayShakeTheScreen(13, 15);
        level().playBonusEffect(seat);
        callFuncActionOver();
    } else if (kind == kFishCallTicket) {
        run(sequence(throes(), call([this] { callFuncActionOver(); })));
    } else if (kind == kFishBoss) {
        killBoss(seat);
    } else if (isLineFish(kind)) {
        // The strike starts from this fish's position, so it comes before callFuncActionOver()
        // ends the fish.
        fishes().lineCatchFish(seat, position());
        level().runBossEffect(position(), kind);
        playSound(kSoundBomb);
        playSound(kSoundCoinFountain);
        global().m_bBossEffectOn = true;
        callFuncActionOver();
        shake();
    } else {
        playDeath(throes(), bullet);
        level().runKillBigFishEff(seat, position(), m_eBullSource);
    }
}

void CFish::playDeath(Action throes, const CBullet* bullet) {
    const GoldTurn* turn = findTurn(realKind(), &GoldTurn::plain);
    // The draw runs from 1 to 100, so a percent of 24 is met by the values 1 to 24.
    const bool turns = turn && SmallTools::RandomRange(1, 100) <= turn->percent;
    // A turn to gold goes before the black hole: a fish that turns plays its normal throes even
    // when such a bullet caught it.
    if (turns && !m_bQueueFish && type() != kFishRandomLook) {
        run(sequence(std::move(throes), call([this, turn] { callFuncChangeGold_0(turn->golden); })));
    } else if (bullet && bullet->m_eBulletType == kBulletBlackHole) {
        playNetLv30Eff(*bullet);
    } else {
        run(sequence(std::move(throes), call([this] { callFuncActionOver(); })));
    }
}

void CFish::callFuncChangeGold_0(enFishType kind) {
    // A fish that was called away meanwhile must not swim on into the tide or the lobby.
    if (m_bRecall) return callFuncActionOver();
    stopAllActions();
    wear(kind);
    callFuncChangeGold_1();
}

void CFish::callFuncChangeGold_1() {
    m_nState = kFishSwimming;
    // The remaining way sets the length of the swim: 800 at a cover scale of 1 gives 4, which is
    // then multiplied by cruiseSpeed().
    swimToEnd(distance(position(), m_stPathInfo.end) / (200 * coverScale()) * cruiseSpeed(), m_stFishInfo.speed);
}

void CFish::playNetLv30Eff(const CBullet& bullet) {
    // The comparison relies on the order of the enum: kinds up to kFishLv04 start enlarged, so
    // their shrinking can be seen.
    if (realKind() <= kFishLv04) setScale(2 * fitRatio());
    run(forever(cycle(m_stFishInfo.catchAction, 0.7f)));
    run(spin(0.6f));
    // The fish needs 1.5 + 0.2 + 0.5 = 2.2 s to vanish; the hole below closes after 2 + 0.3 = 2.3
    // s and so just outlasts it.
    run(sequence(together(scaleTo(1.5f, 0.5f * fitRatio()), moveTo(1.5f, bullet.position())), delay(0.2f),
                 fadeOut(0.5f), call([this] { callFuncActionOver(); })));
    if (bullet.m_ePlayerID == kSeatPlayer && global().voicesFree()) playSound(kSoundVortex);

    addSprite(global().m_pFishUnderNode, "Bullet_Open_HeiDong_001.png")
        .at(bullet.position())
        .opacity(150)
        .run(forever(animate("Bullet_Open_HeiDong")))
        .run(sequence(delay(2), scaleTo(0.3f, 0), removeSelf()));
}

void CFish::bombFishAction() {
    playSound(kSoundBomb);
    // A pool fish that a tide made a bomb fish has no blast of its own: it borrows one for this blast.
    const bool own = m_pBombNet != nullptr;
    CBaseSprite* blast = own ? m_pBombNet.get() : makeBombNet();
    blast->stopAllActions();
    const Action burst = sequence(animate("Bullet_NetOpenLv20"), fadeOut(0.5f));
    // The fish's own net only fades out, since the next blast uses it again; a borrowed one
    // removes itself.
    place(blast).at(position()).opacity(255).run(own ? burst : sequence(burst, removeSelf()));
    // The circle has to follow the net to its new place before bombFishCatch() tests fish against
    // it.
    blast->updateCircle();
    fishes().bombFishCatch(m_nCatchSeat, blast);
    callFuncActionOver();
}
