// Ring bursts: three rings of pool fish that swim outward from one point.

#include "play/Fish.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

// launchRing counts back by this number through the pool, so a ring must consist of exactly this
// many consecutive pool fish.
constexpr int kFishPerRing = 24;
constexpr int kRingsPerBurst = 3;
constexpr float kRingGap = 3;  // seconds
/// Radians from one fish to the next: about 105 degrees, which spreads 24 fish evenly.
constexpr float kDirectionStep = 14.4f;
constexpr const char* kBuildSchedule = "build ring";
constexpr const char* kWaitSchedule = "next ring";

/// Somewhere in the middle of the screen, and if there is room for that, well away from the last one.
Vec2 drawCenter(Vec2 last) {
    const auto middleOf = [](float extent) {
        return SmallTools::RandomRange(static_cast<int>(0.3f * extent), static_cast<int>(0.7f * extent));
    };
    Vec2 center;
    // The limit keeps a small window, where no point may be far enough away, from looping forever;
    // the last draw is then used however close it is.
    for (int tries = 0; tries < 100; ++tries) {
        center = {middleOf(Convertor::m_curSize.width), middleOf(Convertor::m_curSize.height)};
        if (distance(center, last) > 100) break;
    }
    return center;
}

}  // namespace

// Centre and kind are drawn once per burst, so all three rings share them. The loop needs a range
// of at least two kinds to end.
void CFishManager::newFishGroup() {
    m_ptRingCenter = drawCenter(m_ptRingCenter);
    const enFishType lastKind = m_nRingKind;
    while (m_nRingKind == lastKind)
        m_nRingKind = static_cast<enFishType>(SmallTools::RandomRange(kFishLv03, kFishLv09));
    scheduleUpdateNewFish();
}

void CFishManager::scheduleUpdateNewFish() {
    schedule(kBuildSchedule, 0, [this](float) { newQueue(); });
}

// Adds one hidden fish per call until the ring is whole. When the pool runs out, building stops.
void CFishManager::newQueue() {
    if (m_nPoolIndex >= m_vecPoolFish.size()) return unschedule(kBuildSchedule);
    CFish* fish = m_vecPoolFish[m_nPoolIndex++];
    fish->park();
    fish->setFishType(m_nRingKind);
    fish->placeAt(m_ptRingCenter);
    const float direction = kDirectionStep * static_cast<float>(m_nRingIndex);
    // One window width from a centre in the middle of the screen lies outside in every direction,
    // provided the window isn't taller than wide.
    fish->m_stPathInfo.end =
        m_ptRingCenter + Vec2{std::cos(direction), std::sin(direction)} * Convertor::m_curSize.width;
    m_vecRingFish.push_back(fish);
    if (++m_nRingIndex == kFishPerRing) launchRing();
}

void CFishManager::launchRing() {
    for (std::size_t i = m_nPoolIndex - kFishPerRing; i < m_nPoolIndex; ++i) {
        CFish* fish = m_vecPoolFish[i];
        fish->setVisible(true);
        fish->swimToEnd(3, fish->cruiseSpeed());
    }
    // Rebuilt from the regular fish and all ring fish so far, so repeated launches don't enter a
    // fish twice.
    m_vecAllFish = m_vecFish;
    m_vecAllFish.insert(m_vecAllFish.end(), m_vecRingFish.begin(), m_vecRingFish.end());
    m_bRingOut = true;
    m_nRingIndex = 0;
    unschedule(kBuildSchedule);

    // Goes 1, 2, 0: the first two rings each start a wait, and the third returns below and ends
    // the burst.
    m_nRingNum = (m_nRingNum + 1) % kRingsPerBurst;
    if (m_nRingNum == 0) return;
    m_fRingWait = kRingGap;
    schedule(kWaitSchedule, 0, [this](float dt) { scheduleThreeNewFish(dt); });
}

void CFishManager::scheduleThreeNewFish(float dt) {
    // The wait stands still while the fish are frozen.
    if (!isFrozen()) m_fRingWait -= dt;
    if (m_fRingWait > 0) return;
    unschedule(kWaitSchedule);
    scheduleUpdateNewFish();
}

// Stops a burst at either stage, building or waiting, and lets the next one start at its first
// ring.
void CFishManager::initNewFish() {
    unschedule(kBuildSchedule);
    unschedule(kWaitSchedule);
    m_nRingIndex = m_nRingNum = 0;
}
