#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

/// How the 960 x 640 design screen maps onto the window, in whose pixels the game works. Set up once at launch.
class Convertor {
public:
    static void setVirtualResolution(engine::Size window, engine::Size design);

    /// Rescales a design point to the window, each axis by itself.
    static void posRadio(engine::Vec2& point);
    static void posRadio(engine::Size from, engine::Size to, engine::Vec2& point);

    /// Places a node at a window point and scales it by `scale` times the cover scale.
    static void nodeRatio(engine::Node* node, engine::Vec2 point, float scale = 1);
    /// Places a node at a design point of the fitted, centred area; with `setScale`, scales it by the fit ratio too.
    static void equalRatio(engine::Node* node, engine::Vec2 point, bool setScale = true, float scale = 1);
    /// Places a full-screen picture at a design point and stretches it over the window. Returns its position.
    static engine::Vec2 mapRatio(engine::Node* node, engine::Vec2 point, engine::Size imageSize);
    /// Stretches a picture to the window's height only. Returns that scale.
    static float mapRatio1(engine::Node* node, engine::Size imageSize);

    static inline engine::Size m_curSize{};  // the window
    static inline engine::Size m_virSize{};  // the design screen
    static inline float m_fScale = 1;        // covers the window
    static inline float m_fEqualRatio = 1;   // fits into the window
    static inline float m_fEqualOffsetX = 0;
    static inline float m_fEqualOffsetY = 0;
    static inline engine::Rect m_curRect{};
    static inline engine::Vec2 m_tCenterPt{};
    static inline float m_fScaleX = 1;  // the last stretch of mapRatio or mapRatio1
    static inline float m_fScaleY = 1;
};
