// Fountains, explosions, shakes and flashes over the whole level.

#include "foundation/Edition.h"
#include "foundation/EffectManager.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "foundation/Ui.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

// Marks the shake among the game layer's actions, so that StopShakeTheScreen can end it alone.
constexpr int kShakeAction = 100;
constexpr int kTopZ = 100;
constexpr int kFlashZ = -2;

// Children of the play layer.
constexpr int kTurntableFlashTag = 26;
constexpr int kLianSuoFlashTag = 27;
constexpr int kBossAlarmTag = 28;
// Children of the effect node, and of the boss death's.
constexpr int kBonusFishTag = 19;
constexpr int kBossDeathTag = 24;

// initEffects registers the frames under this name, and playBossDeadEffect plays them by it.
constexpr const char* kBossDeathAnimation = "Fish_Lv15_Dead_Effect";

// Null when the effect table has no entry for the id, so callers have to check.
Particles* makeParticles(int id) {
    const stEffectInfo* effect = CEffectManager::getSingleton().getParticleInfo(id);
    return effect ? Particles::create(effect->name) : nullptr;
}

const char* bossDeathFrames() {
    return edition.isTeVi() ? "Fish_Lv15_Dead_%03d.png" : "Fish_Lv15_Attack_%03d.png";
}

Animation bossDeathAnimation() {
    // The number of frames must match the pictures of the edition, which are numbered from 1.
    const int count = edition.isTeVi() ? 1 : edition.is(Edition::kPuRes, Edition::kNeRes) ? 14 : 7;
    Animation animation{{}, edition.isTeVi() ? 10.f / 3 : 0.125f};
    for (int i = 1; i <= count; ++i) animation.frames.push_back(frames().get(format(bossDeathFrames(), i)));
    return animation;
}

}  // namespace

void CSceneManager::initEffects() {
    for (int id = 0; Weak<Particles> & slot : m_pParticle) {
        // The id advances before the check below, so a missing effect leaves its slot null without
        // shifting the ids of those after it.
        slot = makeParticles(id++);
        if (!slot) continue;
        Convertor::nodeRatio(slot, Convertor::m_tCenterPt);
        // The systems are built once and wait stopped; each effect then restarts the one it needs.
        slot->stop();
        CGlobal::sceneRoot()->addChild(slot, kTopZ);
    }
    animations().add(kBossDeathAnimation, bossDeathAnimation());
}

// Particles

void CSceneManager::runFountain(Particle id, enPlayerID seat, float seconds) {
    // There is one system per id, so a call for another seat takes over a fountain that is still
    // running.
    Particles* fountain = m_pParticle[id];
    if (!fountain) return;
    place(fountain).rotation(seatAngle(seat)).z(seat == kSeatPlayer ? kTopZ : 15).scale(Convertor::m_fEqualRatio);
    // Set before the restart, so that the new run already has this length.
    fountain->settings().duration = seconds;
    fountain->restart();
}

void CSceneManager::runMoneyEffect(enPlayerID seat, float seconds) {
    runFountain(kParticleCoins, seat, seconds);
    playSound(kSoundCoinFountain);
}

void CSceneManager::runDiamondEffect(enPlayerID seat, float seconds) {
    runFountain(kParticleDiamonds, seat, seconds);
    playSound(kSoundDiamondFountain);
}

void CSceneManager::moneyBonusEffect(enPlayerID seat) {
    constexpr float kSeconds = 3.5f;
    playSound(kSoundMoneyBonus);
    // Tests and claims the voice in one step. A second bonus that comes before the flag is set
    // again still gets its sound and fountain, but no second voice.
    if (std::exchange(CGlobal::getSingleton().m_bEffectVoiceFree, false)) {
        speak(SmallTools::RandomRange(kVoiceBonusFirst, kVoiceBonusLast), kSeconds,
              &CSceneManager::callFuncEffectVoice);
    }
    runMoneyEffect(seat, kSeconds);
}

// Restarts two shared systems at the same point, so a new explosion takes over from one still
// running. If either system is missing, the other still plays.
void CSceneManager::runBoomEffect(Vec2 point) {
    for (const auto& [id, scale] : {std::pair{kParticleBoom, 5.f}, std::pair{kParticleBoomSparks, 1.5f}}) {
        if (Particles* boom = m_pParticle[id]) {
            Convertor::nodeRatio(boom, point, scale);
            boom->restart();
        }
    }
}

