// The boss: its passes, hit points, attack and gems.

#include "foundation/Edition.h"
#include "foundation/JniMgr.h"
#include "foundation/StatiHelper.h"
#include "foundation/Ui.h"
#include "play/CoinManager.h"
#include "play/Fish.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

constexpr int kHitPointFactorByRoom[] = {1, 5, 10, 20};
constexpr int kEnragedBelow = 2000;
constexpr int kAttackChance = 700;  // of 10000, for each hit once the hit points are gone
// Fits an int, yet it would take 999,998,001 points of damage to bring the boss below
// kEnragedBelow again, so in practice a pass has one attack.
constexpr int kHitPointsAfterAttack = 1000000000;
constexpr float kFirstWait = 70;
constexpr float kWaitAfterKill = 30;

/// Silence until the music that the level chooses changes: the boss's death is heard without music.
void stopMusic() {
    CSoundManager::getSingleton().stopMusic();
}

void runBossViolent() {
    level().runBossEffect2();
}

/// A gem that has landed bursts into coins.
void callFuncGem(const Node& gem, enPlayerID seat, int value) {
    CCoinManager::getSingleton().addOneCoin(seat, value, gem.position());
}

}  // namespace

// m_nBossPass runs 0, 1, 2, 1, 2 and so on. From 0 or 2 the title is shown and the wait is 70 s;
// from 1 the boss returns at once, or after 30 s if it was killed.
float CFish::startBossPass() {
    float wait = kFirstWait;
    if (m_nBossPass == 1) {
        // The flag is read and cleared in one step, so that one kill lengthens only one wait.
        wait = std::exchange(level().m_bBossKilled, false) ? kWaitAfterKill : 0;
    } else {
        level().InitBossShowTit();
    }
    m_nBossPass = m_nBossPass % 2 + 1;
    // A factor of 20 gives 80,000 to 140,000 hit points.
    m_nBossHP = SmallTools::RandomRange(4000, 7000) * clampedAt(kHitPointFactorByRoom, currentRoom());
    calmBoss();  // all of it, not only the rage: a boss called away mid-attack comes back in its usual pose
    return wait;
}

void CFish::updateBoss() {
    const float margin = 50 * fitRatio();
    const Size window = Convertor::m_curSize;
    // The screen is widened by the margin on every side: with a margin of 50, a window 1000 wide
    // counts from -50 to 1050.
    const bool inScreen =
        Rect{-margin, -margin, window.width + 2 * margin, window.height + 2 * margin}.contains(position());
    // Compared with the last frame's answer, so the speed changes once on entering and not in
    // every frame: 0.7 drops to 0.56 and stays there.
    if (inScreen && !m_bBossInScreen) {
        m_bBossOnStage = true;
        m_fBossSpeed = actionSpeed(kActPass);
        setMoveSpeed(kActPass, m_fBossSpeed * 0.8f);
        m_bBossSlowed = m_fBossSpeed > 0;
    } else if (!inScreen && m_bBossInScreen && m_bBossSlowed && !CFishManager::isFrozen()) {
        // Only a real slow-down is undone, and not while frozen: a boss that came in frozen would keep speed 0
        // for good, and a frozen one would swim off.
        setMoveSpeed(kActPass, m_fBossSpeed);
        m_bBossSlowed = false;
    }
    m_bBossInScreen = inScreen;
    if (m_bBossAttack) updateBossAttack();
}

void CFish::updateBossAttack() {
    // The attack flag is already set while bossFadeIn still plays its opening animation. The last
    // circle is the one that strikes, and only the attack shape from bossUpdataCol is meant to be
    // changed here.
    if (m_vecLocalCircle.empty() || !m_vecLocalCircle.back().m_bFlag) return;
    int& reach = m_vecLocalCircle.back().m_nRadius;
    if (isFrameEqual("Fish_Lv15_Attack_001.png")) {
        // A frame lasts over several updates and the strike animation plays twice, so the two
        // flags limit the sound and the strike effect to one each per attack. bossFadeIn sets them
        // up again.
        if (std::exchange(m_bBossSoundReady, false)) playSound(kSoundBossAttack);
    } else if (isFrameEqual("Fish_Lv15_Attack_002.png")) {
        reach = 100;
    } else if (isFrameEqual("Fish_Lv15_Attack_003.png")) {
        reach = 0;
    } else if (isFrameEqual("Fish_Lv15_Attack_004.png") && !std::exchange(m_bBossStrikeDone, true)) {
        level().runBossEffect(strikePoint(), kFishBoss);
    }
}

void CFish::setBossRoundHP(int damage) {
    m_nBossHP = money::subtract(m_nBossHP, damage);
    // From 2100, a hit of 150 leaves 1950: the boss is enraged but does not attack. Only when
    // nothing is left does each further hit have a chance to start the attack.
    if (m_nBossHP >= kEnragedBelow) return;
    m_bBossEnraged = true;
    if (m_nBossHP > 0 || SmallTools::RandomRange(1, 10000) >= kAttackChance) return;
    // Raised before the attack starts, so that hits landing during it return early and do not
    // start a second one.
    m_nBossHP = kHitPointsAfterAttack;
    bossFadeIn();
}

void CFish::bossFadeIn() {
    m_bBossAttack = true;
    m_bBossSoundReady = true;
    m_bBossStrikeDone = false;
    showBossMarks(false);
    // Saved before bossStandAndAttack turns the boss toward the centre; resetRotation puts it
    // back.
    m_fSavedRotation = rotation();
    // The pass is dropped, not paused. bossFadeOut has to build a new move for the rest of the
    // way.
    stopAction(kActPass);
    stopSwim();
    run(sequence(animate("Fish_Lv15_Move"), call([this] { bossStandAndAttack(); })));
}

