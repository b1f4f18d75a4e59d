/*
 * Scrolls by moving the container, whose position is the offset itself. A touch halts any motion
 * and schedules the per-frame update; moves then shift the content and set its velocity. Once the
 * finger lifts, the update coasts, or starts a spring back, or unschedules itself. Dragging,
 * coasting and springing all measure the offset against the same clamped range, which ends at
 * zero.
 */
#include "engine/ScrollView.h"

namespace engine {
namespace {

constexpr int kGlideTag = 0x5c401;
constexpr float kSpringSeconds = 0.2f;
/// The share of a fling's speed that is left after a frame.
constexpr float kFlingDecay = 0.93f;
constexpr float kRestingSpeed = 0.5f;
/// The share of the finger's travel that the content follows past its ends.
constexpr float kOverscrollGive = 0.4f;

}  // namespace

ScrollView::ScrollView() : Control(false) {}

ScrollView* ScrollView::create(Size viewSize, Node* container, Direction direction) {
    auto* view = make<ScrollView>();
    view->setSize(viewSize);
    view->m_direction = direction;
    view->m_container = container;
    // With the anchor at the bottom left, the container's position equals the offset, as the range
    // calculation assumes.
    container->setAnchor({});
    container->setPosition({});
    view->addChild(container);
    return view;
}

const Rect* ScrollView::clipRect() const {
    m_clip = {{}, size()};
    return &m_clip;
}

Vec2 ScrollView::minOffset() const {
    // A view 300 high over content 1000 high gives -700. Content only 200 high gives +100, which
    // lines up the two tops.
    return {width() - m_container->width() * m_container->scaleX(),
            height() - m_container->height() * m_container->scaleY()};
}

Vec2 ScrollView::alongAxis(Vec2 offset) const {
    return m_direction == Direction::kVertical ? Vec2{0, offset.y} : Vec2{offset.x, 0};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    // Content smaller than the view rests at the top, or at the left.
    const Vec2 low = minOffset();
    const Vec2 inside{std::min(std::max(offset.x, low.x), 0.f), std::max(std::min(offset.y, 0.f), low.y)};
    // Only the scrolling axis is corrected; the other keeps the value it came with.
    return offset + alongAxis(inside - offset);
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    m_velocity = {};
    m_container->stopAction(kGlideTag);
    if (!m_bounces) offset = clamped(offset);
    if (seconds > 0) {
        m_container->run(easeSineOut(moveTo(seconds, offset)), kGlideTag);
    } else {
        m_container->setPosition(offset);
    }
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (m_finger && *m_finger != touch.id) return false;
    m_finger.reset();
    if (!isShown() || !hits(touch.location)) return false;
    // Setting the present offset again stops a running glide and clears the velocity, so the
    // content halts under the finger.
    setContentOffset(contentOffset());
    m_finger = touch.id;
    m_lastPoint = toLocal(touch.location);
    scheduleUpdate();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (m_finger != touch.id) return;
    const Vec2 point = toLocal(touch.location);
    const Vec2 travel = alongAxis(point - std::exchange(m_lastPoint, point));
    // Returning here also keeps a zero length out of the division below.
    if (travel == Vec2{}) return;
    const Vec2 wanted = contentOffset() + travel;
    if (wanted == clamped(wanted) || !m_bounces) {
        m_container->setPosition(clamped(wanted));
    } else {
        // At offset 0, pulling 10 further out moves the content by 4.
        m_container->setPosition(contentOffset() + travel * kOverscrollGive);
    }
    constexpr float kFastestFling = 60;
    // A travel of 120 is scaled by 0.5 to 60; one of 30 stays as it is.
    m_velocity = travel * std::min(1.f, kFastestFling / travel.length());
}

void ScrollView::touchEnded(const Touch& touch) {
    if (m_finger == touch.id) m_finger.reset();
}

void ScrollView::update(float /*dt*/) {
    if (m_finger) {
        // A finger that rests before it lifts flings nothing.
        m_velocity = m_velocity * 0.5f;
        return;
    }
    if (contentOffset() != clamped(contentOffset())) {
        // The glide action takes over and the velocity is now zero, so control falls through to
        // unschedule the update.
        setContentOffset(clamped(contentOffset()), kSpringSeconds);
    } else if (m_velocity.length() >= kRestingSpeed) {
        m_container->setPosition(clamped(contentOffset() + m_velocity));
        m_velocity = m_velocity * kFlingDecay;
        return;
    }
    unscheduleUpdate();
}

}  // namespace engine
