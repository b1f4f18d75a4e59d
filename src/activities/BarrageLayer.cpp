/*
 * Scrolls comment lines from right to left, one per lane and so no more at once than there are
 * lanes. Each frame update counts down to the next line, has creatTTf start it in a free lane,
 * moves the running lines and frees the lanes of those that have left. A lane limits only the
 * number of lines; the height is drawn separately. While the lines are switched off, every frame
 * resets lanes and clocks.
 */
#include "activities/BarrageLayer.h"

#include "foundation/Convertor.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr std::array<float, 3> kCrossingSeconds = {3, 5, 9};
constexpr float kOwnTextDelay = 1.5f;
/// In design units: kept clear at the top and the bottom, and between two lines.
constexpr float kMargin = 150;
constexpr float kLineSpacing = 25;
constexpr int kMostRedraws = 82;

/// The chatter dies down as the room goes on.
float lineInterval(float elapsed) {
    return elapsed < 35 ? 1 : elapsed <= 60 ? 2 : 3;
}

Color drawColor() {
    constexpr Color kOrange{255, 150, 0};
    const int roll = SmallTools::RandomRange(1, 100);
    // One roll against rising limits: 30% white, 20% orange, 10% green and the remaining 40%
    // yellow.
    return roll <= 30 ? kWhite : roll <= 50 ? kOrange : roll <= 60 ? kGreen : kYellow;
}

}  // namespace

BarrageLayer* BarrageLayer::create() {
    return engine::create<BarrageLayer>();
}

bool BarrageLayer::init() {
    initMember();
    scheduleUpdate();
    return true;
}

// A posted text still waiting in m_ownText survives the reset; with both clocks back at 0 it waits
// out its delay anew.
void BarrageLayer::initMember() {
    for (Lane& lane : m_lanes) {
        if (lane.line) lane.line->removeFromParent();
        lane = {};
    }
    m_fElapsed = m_fPostTime = 0;
    m_fNextLineTime = 1;
}

void BarrageLayer::update(float dt) {
    if (!CSceneManager::getSingletonPtr()->m_bBarrageOn) return initMember();

    m_fElapsed += dt;
    m_fNextLineTime -= dt;
    if (m_fNextLineTime <= 0) {
        // The interval restarts even if creatTTf finds no free lane, so a missed line is skipped,
        // not made up for.
        m_fNextLineTime = lineInterval(m_fElapsed);
        if (!edition.is(Edition::kTeResRb)) creatTTf();
    }

    for (Lane& lane : m_lanes) {
        if (!lane.line) continue;
        // A fixed step per frame, independent of dt: a width of 1200 crossed in 5 seconds at 60
        // frames a second makes 4 units.
        const float step = Convertor::m_curSize.width / lane.crossingSeconds / kFramesPerSecond;
        lane.line->setPosition(lane.line->position() - Vec2(step, 0));
        // The lane stays taken until the line's right end has passed the left edge.
        if (lane.line->bounds().maxX() >= 0) continue;
        lane.line->removeFromParent();
        lane = {};
    }
}

void BarrageLayer::creatTTf() {
    const auto lane = std::ranges::find_if(m_lanes, [](const Lane& each) { return !each.line; });
    if (lane == m_lanes.end()) return;

    const Size window = Convertor::m_curSize;
    const auto addLine = [&](const std::string& text, int fontSize, float y) {
        auto line =
            addText(this, text, "AppleGothic", static_cast<float>(fontSize)).anchor(0, 0.5f).at(window.width, y);
        // A dark edge keeps a line readable over the brightest fish.
        return line.scale(Convertor::m_fEqualRatio).stroke({10, 25, 55}, 1.5f).tag(lane - m_lanes.begin());
    };
    // Until the delay is over, ordinary lines keep coming; then the player's own text takes the
    // next free lane, larger and at mid-height.
    if (m_ownText && m_fElapsed - m_fPostTime >= kOwnTextDelay) {
        lane->line = addLine(*m_ownText, SmallTools::RandomRange(50, 55), std::trunc(window.height / 2));
        m_ownText.reset();
    } else {
        const int fontSize = SmallTools::RandomRange(30, 35);
        const float y = drawFreeHeight();
        const std::string text = CFileManager::getSingleton().getBarrageText();
        lane->line = addLine(text, fontSize, y).color(drawColor());
    }
    // Must be set before update's loop, which divides by it in this same frame.
    lane->crossingSeconds = kCrossingSeconds[SmallTools::RandomRange(0, kCrossingSeconds.size() - 1)];
}

float BarrageLayer::drawFreeHeight() const {
    const float r = Convertor::m_fEqualRatio;
    for (int redraws = 0;; ++redraws) {
        const auto y = static_cast<float>(SmallTools::RandomRange(
            static_cast<int>(kMargin * r), static_cast<int>(Convertor::m_curSize.height - kMargin * r)));
        const auto isNear = [&](const Lane& lane) {
            return lane.line && std::abs(lane.line->y() - y) < kLineSpacing * r;
        };
        // At a ratio of 1 and with a line at 300, a draw of 320 is rejected and 325 passes. After
        // 83 redraws the height is taken even if it is too near, so the loop ends on a crowded
        // screen.
        if (redraws > kMostRedraws || std::ranges::none_of(m_lanes, isNear)) return y;
    }
}
