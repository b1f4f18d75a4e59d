/*
 * Draws text with glyphs cut out of a picture, as a font file of `key=value` lines describes them.
 * Each font is read once per path and shared between labels. Laying out turns the text into pairs
 * of a target box and a source rectangle, and drawing only goes through these pairs. Layout needs
 * a font, so a label gets its font before its text.
 */
#include <charconv>
#include <map>
#include <sstream>

#include "engine/Everlasting.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Parsable.h"
#include "engine/Renderer.h"
#include "engine/Utf8.h"

namespace engine {

/// The glyphs of a font file, on one page.
struct BitmapFont {
    struct Glyph {
        Rect source;
        /// From the pen, at the line's top, to the glyph's top-left corner; y down.
        Vec2 offset;
        float advance;
    };

    std::string path;
    TexturePtr page;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

namespace {

/// What follows `key=` on a line.
std::string_view field(std::string_view line, std::string_view key) {
    // The space in front keeps a key from matching the tail of a longer one.
    const std::size_t at = line.find(format(" %s=", key));
    // Skips the space, the key and the equals sign. The result runs to the end of the line, so for
    // `id` it may be `65 x=2`, and the caller finds where the value stops.
    return at == std::string_view::npos ? "" : line.substr(at + key.size() + 2);
}

int number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    // Stops at the first character that is not part of the number. A key that is absent or has no
    // number gives 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

BitmapFont readFont(const std::string& path) {
    BitmapFont font{path, nullptr, 0, {}};
    std::istringstream lines(files().read(path, kMaxParsedBytes).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            font.lineHeight = static_cast<float>(number(line, "lineHeight"));
        } else if (const auto quoted = field(line, "file"); line.starts_with("page ") && quoted.starts_with('"')) {
            // The name is what stands between the quotes, and it is relative to the font file's
            // own folder.
            font.page = textures().load(siblingPath(path, std::string(quoted.substr(1, quoted.find('"', 1) - 1))));
        } else if (line.starts_with("char ")) {
            font.glyphs[number(line, "id")] = {
                {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                {number(line, "xoffset"), number(line, "yoffset")},
                static_cast<float>(number(line, "xadvance"))};
        }
    }
    // A font is of use only with both a page and glyphs. Otherwise it is left without glyphs, so
    // its labels come out empty.
    if (!font.page || font.glyphs.empty()) {
        font.glyphs.clear();
        noteMissing(path);
    }
    return font;
}

std::shared_ptr<const BitmapFont> fontAt(const std::string& path) {
    // A font that failed is kept as well, so it is neither read nor recorded again for each label.
    auto& font = everlasting<std::map<std::string, std::shared_ptr<const BitmapFont>>>()[path];
    if (!font) font = std::make_shared<BitmapFont>(readFont(path));
    return font;
}

}  // namespace

BitmapLabel* BitmapLabel::create(std::string_view text, const std::string& fontPath) {
    auto* label = make<BitmapLabel>();
    label->setFont(fontPath);
    label->setText(text);
    return label;
}

void BitmapLabel::setFont(const std::string& fontPath) {
    m_font = fontAt(fontPath);
    layOut();
}

void BitmapLabel::layOut() {
    m_glyphs.clear();
    float pen = 0;
    for (const char32_t character : decodeUtf8(text())) {
        const auto found = m_font->glyphs.find(character);
        if (found == m_font->glyphs.end()) {
            // Without a page the whole font has already been recorded, so its single glyphs are
            // not.
            if (m_font->page) noteMissing(format("glyph %s of %s", encodeUtf8({&character, 1}), m_font->path));
            continue;
        }
        const auto& [source, offset, advance] = found->second;
        // The file measures down from the line's top, the label up from its bottom: with a line of
        // 32, an offset of 4 and a height of 20, the box starts at 32 - 4 - 20 = 8.
        m_glyphs.push_back(
            {{{pen + offset.x, m_font->lineHeight - offset.y - source.size.height}, source.size}, source});
        pen += advance;
    }
    setSize({pen, m_font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    for (const auto& [box, source] : m_glyphs) renderer.drawRect(m_font->page.get(), box, source, state);
}

}  // namespace engine
