/*
 * Keeps the index of the centred card and works out the strip's x from it, so a turn that cuts
 * into a running slide still ends exactly on a card. Touches move nothing here: touchEnded only
 * answers with a direction, which the caller passes on to turn.
 */
#include "activities/SwipePager.h"

#include <algorithm>

#include "foundation/Convertor.h"

using namespace engine;

namespace {

constexpr Rect kSwipeArea{225, 90, 575, 310};  // in design pixels
constexpr int kTurnActionTag = 1;

}  // namespace

void SwipePager::attach(Node* strip, int cardCount, float cardWidth, int startPage) {
    m_pStrip = strip;
    m_nCardCount = cardCount;
    m_fCardWidth = cardWidth;
    m_nCurPage = std::clamp(startPage, 0, std::max(cardCount - 1, 0));
    m_ptTouchBegan = m_ptTouchEnded = {};  // outside the swipe area
    strip->setPosition(stripPosition());
}

Vec2 SwipePager::stripPosition() const {
    return {-m_fCardWidth * static_cast<float>(m_nCurPage), m_pStrip->y()};
}

bool SwipePager::turn(bool next) {
    const int page = m_nCurPage + (next ? 1 : -1);
    if (!m_pStrip || page < 0 || page >= m_nCardCount) return false;
    m_nCurPage = page;
    // Otherwise a slide still under way would pull the strip against the new one.
    m_pStrip->stopAction(kTurnActionTag);
    m_pStrip->run(moveTo(kTurnSeconds, stripPosition()), kTurnActionTag);
    return true;
}

bool SwipePager::inSwipeArea(Vec2 point) {
    return kSwipeArea.contains(point / Convertor::m_fEqualRatio);
}

bool SwipePager::touchBegan(Vec2 point) {
    m_ptTouchBegan = point;
    return inSwipeArea(point);
}

std::optional<bool> SwipePager::touchEnded(Vec2 point) {
    m_ptTouchEnded = point;
    // Only the start has to lie in the area. From x 400 to 300 asks for the next card.
    if (!inSwipeArea(m_ptTouchBegan) || m_ptTouchBegan.x == m_ptTouchEnded.x) return std::nullopt;
    return m_ptTouchEnded.x < m_ptTouchBegan.x;
}
