#include "activities/SwipePager.h"

#include <algorithm>
#include <utility>

#include "foundation/Convertor.h"

using namespace engine;

namespace {

constexpr Rect kSwipeArea{225, 90, 575, 310};  // in design pixels
constexpr int kTurnActionTag = 1;

}  // namespace

void SwipePager::attach(Node* strip, int pageCount, float pageWidth, int startPage) {
    m_pStrip = strip;
    m_nPageCount = pageCount;
    m_fPageWidth = pageWidth;
    m_nPage = std::clamp(startPage, 0, std::max(pageCount - 1, 0));
    m_swipeStartX.reset();
    strip->setPosition(stripPosition());
}

Vec2 SwipePager::stripPosition() const {
    return {-m_fPageWidth * static_cast<float>(m_nPage), m_pStrip->y()};
}

bool SwipePager::turn(bool next) {
    const int page = m_nPage + (next ? 1 : -1);
    if (!m_pStrip || page < 0 || page >= m_nPageCount) return false;
    m_nPage = page;
    m_pStrip->stopAction(kTurnActionTag);
    m_pStrip->run(moveTo(kTurnSeconds, stripPosition()), kTurnActionTag);
    return true;
}

bool SwipePager::inSwipeArea(Vec2 point) {
    return kSwipeArea.contains(point / Convertor::m_fEqualRatio);
}

bool SwipePager::touchBegan(Vec2 point) {
    m_swipeStartX = inSwipeArea(point) ? std::optional(point.x) : std::nullopt;
    return m_swipeStartX.has_value();
}

std::optional<bool> SwipePager::touchEnded(Vec2 point) {
    const auto startX = std::exchange(m_swipeStartX, std::nullopt);
    if (!startX || *startX == point.x) return std::nullopt;
    return point.x < *startX;
}
