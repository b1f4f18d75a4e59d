#pragma once

#include "foundation/ColShapes.h"

/// Geometry tests on the collision shapes, for the catch rule and the nets. Static functions only.
class CollisionEx {
public:
    /// A box test on the summed radii: circles that meet only across a corner touch too.
    static bool collisionCircleToCircle(const ColCircle& a, const ColCircle& b) {
        const auto reach = static_cast<float>(a.m_nRadius + b.m_nRadius);
        return std::abs(b.m_tCenter.x - a.m_tCenter.x) <= reach && std::abs(b.m_tCenter.y - a.m_tCenter.y) <= reach;
    }

    /// The rectangle's point is its centre.
    static bool collisionCircleToRect(const ColCircle& circle, const ColRect& rect) {
        const engine::Vec2 offset = circle.m_tCenter - rect.m_tOrigin;
        const engine::Vec2 gap{std::max(0.f, std::abs(offset.x) - rect.m_tSize.width / 2),
                               std::max(0.f, std::abs(offset.y) - rect.m_tSize.height / 2)};
        return gap.length() <= static_cast<float>(circle.m_nRadius);
    }

    /// Where the line of slope k1 through p1 meets the line of slope k2 through p2; (0, 0) for parallel lines.
    static engine::Vec2 TwoLineFocus(float k1, engine::Vec2 p1, float k2, engine::Vec2 p2) {
        if (k1 == k2) return {};
        const float x = (k1 * p1.x - k2 * p2.x + p2.y - p1.y) / (k1 - k2);
        return {x, p1.y + k1 * (x - p1.x)};
    }
};
