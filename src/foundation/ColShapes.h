#pragma once

#include "engine/Geometry.h"

/// A collision circle: centre and radius in pixels.
struct ColCircle {
    ColCircle() = default;
    ColCircle(engine::Vec2 center, int radius) : m_tCenter(center), m_nRadius(radius) {}

    void Set(engine::Vec2 center, int radius) {
        m_tCenter = center;
        m_nRadius = radius;
    }

    engine::Vec2 m_tCenter{};
    int m_nRadius = 0;
    bool m_bFlag = false;  // one of the boss's attack circles
    float m_fAngle = 0;    // degrees; the rotation of a link-cannon segment
};

/// A collision rectangle: bottom-left corner and size in pixels.
struct ColRect {
    ColRect() = default;
    ColRect(engine::Vec2 origin, engine::Size size) : m_tOrigin(origin), m_tSize(size) {}

    void Set(engine::Vec2 origin, engine::Size size) { *this = {origin, size}; }

    engine::Vec2 m_tOrigin{};
    engine::Size m_tSize{};
};

/// A view of corners that someone else owns.
struct ColPolygon {
    ColPolygon() = default;
    ColPolygon(int count, const engine::Vec2* points) : m_nCount(count), m_pPoints(points) {}

    int m_nCount = 0;
    const engine::Vec2* m_pPoints = nullptr;
};
