#pragma once

#include <array>

#include "engine/Engine.h"

/// Up to five stacks of coins that rise beside the player's cannon, one for each recent catch. A child of that cannon.
class CGoldStack : public engine::Node {
public:
    bool init() override;

    /// Whether a bar is free.
    bool CanGoldStack() const { return m_nInUse < m_arrGoldStack.size(); }
    /// Takes the lowest free bar; nothing shows while none is free.
    void playGoldStackEff(int amount);

private:
    /// The nodes of one stack.
    struct Bar {
        engine::Weak<engine::ProgressTimer> stack;
        engine::Weak<engine::BitmapLabel> label;
        engine::Weak<engine::Sprite> coin;
    };

    /// The bar has risen and shows its amount; a second later it goes, and the others close up.
    static void callFuncGoldFadeOut01(const Bar& bar);
    void callFuncGoldFadeOut02(const Bar& bar);

    std::array<Bar, 5> m_arrGoldStack;  ///< by slot; those in use come first
    std::size_t m_nInUse = 0;
};
