/*
 * Works out the upright box of a transformed rectangle, from its centre and extent alone, and the
 * inverse of a transform.
 */
#include "engine/Geometry.h"

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.center());
    // Without the absolute values a turn could give negative sides; a quarter turn (a = d = 0, b =
    // 1, c = -1) makes 10 x 4 into 4 x 10.
    const Size extent{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                      std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {middle - extent.center(), extent};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