void CSceneManager::runKillBigFishEff(enPlayerID seat, Vec2 point, enBullSourcse source) {
    // The burst is kept for the player's own kills, and then only while the main cannon carries
    // one of the four weapons tested below.
    if (seat != kSeatPlayer || source == kSourceSubmarine) return;
    const enFortCOMType mode = CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->m_nCOMType;
    if (mode != kCOMDoubleTime && mode != kCOMYeCha && mode != kCOMLianSuo && mode != kCOMYiWang) return;

    // Each kill gets a system of its own, so bursts can overlap; each one removes itself when it
    // has finished.
    if (Particles* burst = makeParticles(kParticleBigKill)) {
        burst->setRemoveWhenFinished(true);
        add(m_pGameLayer, burst).at(point).scale(1.3f * Convertor::m_fEqualRatio).z(-50);
    }
}

// The bonus fish

void CSceneManager::playBonusEffect(enPlayerID seat) {
    // Two actions run side by side: the endless swimming and the timed exit. The fish shows for
    // 2.5 seconds, fades for 0.5 and is removed 1 second later, 4 seconds in all and so half a
    // second after the fountain's 3.5.
    addSprite(m_pEffectNode, "Fish_Lv13_Move_001.png")
        .at(seat == kSeatPlayer ? Convertor::m_tCenterPt : inFrontOfSeat(seat, 200))
        .rotation(90 + seatAngle(seat))
        .scale(1.5f * Convertor::m_fEqualRatio)
        .tag(kBonusFishTag)
        .run(forever(animate("Fish_Lv13_Move", 0.2f)))
        .run(sequence(delay(2.5f), call([this](Node* fish) { fadeBonusEffect(fish); })));
    if (Particles* glitter = m_pParticle[kParticleBonusFish]) {
        // Turned for the player's seat too, so that a side seat's earlier effect does not leave it askew.
        glitter->setRotation(seatAngle(seat));
        glitter->restart();
    }
    moneyBonusEffect(seat);
}

void CSceneManager::fadeBonusEffect(Node* fish) {
    // The swimming goes on during the fade; it ends when removeBonusEffect takes the fish away.
    fish->run(sequence(fadeOut(0.5f), delay(1), call([this](Node* faded) { removeBonusEffect(faded); })));
}

/// Takes only its own fish away, not the whole effect node: that also carries the cannon field's aim mark.
void CSceneManager::removeBonusEffect(Node* fish) {
    fish->removeFromParent();
    CGlobal::getSingleton().m_bBossEffectOn = false;
}

// The shake

void CSceneManager::PlayShakeTheScreen(int times, float amplitude) {
    // An earlier shake is stopped first, so two never pull at the layer at once.
    StopShakeTheScreen();
    // One round takes 0.1 seconds, so 6 rounds last 0.6 seconds and 32 last 3.2. The moves are
    // absolute: the layer's resting place has to be the origin.
    const Action shake = sequence(moveTo(0.05f, {amplitude * Convertor::m_fEqualRatio, 0}), moveTo(0.05f, {}));
    m_pGameLayer->run(sequence(repeat(shake, times), placeAt({})), kShakeAction);
}

void CSceneManager::StopShakeTheScreen() {
    m_pGameLayer->stopAction(kShakeAction);
    // A shake stopped halfway would otherwise leave the whole layer shifted.
    m_pGameLayer->setPosition({});
}

// The boss

void CSceneManager::runBossEffect(Vec2 point, enFishType kind) {
    addSprite(m_pGameLayer, "Boss_Effect_001.png")
        .at(point)
        .scale((kind == kFishBoss ? 3.5f : 2) * Convertor::m_fEqualRatio)
        .z(-20)
        .run(sequence(animate("Boss_Effect"), fadeOut(1), removeSelf()));
    if (kind == kFishBoss) PlayShakeTheScreen(6, 15);
}

void CSceneManager::runBossEffect2() {
    playSound(kSoundBossAlarm);
    // Two flashes of 0.8 seconds each. The tag makes a repeated alarm replace the running one.
    runRedFlash("image/shake.png", kBossAlarmTag, 2);
}

