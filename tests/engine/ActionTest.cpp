/*
 * Runs actions on nodes in the fixture's scene and checks positions, call counts and lifetimes
 * after a set time. A frame lasts a sixtieth of a second, so expected values follow from the time
 * stepped. Several callbacks remove the node or action that is calling them, so order and lifetime
 * matter.
 */
#include "engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using Actions = EngineTest;

TEST_F(Actions, ASequenceCarriesSpareTimeOverAndEndsExactly) {
    auto node = addNode(scene);
    int calls = 0;
    // A round of 0.01 s is shorter than a frame; if its spare time were dropped, 0.5 s would bring
    // 30 calls, not 50.
    node->run(sequence(repeat(sequence(moveBy(0.01f, {1, 0}), call([&] { ++calls; })), 100), moveTo(0.5f, {7, 9})));
    runFor(0.5f);
    EXPECT_NEAR(calls, 50, 1);
    runFor(1.02f);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(node->position(), Vec2(7, 9));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, EachKindPassesItsMidpointAndReachesItsEnd) {
    // Jump: half of 20 plus the height of 100 is 110. Bezier: 0.375 * 80 + 0.375 * 80 + 0.125 * 8
    // is 61. The turn to 270 goes back 90 degrees, so it passes 315.
    const struct {
        const char* name;
        Action action;
        float (*read)(const Node&);
        float middle, end;
    } cases[] = {
        {"jump", jumpTo(1, {0, 20}, 100), [](const Node& n) { return n.y(); }, 110, 20},
        {"bezier", bezierBy(1, {0, 80}, {0, 80}, {0, 8}), [](const Node& n) { return n.y(); }, 61, 8},
        {"scale", scaleBy(1, 3), [](const Node& n) { return n.scaleY(); }, 2, 3},
        {"shorter way", rotateTo(1, 270), [](const Node& n) { return n.rotation(); }, 315, 270},
        {"fade", fadeTo(1, 55), [](const Node& n) { return 1.f * n.opacity(); }, 155, 55},
        {"tint", tintTo(1, {55, 0, 0}), [](const Node& n) { return 1.f * n.color().r; }, 155, 55},
        {"sine", easeSineOut(moveBy(1, {100, 0})), [](const Node& n) { return n.x(); }, 70.7f, 100},
        {"overshoot", easeBackOut(moveBy(1, {100, 0})), [](const Node& n) { return n.x(); }, 108.75f, 100},
        {"moves add up", together(moveBy(1, {10, 0}), bob({4, 0}, 0.5f)), [](const Node& n) { return n.x(); }, 9, 10},
    };
    for (const auto& [name, action, read, middle, end] : cases) {
        auto node = addNode(scene).run(action);
        runFor(0.5f);
        EXPECT_NEAR(read(*node), middle, 0.1f) << name;
        runFor(0.6f);
        EXPECT_NEAR(read(*node), end, 0.001f) << name;
    }
}

TEST_F(Actions, ACallbackMayRemoveItsNodeAndGoOnUsingIt) {
    const Weak<Node> node = addNode(scene);
    bool ranOn = false;
    // The node must outlive its removal until the callback returns, as setPosition still uses it.
    node->run(sequence(call([&] {
                           node->removeFromParent();
                           node->setPosition(1, 2);
                       }),
                       call([&] { ranOn = true; })));
    step();
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(node, nullptr);
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
    auto node = addNode(scene);
    node->run(forever(sequence(delay(0.1f), call([&] {
                                   // The new action takes the stopped one's tag; if the old loop
                                   // went on, x would jump by 100.
                                   node->stopAction(1);
                                   node->run(moveBy(0.1f, {0, 5}), 1);
                               }),
                               moveBy(0, {100, 0}))),
              1);
    runFor(1);
    EXPECT_THAT(node->position(), IsAbout(0, 5));
}

TEST_F(Actions, ACallbackMayReplaceTheDialogThatItRunsIn) {
    constexpr int kDialog = 24;
    int opened = 0;
    std::function<void()> open = [&] {
        scene->removeChildByTag(kDialog);
        auto button = addNode(addNode(scene).tag(kDialog));
        if (++opened < 5)
            button->run(sequence(delay(0.05f), call(open), call([] { FAIL() << "a closed dialog ran on"; })));
    };
    const int before = Node::liveCount();
    open();
    runFor(1);
    EXPECT_EQ(opened, 5);
    // What stays is the last dialog and its button; the four closed pairs must be freed.
    EXPECT_EQ(Node::liveCount(), before + 2);
}

TEST_F(Actions, ASpeedOfZeroHoldsUntilItIsRaised) {
    auto node = addNode(scene).run(withSpeed(moveBy(2, {200, 0}), 2), 3);
    runFor(0.25f);
    node->setActionSpeed(3, 0);
    runFor(5);
    EXPECT_THAT(node->position(), IsAbout(50, 0));
    // Replaces the 2 and does not scale it: one second covers 0.5 s of the move, or 50.
    node->setActionSpeed(3, 0.5f);
    runFor(1);
    EXPECT_THAT(node->position(), IsAbout(100, 0));
}

TEST_F(Actions, AKeptActionRunsAgainAndOnSeveralNodes) {
    const Action hop = moveBy(0.1f, {10, 0});
    auto first = addNode(scene).run(hop);
    step(3);
    // Starts with the first node halfway through hop, so progress must belong to the run.
    auto second = addNode(scene).run(hop);
    runFor(0.2f);
    first->run(hop);
    runFor(0.2f);
    EXPECT_THAT(first->position(), IsAbout(20, 0));
    EXPECT_THAT(second->position(), IsAbout(10, 0));
}

TEST_F(Actions, ClocksRunOnlyInTheSceneAndUnpaused) {
    const Ref<Node> node = make<Node>();
    std::vector<int> gaps;
    node->run(moveBy(1, {60, 0}));
    node->schedule("tick", 0.11f, [&](float seconds) { gaps.push_back(std::lround(seconds * 60)); });
    step(30);
    scene->addChild(node);
    step(10);
    node->pause();
    step(30);
    node->resume();
    step(5);
    node->removeFromParent(false);
    step(30);
    // 15 unpaused frames in the scene move 15. Six frames are 0.1 s, short of 0.11, so a tick
    // takes seven.
    EXPECT_THAT(node->position(), IsAbout(15, 0));
    EXPECT_THAT(gaps, ElementsAre(7, 7));
}

TEST_F(Actions, AnEndlessInstantStepRunsOnceAFrameAndAGoneTargetIsNotCalled) {
    auto target = addNode(scene);
    int calls = 0;
    // An instant action uses up no time, so the loop must itself wait for the next frame.
    addNode(scene).run(forever(call(guard(target, [&] { ++calls; }))));
    step(10);
    target->removeFromParent();
    step(10);
    EXPECT_NEAR(calls, 12, 1);
}
