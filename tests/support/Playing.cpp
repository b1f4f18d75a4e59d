/*
 * Drives the running scene as a player would: touches go through the dispatcher, and frames pass
 * by ticking the director with a fixed length. The waits and the gestures all come down to `step`.
 * A tap on an image finds its node, a tap on a node its centre, and a tap on a point is a drag
 * without moves. The queries read the scene as it stands and let no frame pass.
 */
#include "support/Playing.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneQuery.h"
#include "foundation/Global.h"

using namespace engine;

namespace {

/// Apart from the low ids, which tests use for fingers that they hold down.
constexpr int kFinger = 100;

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

void step(int frames) {
    while (frames-- > 0) director().tick(kFrameSeconds);
}

void runFor(float seconds) {
    step(framesIn(seconds));
}

bool runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void skipSeconds(double seconds) {
    engine::clock().advance(seconds);
}

void tap(Vec2 point) {
    drag(point, point, 0);
}

void tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "nothing to tap";
    tap(node->toWorld(node->center()));
}

void tap(std::string_view image) {
    ASSERT_TRUE(shows(image)) << "nothing visible shows " << image;
    tap(nodeShowing(image));
}

void drag(Vec2 from, Vec2 to, int frames) {
    touchDispatcher().began(kFinger, from);
    step();
    // The last move lands on `to`, as frame / frames is then 1. With 0 frames the loop and its
    // division are skipped.
    for (int frame = 1; frame <= frames; ++frame) {
        touchDispatcher().moved(kFinger, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    touchDispatcher().ended(kFinger, to);
    step();
}

void pressBack() {
    touchDispatcher().backPressed();
    step();
}

bool shows(std::string_view image) {
    return nodeShowing(image) != nullptr;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    director().scene()->forEachVisible([&](Node& node) {
        if (node.shownText()) texts.push_back(*node.shownText());
    });
    return texts;
}

int idlePooledSprites() {
    const Node* nets = CGlobal::getSingleton().m_pNetBatch;
    if (!nets) return 0;
    // The exact type is compared, since a dynamic_cast would count subclasses of Sprite too.
    const auto isPooled = [](const Node* node) { return typeid(*node) == typeid(Sprite) && !node->isVisible(); };
    return static_cast<int>(std::ranges::count_if(nets->children(), isPooled));
}
