/*
 * Sends taps and drags into the scene and checks who receives them and in what order. Delegates
 * are asked by priority, lowest first, and among equals the last registered comes first; one that
 * swallows ends the round. Tests rely on this order when they register a modal layer after the
 * menu or list it covers. Listeners write into the fixture's log and buttons count into presses,
 * which the tests compare.
 */
#include "engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Notes the touches that reach it, and hands them on to a target as the game's modal layers do.
struct Listener : Layer {
    bool touchBegan(const Touch& touch) override {
        log->push_back(name);
        if (target) target->touchBegan(touch);
        // Claims the touch even if the target turned it down.
        return true;
    }
    void touchEnded(const Touch& touch) override {
        if (target) target->touchEnded(touch);
    }
    void touchesBegan(const Touches&) override { log->push_back(name + " set"); }

    std::string name;
    // Must be set before a touch arrives; target may stay null.
    std::vector<std::string>* log = nullptr;
    Layer* target = nullptr;
};

struct Touching : EngineTest {
    Listener* listener(const std::string& name) {
        Listener* layer = add(scene, make<Listener>());
        layer->name = name;
        layer->log = &log;
        return layer;
    }
    Listener* delegate(const std::string& name, int priority, bool swallows) {
        Listener* layer = listener(name);
        touchDispatcher().addDelegate(layer, priority, swallows);
        return layer;
    }
    MenuItem* button(Node* menu, Vec2 at) {
        return add(menu, MenuItem::create(ColorLayer::create(kRed, {40, 40}), nullptr, [this](Node*) { ++presses; }))
            .at(at);
    }
    ScrollView* list(Node* parent) {
        auto* content = make<Node>();
        content->setSize({100, 1000});
        return add(parent, ScrollView::create({100, 100}, content, ScrollView::Direction::kVertical));
    }

    std::vector<std::string> log;
    int presses = 0;
};

}  // namespace

TEST_F(Touching, LowerPriorityComesFirstThenTheLastRegistered) {
    // Created first but called last: touch sets come after the delegates.
    listener("play")->setTouchSetsEnabled(true);
    delegate("late", 5, false);
    delegate("first", 0, false);
    delegate("second", 0, false);
    delegate("urgent", -1, false);
    tap(Vec2{1, 1});
    EXPECT_THAT(log, ElementsAre("urgent", "second", "first", "late", "play set"));

    log.clear();
    // As the newest at priority 0 it precedes second and first, and swallowing keeps the touch
    // from them, late and play.
    delegate("modal", 0, true);
    tap(Vec2{1, 1});
    EXPECT_THAT(log, ElementsAre("urgent", "modal"));
}

TEST_F(Touching, AButtonActsOnceWhetherOrNotAModalLayerForwardsTheTouch) {
    for (const bool modalLast : {false, true}) {
        presses = 0;
        Listener* modal = delegate("modal", kMenuPriority, true);
        modal->target = addMenu(modal);
        button(modal->target, {50, 50});
        // Registering again makes the modal layer the newest, so it is asked before the menu and
        // hands the touch on; either way the button may act once.
        if (modalLast) touchDispatcher().addDelegate(modal, kMenuPriority, true);
        tap(Vec2{50, 50});
        EXPECT_EQ(presses, 1) << modalLast;
        modal->removeFromParent();
    }
}

TEST_F(Touching, AButtonIgnoresTouchesWhenHiddenDisabledLeftOrClosedUnderTheFinger) {
    auto panel = addNode(scene);
    MenuItem* item = button(addMenu(panel), {50, 50});
    panel->setVisible(false);
    tap(item);
    panel->setVisible(true);
    item->setEnabled(false);
    tap(item);
    item->setEnabled(true);
    drag({50, 50}, {150, 50});
    // Sent by hand, so that the panel can go between the start and the end of one touch.
    touchDispatcher().began(0, {50, 50});
    panel->removeFromParent();
    touchDispatcher().ended(0, {50, 50});
    EXPECT_EQ(presses, 0);

    scene->addChild(panel);
    tap(item);
    EXPECT_EQ(presses, 1);
}

TEST_F(Touching, AListScrollsInsideItsModalLayerButNotUnderAnother) {
    Listener* modal = listener("modal");
    ScrollView* view = list(modal);
    button(addMenu(view->container()), {50, 150});
    // Swallows ahead of the list and has no target, yet the list inside it must still scroll.
    touchDispatcher().addDelegate(modal, kMenuPriority, true);

    drag({50, 90}, {50, 10});
    // Lets the fling die out, so the offset can be compared exactly below.
    runFor(3);
    const Vec2 flung = view->contentOffset();
    EXPECT_LT(flung.y, -80);

    delegate("popup", kMenuPriority, true);
    drag({50, 90}, {50, 10});
    EXPECT_EQ(view->contentOffset(), flung);
}

TEST_F(Touching, AListSpringsBackAndHidesWhatItClipsFromTouches) {
    ScrollView* view = list(scene);
    button(addMenu(view->container()), {50, 150});
    // Above the view's 100, so the button there is clipped and must not react.
    tap(Vec2{50, 150});
    EXPECT_EQ(presses, 0);
    drag({50, 10}, {50, 90});
    EXPECT_GT(view->contentOffset().y, 10);
    runFor(1);
    EXPECT_EQ(view->contentOffset(), view->maxOffset());
}

TEST_F(Touching, AnEditBoxCountsCharactersAndFinishesOnATouchElsewhere) {
    auto box = add(scene, EditBox::create({100, 30}, "")).at(100, 100);
    box->setMaxLength(4);
    tap(box);
    ASSERT_EQ(EditBox::focused(), box);
    // The line break is dropped and the limit of 4 counts characters, not bytes: a大鱼b fits, the
    // exclamation mark does not.
    box->type("a\n大鱼b!");
    box->eraseLast();
    tap(Vec2{5, 5});
    EXPECT_EQ(EditBox::focused(), nullptr);
    EXPECT_EQ(box->text(), "a大鱼");
}

TEST_F(Touching, AnEditBoxsCaretStaysLitWhileOneTypesAndBlinksWhileOneDoesNot) {
    auto box = add(scene, EditBox::create({100, 30}, "")).at(100, 100);
    const Node* caret = nullptr;
    // The caret is taken to be the colour layer two levels below the box.
    for (const Node* field : box->children()) {
        for (const Node* child : field->children()) {
            if (dynamic_cast<const ColorLayer*>(child)) caret = child;
        }
    }
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->isShown());

    tap(box);
    // Two keys a second.
    for (int frame = 1; frame <= 120; ++frame) {
        step();
        // A key each half second must start the blink anew, before the caret goes dark.
        if (frame % 30 == 0) box->type("a");
        ASSERT_TRUE(caret->isShown()) << frame;
    }
    int dark = 0;
    int lit = 0;
    for (int frame = 0; frame < 150; ++frame) {
        step();
        ++(caret->isShown() ? lit : dark);
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(lit, dark);

    box->finishEditing();
    runFor(2);
    EXPECT_FALSE(caret->isShown());
}

TEST_F(Touching, AMessageBoxCoversEverythingUntilItIsClosed) {
    MenuItem* item = button(addMenu(scene), {20, 20});
    showMessageBox("first", "title");
    showMessageBox("second", "title");
    // The repeated text opens no third box: two closings, by back and by button, are enough.
    showMessageBox("first", "title");
    tap(item);
    EXPECT_EQ(presses, 0);
    pressBack();
    EXPECT_EQ(messageBoxText(), "first");
    tap(kMessageBoxButton);
    tap(item);
    EXPECT_EQ(presses, 1);
}
