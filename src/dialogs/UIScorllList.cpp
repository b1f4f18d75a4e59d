/*
 * Lays cards in a row on one content node and slides that node under the player's finger. The
 * delegate must be set before reloadData, which empties the row and has the delegate refill it
 * through addItem. onTouchBegan decides whether a touch counts, onTouchMoved drags and notes a
 * needed spring back, and onTouchEnded either springs back or reports a tapped card.
 */
#include "dialogs/UIScorllList.h"

#include "foundation/DataMgr.h"

using namespace engine;

namespace {

constexpr float kBounceStep = 5;  // a slower drag past an end does not spring back
constexpr float kBounceSeconds = 0.4f;
// Measured in a straight line from where the touch began; at this distance or beyond it is no tap.
constexpr float kTapDistance = 20;

}  // namespace

CUIScrollItem* CUIScrollItem::create() {
    return make<CUIScrollItem>();
}

Rect CUIScrollItem::getBoundingBox() const {
    return {position() - center(), size()};
}

CUIScorllList* CUIScorllList::createScrollList(float viewWidth, float viewHeight, float margin, float gap) {
    auto* list = make<CUIScorllList>();
    // The list's origin is the middle of its left edge.
    list->m_touchRect = {0, -viewHeight / 2, viewWidth, viewHeight};
    list->setClipRect(list->m_touchRect);
    list->m_fMargin = margin;
    list->m_fGap = gap;
    list->m_pContent = addNode(list);
    return list;
}

void CUIScorllList::reloadData() {
    m_pContent->removeAllChildren();
    m_cards.clear();
    m_pDelegate->createScrollItems(this);
}

void CUIScorllList::addItem(CUIScrollItem* card, int id) {
    if (!card) return;
    // One width serves the whole row, taken from the latest card, so cards must be equally wide.
    m_fCardWidth = card->width();
    card->m_nId = id;
    // With a width of 100, a gap of 20 and a margin of 10, the cards' centres fall at 60, 180 and
    // 300. The count is read before this card joins it.
    add(m_pContent, card).at(std::trunc(m_fCardWidth / 2 + (m_fCardWidth + m_fGap) * m_cards.size() + m_fMargin), 0);
    m_cards.emplace_back(card);
}

void CUIScorllList::gotoPosById(int n) {
    // A running spring back would otherwise pull the content away again.
    m_pContent->stopAllActions();
    // Puts card n where card 0 stands at rest: with the same sizes, n = 5 gives -600. n is a place
    // in the row and is not limited here.
    m_pContent->setPosition(std::trunc(-(m_fCardWidth + m_fGap) * n), 0);
}

float CUIScorllList::contentWidth() const {
    return (m_fCardWidth + m_fGap) * m_cards.size() - m_fGap + 2 * m_fMargin;
}

bool CUIScorllList::takes(Vec2 point) const {
    return m_touchRect.contains(point) && !CDataMgr::instance().m_bEduOn;
}

bool CUIScorllList::onTouchBegan(const Touch& touch) {
    m_touchBegin = m_lastTouch = toLocal(touch.location);
    m_bTouchAccepted = takes(m_touchBegin);
    return m_bTouchAccepted;
}

bool CUIScorllList::onTouchMoved(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (!m_bTouchAccepted || !takes(point)) return false;

    const float step = point.x - m_lastTouch.x;
    const float target = m_pContent->x() + step;
    // Where the last card's margin meets the right edge: a view of 510 and a content of 600 give
    // -90.
    const float farEnd = m_touchRect.size.width - contentWidth();
    if (step > kBounceStep && target > 0) {
        m_bounceTo = 0;
    } else if (step < -kBounceStep && target < farEnd) {
        m_bounceTo = farEnd;
    }
    // A fast drag may pull the content at most half a card past an end. A refused step leaves
    // m_lastTouch alone, so the next one is measured from the last accepted point.
    const bool overstretched =
        step > kBounceStep ? target > m_fCardWidth / 2 : step < -kBounceStep && target < farEnd - m_fCardWidth / 2;
    if (!overstretched) {
        m_pContent->setPosition(target, 0);
        m_lastTouch = point;
    }
    return true;
}

void CUIScorllList::onTouchEnded(const Touch& touch) {
    // Only a touch that began on the list taps a card, so that one sliding in from the cannon buys nothing.
    if (!std::exchange(m_bTouchAccepted, false)) return;
    // Taking the target also clears it for the next touch. A touch that springs back taps no card.
    if (const auto target = std::exchange(m_bounceTo, std::nullopt)) {
        m_pContent->stopAllActions();
        m_pContent->run(easeBackOut(moveTo(kBounceSeconds, {*target, 0})));
        return;
    }

    const Vec2 point = toLocal(touch.location);
    if (!m_touchRect.contains(point) || distance(point, m_touchBegin) >= kTapDistance) return;
    // The cards' boxes are in the content's coordinates, which move with the drag.
    const Vec2 onContent = m_pContent->toLocal(touch.location);
    const auto card = std::ranges::find_if(m_cards, [&](auto& c) { return c->getBoundingBox().contains(onContent); });
    if (card != m_cards.end()) m_pDelegate->scrollItemTouchEvent(*card);
}
