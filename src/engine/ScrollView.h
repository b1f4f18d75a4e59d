#pragma once

#include <optional>

#include "engine/Layer.h"

namespace engine {

/// A window onto a larger container, which a finger drags and flings. It takes touches by itself, also inside a
/// modal layer, and never swallows them; its size is that of the view.
class ScrollView : public Control {
public:
    enum class Direction { kHorizontal, kVertical };

    ScrollView();
    /// The container's size is the size of the content. It starts at offset (0, 0): its bottom left.
    static ScrollView* create(Size viewSize, Node* container, Direction direction);

    Node* container() const { return m_container; }
    /// Whether the content can be dragged past its ends and springs back; on unless set.
    void setBounces(bool bounces) { m_bounces = bounces; }
    /// The container's position.
    Vec2 contentOffset() const { return m_container->position(); }
    /// Moves there in `seconds`. A view that does not bounce keeps the offset within its range.
    void setContentOffset(Vec2 offset, float seconds = 0);
    /// Shows the top and the right end of the content.
    Vec2 minOffset() const;
    /// Shows the bottom and the left end.
    Vec2 maxOffset() const { return {}; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
    bool hearsThroughAncestors() const override { return true; }
    const Rect* clipRect() const override;
    void update(float dt) override;

private:
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongAxis(Vec2 offset) const;

    Weak<Node> m_container;
    Direction m_direction = Direction::kVertical;
    bool m_bounces = true;
    std::optional<int> m_finger;
    Vec2 m_lastPoint;
    /// Pixels a frame.
    Vec2 m_velocity;
    mutable Rect m_clip;
};

}  // namespace engine
