/*
 * Breaks text into lines, inks them into a coverage mask and turns that into textures, which draw
 * tints with the label's colour. A change of text, font size or wrap width lays the lines out
 * again; a change of alignment or stroke leaves them alone. Both set m_density to 0, which makes
 * the next draw in view rasterize, so several changes between two frames cost one rasterization
 * and a label out of view costs none. RichText sets separate pieces side by side instead.
 */
#include "engine/Label.h"

#include "engine/Placed.h"
#include "engine/Renderer.h"
#include "engine/SystemFont.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

/// Texture pixels to a point: at least two, which keeps small text sharp at any position.
constexpr float kLeastDensity = 2;
constexpr float kMostDensity = 4;
constexpr float kLargestTextureSide = 4096;

// Text from U+2E80 up is written without spaces between words, so breakLines may break before and
// after each such character.
bool isIdeographic(char32_t character) {
    return character >= 0x2E80;
}

/// Breaks a text at line feeds and, when `limit` (in font sizes) is not 0, after the last word that fits.
std::vector<std::u32string> breakLines(const std::u32string& text, float limit) {
    std::vector<std::u32string> lines(1);
    // Index in the current line where the unfinished word begins; 0 means that there is no place
    // to break yet.
    std::size_t wordStart = 0;
    float used = 0;
    for (const char32_t character : text) {
        if (character == U'\n') {
            lines.emplace_back();
            wordStart = 0;
            used = 0;
        }
        // Drops the line feed handled above along with the other control characters.
        if (character < U' ') continue;
        if (isIdeographic(character)) wordStart = lines.back().size();
        const float advance = systemFont::advance(character);
        // A space never starts a new line but hangs over the limit, and `used > 0` lets a
        // character wider than the limit stand alone instead of breaking forever into empty lines.
        if (limit > 0 && used > 0 && used + advance > limit && character != U' ') {
            std::u32string& full = lines.back();
            // The unfinished word moves down whole: with a limit of 5 and advances of 1, "ab cdef"
            // overflows at "e", "cd" is carried over, and the lines become "ab" and "cdef". A word
            // that fills the line by itself has nothing to carry and is split here.
            std::u32string carried = wordStart > 0 ? full.substr(wordStart) : U"";
            full.resize(full.size() - carried.size());
            while (full.ends_with(U' ')) full.pop_back();
            used = systemFont::width(carried);
            lines.push_back(std::move(carried));
            wordStart = 0;
        }
        lines.back() += character;
        used += advance;
        if (character == U' ' || isIdeographic(character)) wordStart = lines.back().size();
    }
    return lines;
}

// Gives each pixel the strongest cover within the radius. It reads from `mask` and writes to the
// copy, or the growth would feed on itself.
InkMask widened(const InkMask& mask, int radius) {
    InkMask wide = mask;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Slightly more than a true disc, for a rounder look at small sizes: radius 1 keeps
            // the diagonals (2 <= 2), radius 2 drops its corners (8 > 6).
            if (dx * dx + dy * dy > radius * (radius + 1)) continue;
            for (int y = std::max(0, -dy); y < std::min(mask.height, mask.height - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(mask.width, mask.width - dx); ++x) {
                    std::uint8_t& cover = wide.cover[y * mask.width + x];
                    cover = std::max(cover, mask.cover[(y + dy) * mask.width + x + dx]);
                }
            }
        }
    }
    return wide;
}

TextPages::Place whitePicture(const InkMask& mask) {
    Image image{mask.width, mask.height, false, std::vector<std::uint8_t>(4 * mask.cover.size())};
    // With premultiplied alpha, white at cover 128 is 128 in all four channels.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = mask.cover[i / 4];
    return textPages().store(image);
}

}  // namespace

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

TextLabel* TextLabel::create(std::string_view text, std::string_view fontName, float fontSize) {
    auto* label = make<TextLabel>();
    label->m_fontName = fontName;
    // The size comes before the text because layOut divides by it. It also lays out an empty
    // label, for which setText returns early, so that label is still one line high.
    label->setFontSize(fontSize);
    label->setText(text);
    return label;
}

void TextLabel::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    layOut();
}

