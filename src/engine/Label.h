#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextPages.h"

namespace engine {

class Texture;
struct BitmapFont;

/// The base of the two kinds of label, anchored at its centre. Setting the text that it already has costs nothing.
class Label : public Node {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    const std::string* shownText() const override { return &m_text; }

protected:
    Label();
    /// Measures the text and sets the content size.
    virtual void layOut() = 0;

private:
    std::string m_text;
};

/// Text in a bitmap font. A glyph that the font lacks is recorded and left out.
class BitmapLabel : public Label {
public:
    static BitmapLabel* create(std::string_view text, const std::string& fontPath);

    void setFont(const std::string& fontPath);
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Where one glyph goes in the label, and where it comes from in the font's texture.
    struct Placement {
        Rect box;
        Rect source;
    };

    void layOut() override;

    std::shared_ptr<const BitmapFont> m_font;
    std::vector<Placement> m_glyphs;
};

enum class Align { kLeft, kCenter, kRight };

/// Text in the system font, white until it is given a colour. Lines break at line feeds and at the wrap width.
class TextLabel : public Label {
public:
    /// Every font name is drawn in the one system font; the name is kept for whoever inspects the label.
    static TextLabel* create(std::string_view text, std::string_view fontName, float fontSize);

    const std::string& fontName() const { return m_fontName; }

    void setFontSize(float fontSize);
    /// Makes the label that wide and wraps its lines to fit; 0 for no wrapping.
    void setWrapWidth(float width);
    /// Centred unless set.
    void setAlign(Align align);
    /// An outline that keeps its colour whatever the label's.
    void setStroke(Color color, float width);
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut() override;
    /// Points around the content box into which glyphs and their stroke may reach.
    float margin() const;
    void rasterize(float density);

    std::string m_fontName;
    float m_fontSize = 0;
    float m_wrapWidth = 0;
    Align m_align = Align::kCenter;
    Color m_strokeColor;
    float m_strokeWidth = 0;
    std::vector<std::u32string> m_lines;
    TextPages::Place m_fill;
    TextPages::Place m_stroke;
    /// Texture pixels to a point; 0 while the textures are out of date.
    float m_density = 0;
};

/// One line of pieces in colours and sizes of their own, anchored at its centre.
class RichText : public Node {
public:
    RichText();
    void append(std::string_view text, Color color, std::string_view fontName, float fontSize);
};

}  // namespace engine
