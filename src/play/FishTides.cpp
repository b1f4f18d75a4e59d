// Tides: between two waves, pool fish cross the empty screen in a pattern from the path table.

#include <span>

#include "play/Fish.h"
#include "play/FishWorld.h"
#include "play/PathManager.h"

using namespace engine;
using namespace world;

namespace {

constexpr const char* kTideSchedule = "tide";
constexpr float kPointGap = 0.01f;  // seconds between the fish of a pattern while it is laid out
constexpr float kCrossing = 2;      // seconds at speed 1

/// The fish of the first row, which decides how long the tide is.
std::span<const stQueueFish> leadingRow(const stQueuePathInfo& tide) {
    if (tide.bases.empty()) return {};
    return tide.bases.front().fishes;
}

}  // namespace

void CFishManager::startTide() {
    global().freeVoices();
    CDataMgr::instance().saveData();

    m_stQueue = CPathManager::getSingleton().getQueuePath();
    // Also limited by the pool, so that the column drawn for the line fish is one that really gets
    // a fish.
    const std::size_t columns = std::min(m_vecPoolFish.size(), leadingRow(m_stQueue).size());
    m_nQueueLineIndex = columns == 0 ? 0 : SmallTools::RandomRange(0, static_cast<int>(columns) - 1);
    m_nQueueColumn = 0;
    m_fQueueTime = 0;
    // A tide of a type that names no pattern puts nothing out and ends at once, so that the waves go on.
    m_bQueueCreating = columns > 0 && (m_stQueue.isPoint() || m_stQueue.isBezier());
    m_bPointQueue = m_stQueue.isPoint();
    m_bTidePending = true;
    m_eState = kWaveTide;
    schedule(kTideSchedule, 0, [this](float dt) { scheduleUpdateQueue(dt); });
}

// Takes the tide through its stages, one per call: lay out the fish, wait until all are idle, send
// a point pattern back mirrored, wait again, then end. An empty tide counts as over at once.
void CFishManager::scheduleUpdateQueue(float dt) {
    if (global().m_bPause) return;
    if (m_bQueueCreating) return createQueue(dt);
    if (!isQueueOver()) return;
    // Clearing the flag while reading it makes the return crossing happen once. The next time all
    // fish are idle, the tide ends.
    if (std::exchange(m_bPointQueue, false)) return repeateQueue();
    endTide();
    ReappearsFish();
}

void CFishManager::createQueue(float dt) {
    m_fQueueTime += dt;
    // Only the curved tide waits out a freeze. Its time keeps adding up meanwhile, so a column
    // that is overdue comes out as soon as the freeze ends.
    const bool due = m_bPointQueue ? m_fQueueTime > kPointGap : m_fQueueTime > m_stQueue.intervalTime && !isFrozen();
    if (!due) return;
    m_fQueueTime = 0;

    const std::size_t column = m_nQueueColumn++;
    // A point pattern uses its first row alone, one fish per step. A curved tide puts out one fish
    // from every row that is long enough.
    const std::size_t rows = m_bPointQueue ? 1 : m_stQueue.bases.size();
    for (std::size_t r = 0; r < rows && m_vecQueueFish.size() < m_vecPoolFish.size(); ++r) {
        const stBaseQueue& row = m_stQueue.bases[r];
        if (column >= row.fishes.size()) continue;
        CFish* fish = addTideFish(row.fishes[column], r == 0 && column == m_nQueueLineIndex);
        if (m_bPointQueue) {
            // A pattern waits until it is whole.
            runTideMove(fish, moveTo(kCrossing, row.fishes[column].end));
            fish->pause();
        } else {
            if (fish->m_nKind == kFishLv04) fish->m_fRestTime = 10;
            // All fish of a row follow the same first leg, so each row of a curved tide needs at
            // least one.
            runTideMove(fish, bezierTo(kCrossing, row.legs[0].control1, row.legs[0].control2, row.legs[0].end));
        }
    }

    // The first row sets the length: with 10 fish there, a row of 12 never puts out its last two.
    // A used-up pool ends the layout early.
    if (m_nQueueColumn < leadingRow(m_stQueue).size() && m_vecQueueFish.size() < m_vecPoolFish.size()) return;
    m_bQueueCreating = false;
    for (CFish* fish : m_vecQueueFish) fish->resume();
}

CFish* CFishManager::addTideFish(const stQueueFish& row, bool line) {
    // The next pool fish is found by the number already in the tide, so the caller must check that
    // the pool isn't used up.
    CFish* fish = m_vecPoolFish[m_vecQueueFish.size()];
    m_vecQueueFish.push_back(fish);
    const auto kind = static_cast<enFishType>(row.type);
    if (line) {
        fish->createLineFish(kind);
    } else {
        fish->setFishType(kind);
    }
    fish->placeAt(row.start);
    fish->setVisible(true);
    return fish;
}

// The closing call reports the end of the crossing to the fish itself; isQueueOver then looks for
// idle fish.
void CFishManager::runTideMove(CFish* fish, Action move) const {
    fish->runMove(sequence(std::move(move), call([fish] { fish->callFuncActionOver(); })), m_stQueue.moveSpeed,
                  CFish::kActTide);
}

bool CFishManager::isQueueOver() const {
    return std::ranges::all_of(m_vecQueueFish, [](const CFish* fish) { return fish->m_nState == kFishIdle; });
}

void CFishManager::repeateQueue() {
    const Size window = Convertor::m_curSize;
    for (std::size_t i = 0; i < m_vecQueueFish.size(); ++i) {
        // Fish and row entries match by index because a point pattern has put out one fish for
        // each column of the first row, in order.
        const stQueueFish& row = leadingRow(m_stQueue)[i];
        // The start alone decides the axis, and the end is mirrored along the same one. In a
        // window 1000 wide, a start at x = -50 becomes 1050 with y unchanged; a start above or
        // below the window is flipped vertically instead.
        const bool sideways = row.start.x < 0 || row.start.x > window.width;
        const auto mirrored = [&](Vec2 p) {
            return sideways ? Vec2{window.width - p.x, p.y} : Vec2{p.x, window.height - p.y};
        };
        CFish* fish = m_vecQueueFish[i];
        fish->setFishType(fish->m_nKind);
        fish->placeAt(mirrored(row.start));
        fish->setVisible(true);
        runTideMove(fish, moveTo(kCrossing, mirrored(row.end)));
    }
}

// Ends any move and resets each fish before the list is cleared. The fish stay in the pool, where
// the next tide takes them from the front again.
void CFishManager::removeSpecialFish() {
    for (CFish* fish : m_vecQueueFish) {
        fish->callFuncActionOver();
        fish->resetFishInfo();
    }
    m_vecQueueFish.clear();
}

// Runs before ReappearsFish, so the tide's fish are gone and the state has moved on when the
// regular fish return.
void CFishManager::endTide() {
    removeSpecialFish();
    m_eState = kWaveTideOver;
    m_bTidePending = false;
    if (m_pBossFish) m_pBossFish->m_bBossOnStage = false;
    unschedule(kTideSchedule);
}
