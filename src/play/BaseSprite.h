#pragma once

#include "engine/Engine.h"
#include "foundation/ColShapes.h"

#include <string_view>
#include <vector>

/// A sprite with collision circles that follow its position and heading: the base of fish, bullets and nets.
/// Shapes are written in design units and kept in window pixels for the tests.
class CBaseSprite : public engine::Sprite {
public:
    static CBaseSprite* baseSprite();

    /// The position in the grandparent's space: fish and bullets hang on layers at the origin, so mostly its own.
    engine::Vec2 getPosition() const;
    /// Rebuilds the world shapes from the position, m_fColAngle and the fit ratio.
    void updateCircle();
    /// The box test of every own circle, its radius multiplied by k, against every circle of the other.
    bool collisionWithSprite(const CBaseSprite* other, int k) const;
    bool collisionWithPos(engine::Vec2 point) const;
    bool isFrameEqual(std::string_view frameName) const;

    engine::Vec2 m_ptLastPos;
    float m_fColAngle = 0;  // degrees, clockwise
    int m_nColRadius = 0;   // of the bounding circle, in design units
    ColCircle m_colCircle;
    std::vector<ColCircle> m_vecColCircle;
    std::vector<ColCircle> m_vecLocalCircle;
};
