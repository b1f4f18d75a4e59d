/*
 * Shows a catch as a coin bar that rises to a height set by its amount, reveals the figure at the
 * top and vanishes a second later. The bars are built once, hidden, and reused; those in use fill
 * the front of the array. playGoldStackEff() takes the next one and queues both fade-out steps as
 * actions on it, and the last step closes the gap it leaves.
 */
#include "play/GoldStack.h"

#include <algorithm>

#include "foundation/Edition.h"
#include "foundation/Ui.h"
#include "play/FortRules.h"

using namespace engine;

namespace {

constexpr float kSlotPitch = 40;
// Bars of one height stand their amounts side by side, 40 points apart: a wider amount is narrowed, so that two
// never read as one number.
constexpr float kLabelWidth = 36;
constexpr float kBarMiddle = 20;
constexpr float kPointsPerPercent = 2.35f;
constexpr float kSecondsPerPercent = 0.007f;
constexpr int kCloseUpAction = 100;

// Slots run to the left: from a first x of -180, slot 2 stands at -260.
Vec2 slotPosition(std::size_t slot) {
    const Vec2 first = edition.isTeVi() ? Vec2{-160, -20} : Vec2{-180, -10};
    return first - Vec2{kSlotPitch * static_cast<float>(slot), 0};
}

}  // namespace

bool CGoldStack::init() {
    for (Bar& bar : m_arrGoldStack) {
        bar.stack = add(this, ProgressTimer::create(picture("spr/goldpower.spr"))).anchor(0.5f, 0).hidden();
        bar.stack->setKind(ProgressTimer::Kind::kBar);
        bar.stack->setMidpoint({0, 0});
        bar.stack->setChangeRate({0, 1});
        bar.label = addLabel(bar.stack, "+0000", font::kAddMoney).at(kBarMiddle, 43).scale(0.8f).hidden();
        bar.coin = addSprite(bar.stack, "Money_01_001.png").rotation(90);
    }
    return true;
}

void CGoldStack::playGoldStackEff(int amount) {
    if (!CanGoldStack()) return;
    const std::size_t slot = m_nInUse++;
    const Bar& bar = m_arrGoldStack[slot];
    const auto percent = static_cast<float>(goldBarPercent(amount));
    // At 40 percent the bar rises 94 points in 0.28 seconds.
    const float top = percent * kPointsPerPercent;
    const float seconds = percent * kSecondsPerPercent;

    bar.label->setText(std::to_string(amount));
    place(bar.label).at(kBarMiddle, top + 20).scale(0.8f).fitWidth(kLabelWidth).hidden();
    place(bar.coin)
        .at(kBarMiddle, 0)
        .visible(true)
        .run(forever(animate("Money_01")))
        .run(moveTo(seconds, {kBarMiddle, top + 10}));
    bar.stack->setPercentage(0);
    // The callbacks hold a copy of the bar: closing up swaps the array's entries, so a reference
    // to the slot could name another bar by then.
    place(bar.stack)
        .at(slotPosition(slot))
        .visible(true)
        .run(sequence(progressTo(seconds, percent), call([bar] { callFuncGoldFadeOut01(bar); }), delay(1),
                      call([this, bar] { callFuncGoldFadeOut02(bar); })));
}

void CGoldStack::callFuncGoldFadeOut01(const Bar& bar) {
    bar.label->setVisible(true);
    bar.coin->setVisible(false);
    bar.coin->stopAllActions();
}

void CGoldStack::callFuncGoldFadeOut02(const Bar& bar) {
    bar.stack->setVisible(false);
    // A slide still under way would pull the bar out of place once it is used again.
    bar.stack->stopAction(kCloseUpAction);

    std::size_t slot = 0;
    while (m_arrGoldStack[slot].stack != bar.stack) ++slot;
    // With four in use and slot 1 leaving, the swaps carry its nodes to slot 3, now the first free
    // one.
    for (--m_nInUse; slot < m_nInUse; ++slot) {
        std::swap(m_arrGoldStack[slot], m_arrGoldStack[slot + 1]);
        Node* next = m_arrGoldStack[slot].stack;
        next->stopAction(kCloseUpAction);
        next->run(moveTo(0.2f, slotPosition(slot)), kCloseUpAction);
    }
}