void CFish::bossStandAndAttack() {
    m_fColAngle = CFishManager::getLineAngle(position(), Convertor::m_tCenterPt);
    setRotation(m_fColAngle);
    setFlipX(x() < Convertor::m_tCenterPt.x);
    const Action strike = animate("Fish_Lv15_Attack");
    // The attack shape goes on before the first strike, as updateBossAttack needs it. The rotation
    // is restored only after showGlassBreak, whose strike point depends on the attack angle.
    // bossFadeOut must come last, since it sends the boss swimming again.
    run(sequence(call([this] { bossUpdataCol(true); }), delay(0.1f), strike, delay(0.2f),
                 call([this] { showGlassBreak(); }), strike, call([] { runBossViolent(); }),
                 call([this] { resetRotation(); }), animateBackwards("Fish_Lv15_Move"),
                 call([this] { bossFadeOut(); })));
}

void CFish::bossUpdataCol(bool attack) {
    if (!attack) return setFishColCircle();
    // The order counts: updateBossAttack resizes the last circle, which starts at radius 0 and so
    // has no reach until the strike frame.
    m_vecLocalCircle = {ColCircle({0, -80}, 160), ColCircle({0, 120}, 0)};
    for (ColCircle& circle : m_vecLocalCircle) circle.m_bFlag = true;
    updateCircle();
}

Vec2 CFish::strikePoint() const {
    // Lies on the side opposite to headingVector, 300 units away at a coverScale of 1. It is right
    // only while m_fColAngle still holds the attack angle.
    return position() - headingVector(m_fColAngle) * (300 * coverScale());
}

void CFish::showGlassBreak() const {
    if (edition.isTeVi() || edition.is(Edition::kNeRes, Edition::kPuRes)) {
        hud().showGlassBreakEff(strikePoint());
    } else if (edition.isMo()) {
        hud().showGlassBreakEff(position());
    }
}

void CFish::resetRotation() {
    m_fColAngle = m_fSavedRotation;
    setRotation(m_fSavedRotation);
    // The same rule as in placeAt, so the boss faces as it did before the attack.
    setFlipX(m_stPathInfo.start.x < Convertor::m_tCenterPt.x);
}

void CFish::bossFadeOut() {
    calmBoss();
    const float halfPath = distance(m_stPathInfo.start, m_stPathInfo.end) / 2;
    // Half the path per second at speed 1 is the pace of the two-second move in doAction. On a
    // path of 1000 with 250 left, this gives 0.5 s.
    swimToEnd(distance(position(), m_stPathInfo.end) / halfPath, cruiseSpeed());
}

void CFish::calmBoss() {
    m_bBossAttack = m_bBossEnraged = false;
    // The frame is set back before the shape, because setFishColCircle measures height() and would
    // otherwise use an attack frame.
    setFrame(m_stFishInfo.moveAction + "_001.png");
    bossUpdataCol(false);
    showBossMarks(true);
}

void CFish::showBossMarks(bool show) {
    // Centred anew because the boss's frame may have changed size since the marks were placed.
    for (Node* mark : children()) place(mark).centered().visible(show);
}

void CFish::killBoss(enPlayerID seat) {
    level().playBossDeadEffect(seat);
    // The boss is only hidden here; it goes back to the pool in bossDeadEffectEnd, provided it is
    // still in the caught state.
    setVisible(false);
    level().m_bBossKilled = true;
    CDataMgr::instance().saveData();
    stopMusic();
    CJniMgr::modeEvent(kStatKindNamed, "FinishBoss", 0, 0);
}

void CFish::bossDeadEffectEnd() {
    if (m_nState != kFishCaught) return;  // one that swims again meanwhile is not sent off in mid-pass
    callFuncActionOver();
    stopMusic();
}

void CFish::dropGem(enPlayerID seat, Vec2 point, int value, int multiplier) {
    Node* layer = global().m_pFishNumberNode;
    const Vec2 hop{SmallTools::RandomBool() ? 80 : -80, 0};
    // Its own seat and value go with the gem: another gem or catch of the boss may come before it lands.
    const Action burst = call([seat, value](Node* gem) { callFuncGem(*gem, seat, value); });
    // The burst comes 1.1 s after the drop and must precede removeSelf, because it reads the gem's
    // position.
    addSprite(layer, "Money_02_001.png")
        .at(point)
        .run(forever(animate("Money_02")))
        .run(sequence(scaleTo(0.1f, 1.5f * coverScale()), jumpBy(1, hop * coverScale(), 120 * coverScale()), burst,
                      removeSelf()));

    // The multiplier counts for the label and the credit, not for the coins: a value of 200 times
    // 3 pays 600, while the burst is looked up under 200.
    const int amount = money::multiply(value, multiplier);
    auto label = fortOf(seat).m_nCOMType == kCOMDoubleTime
                     ? addLabel(layer, format("**%d\n\n\n\n\nx**+\n\n\n\n\n**%d", amount, amount), font::kDoubleNumber)
                     : addLabel(layer, format("x%d", amount), font::kMoneyNumberVip);
    label.at(point)
        .rotation(fortOf(seat).rotation())
        .run(sequence(scaleTo(0.15f, 0.6f * fitRatio()), scaleTo(0.1f, 0.5f * fitRatio()),
                      moveTo(0.6f, numberTarget(seat, point)), removeSelf()));
    // Paid at once, without waiting for the label or the gem to finish, so an animation that is
    // cut short costs the seat nothing.
    credit(seat, amount);
    if (!global().m_bBossEffectOn) playSound(kSoundCoinArrive);
}