void TextLabel::setWrapWidth(float width) {
    m_wrapWidth = width;
    layOut();
}

void TextLabel::setAlign(Align align) {
    m_align = align;
    m_density = 0;
}

void TextLabel::setStroke(Color color, float width) {
    m_strokeColor = color;
    m_strokeWidth = width;
    m_density = 0;
}

void TextLabel::layOut() {
    // Widths are measured in font sizes, so the limit is too: 240 points at size 24 is 10.
    m_lines = breakLines(decodeUtf8(text()), m_wrapWidth / m_fontSize);
    float widest = 0;
    for (const auto& line : m_lines) widest = std::max(widest, systemFont::width(line) * m_fontSize);
    setSize({m_wrapWidth > 0 ? m_wrapWidth : widest,
             static_cast<float>(m_lines.size()) * systemFont::kLineHeight * m_fontSize});
    m_density = 0;
}

float TextLabel::margin() const {
    return std::ceil(m_strokeWidth + 0.1f * m_fontSize);
}

void TextLabel::rasterize(float density) {
    const auto pixels = [&](float points) {
        // A side that would pass the limit is cut, not scaled down.
        return static_cast<int>(std::min(std::ceil((points + 2 * margin()) * density), kLargestTextureSide));
    };
    InkMask mask{pixels(width()), pixels(height()), {}};
    mask.cover.resize(static_cast<std::size_t>(mask.width) * mask.height);

    // Share of the unused width that goes to the left of a line: with 40 points to spare, centring
    // indents by 20.
    const float slackShare = m_align == Align::kLeft ? 0 : m_align == Align::kCenter ? 0.5f : 1;
    // Counted from the top, as the mask's rows run downwards.
    float baseline = margin() + systemFont::kBaseline * m_fontSize;
    for (const auto& line : m_lines) {
        const float indent = margin() + (width() - systemFont::width(line) * m_fontSize) * slackShare;
        systemFont::ink(mask, line, Vec2{indent, baseline} * density, m_fontSize * density);
        baseline += systemFont::kLineHeight * m_fontSize;
    }
    m_fill = whitePicture(mask);
    m_stroke =
        m_strokeWidth > 0 ? whitePicture(widened(mask, static_cast<int>(m_strokeWidth * density))) : TextPages::Place{};
    m_density = density;
}

void TextLabel::draw(Renderer& renderer, const DrawState& state) {
    // A long list must not pay for the rows that are out of view.
    if (text().empty() || !renderer.isInView(state.transform.apply(Rect{{}, size()}))) return;
    // Length of the transformed x unit, which is the horizontal scale whatever the rotation.
    const float magnification = Vec2{state.transform.a, state.transform.b}.length();
    const float density = std::clamp(std::ceil(magnification), kLeastDensity, kMostDensity);
    // Density only goes up until the next change, so a label that shrinks and grows again keeps
    // its sharper textures. After a reset to 0 this always holds, as the least density is 2.
    if (density > m_density) rasterize(density);

    const Size extent = m_fill.rect().size * (1 / m_density);
    // Hung from the top edge, because the mask may be taller than the box through rounding or
    // shorter through the size limit.
    const Rect box{{-margin(), height() + margin() - extent.height}, extent};
    if (m_stroke.texture()) {
        // The stroke keeps its own colour but fades with the label; drawn first, it lies under the
        // fill.
        const Color color{m_strokeColor.r, m_strokeColor.g, m_strokeColor.b, state.color.a};
        renderer.drawRect(m_stroke.texture(), box, m_stroke.rect(), {state.transform, color});
    }
    renderer.drawRect(m_fill.texture(), box, m_fill.rect(), state);
}

RichText::RichText() {
    setAnchor({0.5f, 0.5f});
    setCascading(true);
}

void RichText::append(std::string_view text, Color color, std::string_view fontName, float fontSize) {
    // Each piece starts where the last one ended: widths of 40 and 25 land at 0 and 40 and make
    // the row 65 wide.
    const auto piece = addText(this, text, fontName, fontSize).anchor(0, 0).at(width(), 0).color(color);
    setSize({width() + piece->width(), std::max(height(), piece->height())});
}

}  // namespace engine