// Starts the picture, sounds, shake, bonus and flashes together. The picture grows for 0.6 seconds
// and holds for 1.5; callFuncBossDeadEffect follows at about 2.1 seconds and the cleanup half a
// second later. The flashes go on for 4.8 seconds in all.
void CSceneManager::playBossDeadEffect(enPlayerID seat) {
    const float ratio = Convertor::m_fEqualRatio;
    const bool players = seat == kSeatPlayer;
    const auto& records = CFileManager::getSingleton().m_vecFishInfo;
    const auto boss =
        std::ranges::find_if(records, [](const stFishInfo& fish) { return fish.type.value() == kFishBoss; });
    // The table's own scale applies, or 1 if it has no boss. For the side seats the picture is
    // half as large.
    const float fullScale = (boss == records.end() ? 1 : boss->sprScale) * ratio * (players ? 1 : 0.5f);
    // The heading points from the seat into the screen, so the negative factor leads back to the
    // seat: for the left seat {1, 0} becomes 200 design points to the left of the centre.
    const Vec2 towardSeat = players ? Vec2{} : headingVector(seatAngle(seat)) * (-200 * ratio);

    // On a node of its own rather than the effect node: a bonus fish that ends meanwhile would cut it short.
    addSprite(m_pBossDeadNode, format(bossDeathFrames(), 1))
        .tag(kBossDeathTag)
        .at(Convertor::m_tCenterPt + towardSeat)
        .rotation(seatAngle(seat))
        .scale(0.1f)
        .opacity(0)
        .run(sequence(delay(0.6f), animate(kBossDeathAnimation)))
        .run(sequence(together(fadeIn(0.6f), scaleTo(0.6f, fullScale)), delay(1.5f),
                      call([this] { callFuncBossDeadEffect(); })));
    CGlobal::getSingleton().m_bBossEffectOn = true;
    playSound(kSoundBossDeath);
    playSound(kSoundBossAlarm);
    PlayShakeTheScreen(32, 15);
    moneyBonusEffect(seat);
    // Without a tag these flashes replace no other flash, and no stop by tag ends them early.
    runRedFlash(players ? "image/shake02.png" : "image/shake.png", kNoTag, 6);
}

// The growth to 40 is planned for 2 seconds, but the cleanup after 0.5 cuts it off at about a
// quarter of the way.
void CSceneManager::callFuncBossDeadEffect() {
    addPicture(m_pBossDeadNode, "image/boss_dead.png")
        .at(Convertor::m_tCenterPt)
        .scale(0.1f)
        .run(scaleTo(2, 40))
        .run(sequence(delay(0.5f), call([this] { callFuncBossDeadEffectEnd(); })));
}

void CSceneManager::callFuncBossDeadEffectEnd() {
    // Clears the boss picture and the growing one together, which works because the node carries
    // nothing but this effect.
    m_pBossDeadNode->removeAllChildren();
    CGlobal::getSingleton().m_bBossEffectOn = false;
    // Comes last, when the node is empty and the flag is down.
    CFishManager::getSingletonPtr()->overBossDeadEffect();
}

// Flashes over the whole screen

/// Replaces the flash that has the same tag, which its stop could not otherwise reach.
Node* CSceneManager::addFlash(const char* image, int tag) {
    if (tag != kNoTag) m_pGameLayer->removeChildByTag(tag);
    // Starts invisible, so that the first fade-in has something to do.
    auto flash = addPicture(m_pGameLayer, image).opacity(0).z(kFlashZ).tag(tag);
    stretchOverScreen(flash);
    return flash;
}

void CSceneManager::runRedFlash(const char* image, int tag, int times) {
    // Each time takes 0.8 seconds; after the last one the flash removes itself through
    // callFuncBossRad.
    addFlash(image, tag)->run(sequence(repeat(sequence(fadeIn(0.4f), fadeOut(0.4f)), times), call([this](Node* flash) {
                                           callFuncBossRad(flash);
                                       })));
}

void CSceneManager::callFuncBossRad(Node* flash) {
    flash->removeFromParent();
    CGlobal::getSingleton().m_bBossEffectOn = false;
}

void CSceneManager::playTurntableEffect() {
    // Runs without end and leaves m_bBossEffectOn alone, so only stopTurntableEffect or a new
    // flash with this tag takes it down.
    addFlash("image/shake01.png", kTurntableFlashTag)->run(forever(sequence(fadeIn(0.2f), fadeOut(0.2f))));
}

void CSceneManager::stopTurntableEffect() {
    m_pGameLayer->removeChildByTag(kTurntableFlashTag);
}

void CSceneManager::playLianSuoEffect() {
    // Nothing flashes outside a running game. Inside one it ends by itself after 4.8 seconds,
    // unless stopLianSuoEffect removes it sooner.
    if (m_bInGame) runRedFlash("image/shake.png", kLianSuoFlashTag, 6);
}

void CSceneManager::stopLianSuoEffect() {
    m_pGameLayer->removeChildByTag(kLianSuoFlashTag);
}
