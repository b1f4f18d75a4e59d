/*
 * Checks how a modal layer passes taps to its own menu and keeps them from a button behind it,
 * through two counters that the buttons' callbacks raise. The fixture builds the scene and sets
 * the layer's touch target but does not register the layer. A test does that with
 * addTouchDispatcher at the moment the layer should open, which allows touches that begin before.
 * Whole taps go through tap, while overlapping or interrupted ones are sent to the touch
 * dispatcher as separate began and ended calls with a finger number.
 */
#include "foundation/NoTouchLayer.h"
#include "foundation/UIButton.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The two positions are 300 apart and a button's face is 80 wide, so no tap can hit both.
constexpr Vec2 kBehindButton{100, 100};
constexpr Vec2 kModalButton{400, 100};

class ModalLayer : public testing::Test {
protected:
    ModalLayer() {
        director().runScene(make<Scene>());
        addCountingButton(addMenu(director().scene()), kBehindButton, behindTaps);
        modal = add(director().scene(), create<CNoTouchLayer>());
        menu = addMenu(modal);
        button = addCountingButton(menu, kModalButton, modalTaps);
        modal->m_pTouchTarget = menu;
    }
    // The buttons refer to this fixture's counters, so the scene is taken down before those
    // members are gone.
    ~ModalLayer() override {
        director().runScene(nullptr);
        endFrame();
    }

    // The callback keeps a reference to taps, so the counter has to outlive any tap on the button.
    static CUIButton* addCountingButton(Node* menu, Vec2 at, int& taps) {
        Node* face = make<Node>();
        face->setSize({80, 40});
        return add(menu, CUIButton::create(face, nullptr, "name.png", [&taps](Node*) { ++taps; })).at(at);
    }

    CNoTouchLayer* modal;
    Menu* menu;
    CUIButton* button;
    int behindTaps = 0;
    int modalTaps = 0;
};

TEST_F(ModalLayer, ShieldsWhatIsBehindOnlyWhileItHasATargetAndIsInTheScene) {
    modal->addTouchDispatcher();
    tap(kBehindButton);
    tap(kModalButton);
    EXPECT_EQ(behindTaps, 0);
    EXPECT_EQ(modalTaps, 1);

    modal->m_pTouchTarget = nullptr;
    tap(kBehindButton);
    EXPECT_EQ(behindTaps, 1);

    // Holds the layer while it has no parent; removal could otherwise destroy it before it is
    // added again.
    const Ref<Node> kept = modal;
    modal->m_pTouchTarget = menu;
    modal->removeFromParent();
    director().scene()->addChild(modal);
    // Being back in the scene with a target is not enough. Removal ended the registration, so the
    // tap passes through until addTouchDispatcher is called again.
    tap(kBehindButton);
    EXPECT_EQ(behindTaps, 2);
}

TEST_F(ModalLayer, NeitherASecondFingerNorClosingUnderAFingerJamsIt) {
    modal->addTouchDispatcher();
    touchDispatcher().began(1, kModalButton);
    // The second finger comes and goes while the first is down. It must neither reach the button
    // behind nor spoil the first finger's tap.
    touchDispatcher().began(2, kBehindButton);
    touchDispatcher().ended(2, kBehindButton);
    touchDispatcher().ended(1, kModalButton);
    EXPECT_EQ(modalTaps, 1);

    touchDispatcher().began(1, kModalButton);
    // The layer closes under a held finger, so the release counts for nothing. Nothing of that
    // press may linger, or the tap after reopening would be lost.
    modal->delTouchDispatcher();
    touchDispatcher().ended(1, kModalButton);
    modal->addTouchDispatcher();
    EXPECT_EQ(modalTaps, 1);
    tap(kModalButton);
    EXPECT_EQ(modalTaps, 2);
    EXPECT_EQ(behindTaps, 0);
}

TEST_F(ModalLayer, OneThatOpensUnseenUnderAnotherWaitsItsTurn) {
    modal->addTouchDispatcher();
    int underTaps = 0;
    // Registers later but lies lower, at z -1. Drawing order decides, so the first tap goes to the
    // upper layer and gives (1, 0); once that is removed, the lower one answers without
    // registering again and gives (1, 1).
    auto under = add(director().scene(), create<CNoTouchLayer>()).z(-1);
    under->addTouchDispatcher();
    under->m_pTouchTarget = addMenu(under).get();
    addCountingButton(under->m_pTouchTarget, kModalButton, underTaps);

    tap(kModalButton);
    EXPECT_EQ(std::pair(modalTaps, underTaps), std::pair(1, 0));
    modal->removeFromParent();
    tap(kModalButton);
    EXPECT_EQ(std::pair(modalTaps, underTaps), std::pair(1, 1));
}

TEST_F(ModalLayer, OpeningCancelsAPressBehindIt) {
    // The press starts before the layer opens and ends after it, and must not count as a tap on
    // the button behind.
    touchDispatcher().began(1, kBehindButton);
    modal->addTouchDispatcher();
    touchDispatcher().ended(1, kBehindButton);
    EXPECT_EQ(behindTaps, 0);
}

TEST_F(ModalLayer, AButtonDarkensWhileHeldAndMayOnlyLookDisabled) {
    const auto colors = [this] { return std::pair(button->normalImage()->color(), button->m_pNameSprite->color()); };
    button->setBtnNameColor(kRed);
    touchDispatcher().began(1, kModalButton);
    EXPECT_EQ(colors(), std::pair(grey(180), grey(180)));
    touchDispatcher().ended(1, kModalButton);
    // On release the name returns to the red it was given, not to the white of the image.
    EXPECT_EQ(colors(), std::pair(kWhite, kRed));

    button->setIsEnabled(false, true, true);
    EXPECT_EQ(colors(), std::pair(grey(130), grey(130)));
    tap(kModalButton);
    button->setIsEnabled(false);
    tap(kModalButton);
    // One tap came from the press above and one from the button that merely looked disabled; the
    // truly disabled button added none.
    EXPECT_EQ(modalTaps, 2);
}

}  // namespace
