// The chain net: it leaps from fish to fish, holding each in place, and then lands them all at once.

#include "foundation/Global.h"
#include "play/Bullet.h"
#include "play/Fish.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/FortComponent.h"
#include "play/PlayHelpers.h"
#include "play/ProbabilityManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr enFishType kLargestFirstFish = kFishLv10;
constexpr enFishType kLargestNextFish = kFishLv08;
constexpr std::size_t kLongestChain = 16;
constexpr int kMostOfOneKind = 4;
constexpr float kLeapSpeed = 2500;  // design points a second

void holdInPlace(CFish& fish) {
    fish.stopAction(CFish::kActHitTint);  // its end would set the fish going again
    fish.setColor(kWhite);
    fish.setMoveSpeed(fish.moveTag(), 0);
}

}  // namespace

void CBullet::startLianSuo(CFish& fish) {
    if (fish.type() > kLargestFirstFish) return;
    m_nMoveState = kBulletStateNetOpen;
    holdInPlace(fish);
    CSceneManager::getSingletonPtr()->m_bChainGoOn = true;
    callFuncNextLianSuo(fish);
}

void CBullet::callFuncNextLianSuo(CFish& fish) {
    if (!CSceneManager::getSingletonPtr()->m_bChainGoOn) return;
    Node* effects = CGlobal::getSingleton().m_pFishUnderNode;
    const float ratio = Convertor::m_fEqualRatio;
    playSound(kSoundChainLink);
    m_vecChainFish.push_back(&fish);
    ++m_mapChainKind[fish.realKind()];
    addSprite(effects, "Boss_Effect_001.png")
        .at(fish.position())
        .scale(ratio)
        .z(100)
        .run(sequence(animate("Boss_Effect"), fadeOut(0.5f), removeSelf()));

    CFish* next = m_vecChainFish.size() < kLongestChain ? findNextLianSuoFish() : nullptr;
    if (!next) {
        stopAllActions();
        setOpacity(0);
        run(sequence(delay(0.2f), call([this] { callFuncLianSuoEnd(); }), delay(0.3f),
                     call([this] { callFuncActionOver(); })));
        return;
    }

    holdInPlace(*next);
    const Vec2 leap = next->position() - fish.position();
    const float seconds = leap.length() / (kLeapSpeed * ratio);
    setHeading(CFishManager::getLineAngle(fish.position(), next->position()));
    run(sequence(easeSineOut(moveTo(seconds, next->position())), call([this, next] { callFuncNextLianSuo(*next); })));

    auto lightning = addSprite(effects, "purplelightning_001.png").anchor(0.5f, 0).at(fish.position());
    lightning.scale(ratio)
        .rotation(toDegrees(std::atan2(leap.x, leap.y)))
        .run(m_pActions[kBulletActChainLightning])
        .run(scaleTo(seconds, ratio, leap.length() / std::max(lightning->height(), 1.f)));
    m_vecLightning.emplace_back(lightning.get());
}

/// The first in the fish manager's order that may join: the ring fish that a burst brings are not among them.
CFish* CBullet::findNextLianSuoFish() const {
    const CFishManager& fishes = *CFishManager::getSingletonPtr();
    const auto inChain = [this](int kind) {
        const auto counted = m_mapChainKind.find(kind);
        return counted == m_mapChainKind.end() ? 0 : counted->second;
    };
    for (CFish* fish : fishes.m_eState == kWaveTide ? fishes.m_vecQueueFish : fishes.m_vecFish) {
        if (!fish->isVisible() || !fish->isSwimming() || fish->realKind() > kLargestNextFish) continue;
        if (!CFishManager::isInChainReach(*fish) || std::ranges::count(m_vecChainFish, fish) > 0) continue;
        if (inChain(fish->realKind()) < kMostOfOneKind) return fish;
    }
    return nullptr;
}

void CBullet::callFuncLianSuoEnd() {
    CSceneManager::getSingletonPtr()->PlayShakeTheScreen(15, 15);
    int value = 0;
    float factor = 1;
    CProbabilityManager::calculateBulletScore(kFortLianSuo, kBulletChainNet, nullptr, value, factor);

    int total = 0;
    for (CFish* fish : std::exchange(m_vecChainFish, {})) {
        if (!fish->isSwimming()) continue;  // caught by another net meanwhile, and paid by it: not a second time
        fish->setPlayerGetScore(m_ePlayerID, value, m_eSource, true);
        money::increase(total, fish->land(m_ePlayerID, false, true, nullptr));
    }
    // What was credited, fish by fish; counting the last fish twice would report winnings that nobody was paid.
    if (total != 0) {
        if (m_pFort->m_nCOMType == kCOMLianSuo) money::increase(m_pFort->m_pFortCOM->m_nMoneyWon, total);
        m_pFort->setOnceTotalMoney(total);
    }
    playSound(kSoundBossAlarm);
}

void CBullet::removeLianSuo() {
    for (Sprite* lightning : m_vecLightning) {
        if (lightning) lightning->removeFromParent();
    }
    m_vecLightning.clear();
    m_vecChainFish.clear();
}
