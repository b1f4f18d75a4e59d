/*
 * Measures and draws text with a main font and a fallback. Each character is looked up once at a
 * large size, which settles its face and its advance as a fraction of the font size. Measuring
 * sums those fractions; inking opens the chosen face at the wanted size and merges each rendered
 * glyph into the mask. Fonts and glyphs are cached, failures included.
 */
#include "engine/SystemFont.h"

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/Everlasting.h"
#include "engine/Files.h"
#include "engine/Format.h"

namespace engine::systemFont {
namespace {

constexpr std::array kFaceFiles = {"fonts/system.ttf", "fonts/fallback.ttf"};
constexpr int kNoFace = -1;
/// Large, so that whole-pixel advances are exact enough for every size.
constexpr int kMeasuringSize = 200;

struct Glyph {
    int face = kNoFace;
    float advance = 0;
};

struct Cache {
    /// By face and size. They stay open for the life of the process.
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::unordered_map<char32_t, Glyph> glyphs;
};

TTF_Font* fontOf(int face, int size) {
    auto [entry, fresh] = everlasting<Cache>().fonts.try_emplace({face, size}, nullptr);
    TTF_Font*& font = entry->second;
    // A font that failed to open stays cached as null, so it is tried and recorded only once per
    // size.
    if (!fresh) return font;
    if (TTF_WasInit() || TTF_Init() == 0) font = TTF_OpenFont(files().fullPath(kFaceFiles[face]).c_str(), size);
    if (font) {
        // Hinting would fit outlines to the pixel grid of one size, and advances measured at the
        // large size would no longer carry over to others.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    } else {
        noteMissing(kFaceFiles[face]);
    }
    return font;
}

Glyph findGlyph(char32_t character) {
    for (int face = 0; face < std::ssize(kFaceFiles); ++face) {
        TTF_Font* font = fontOf(face, kMeasuringSize);
        int advance = 0;
        if (font && TTF_GlyphIsProvided32(font, character) &&
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
            // An advance of 100 pixels at size 200 is stored as 0.5.
            return {face, static_cast<float>(advance) / kMeasuringSize};
        }
    }
    noteMissing(format("glyph U+%04X of the system font", character));
    return {};
}

const Glyph& glyphOf(char32_t character) {
    // A character without a glyph is cached as well, so it is recorded once. References into this
    // map survive later insertions.
    auto [entry, fresh] = everlasting<Cache>().glyphs.try_emplace(character);
    if (fresh) entry->second = findGlyph(character);
    return entry->second;
}

void inkGlyph(InkMask& mask, TTF_Font* font, char32_t character, Vec2 pen) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyph(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!glyph) return;
    // The rendered box grows beyond the line's where the glyph reaches out to the left or above it.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // A glyph that reaches 2 pixels left of the pen has a minX of -2, and its box starts 2 pixels
    // earlier.
    const int left = static_cast<int>(std::lround(pen.x)) + std::min(0, minX);
    // With the baseline at 50 and an ascent of 40 the box starts at row 10; a glyph 45 high moves
    // that to row 5.
    const int top = static_cast<int>(std::lround(pen.y)) - std::max(TTF_FontAscent(font), maxY);

    // Both loops are limited to the overlap of glyph and mask, so a glyph that is partly outside
    // is cut off.
    for (int y = std::max(0, -top); y < std::min(glyph->h, mask.height - top); ++y) {
        // The pitch is in bytes and a pixel takes four.
        const auto* row = static_cast<const std::uint32_t*>(glyph->pixels) + y * glyph->pitch / 4;
        for (int x = std::max(0, -left); x < std::min(glyph->w, mask.width - left); ++x) {
            std::uint8_t& cover = mask.cover[(top + y) * mask.width + left + x];
            // The top byte is the alpha. Keeping the larger value lets neighbouring glyphs overlap
            // without erasing each other or overflowing.
            cover = std::max(cover, static_cast<std::uint8_t>(row[x] >> 24));
        }
    }
}

}  // namespace

float advance(char32_t character) {
    return glyphOf(character).advance;
}

float width(std::u32string_view line) {
    float sum = 0;
    for (const char32_t character : line) sum += advance(character);
    return sum;
}

void ink(InkMask& mask, std::u32string_view line, Vec2 pen, float pixelSize) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    for (const char32_t character : line) {
        // Advances do not move the pen back, so the rest of the line would start beyond the mask
        // as well.
        if (pen.x > static_cast<float>(mask.width)) break;
        const Glyph& glyph = glyphOf(character);
        if (TTF_Font* font = glyph.face == kNoFace ? nullptr : fontOf(glyph.face, size)) {
            inkGlyph(mask, font, character, pen);
        }
        // The pen moves by the unrounded size: at 12.4, glyphs are drawn at size 12, but an
        // advance of 0.5 moves it 6.2. The line thus keeps its measured width.
        pen.x += glyph.advance * pixelSize;
    }
}

}  // namespace engine::systemFont
