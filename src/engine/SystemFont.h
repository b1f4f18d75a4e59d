#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// How much of each pixel the ink covers, top row first.
struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cover;
};

/// The one system font, "fonts/system.ttf", with "fonts/fallback.ttf" behind it for the characters that it lacks.
/// Widths are in proportion to the size, so a text measured at one size can be drawn sharply at any other.
namespace systemFont {

/// In font sizes.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kBaseline = 0.94f;

/// In font sizes. A character that neither font has is recorded and has no width.
float advance(char32_t character);
float width(std::u32string_view line);
/// Inks a line into the mask; `pen` is the start of its baseline, y down.
void ink(InkMask& mask, std::u32string_view line, Vec2 pen, float pixelSize);

}  // namespace systemFont
}  // namespace engine
