#pragma once

#include <optional>

#include "engine/Engine.h"

/// Pages a horizontal strip of equally wide cards, one card a swipe or an arrow press. The panel that shows the
/// strip owns the pager and passes it the touches.
class SwipePager {
public:
    /// Takes over a strip whose card 0 shows at x = 0, and puts it on `startPage` at once.
    void attach(engine::Node* strip, int cardCount, float cardWidth, int startPage);

    int page() const { return m_nCurPage; }

    /// Slides to the next or the previous card. False, and nothing moves, at that end of the strip.
    bool turn(bool next);

    /// The part of the window in which a swipe counts.
    static bool inSwipeArea(engine::Vec2 point);

    /// Remembers where a touch began; true when that is in the swipe area.
    bool touchBegan(engine::Vec2 point);

    /// Whether the touch that ends here asks for the next card (true) or the previous one (false), if for any.
    std::optional<bool> touchEnded(engine::Vec2 point);

    static constexpr float kTurnSeconds = 0.25f;

private:
    engine::Vec2 stripPosition() const;

    engine::Weak<engine::Node> m_pStrip;
    int m_nCardCount = 0;
    float m_fCardWidth = 0;
    int m_nCurPage = 0;  // the card in the middle
    engine::Vec2 m_ptTouchBegan;
    engine::Vec2 m_ptTouchEnded;
};
