#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {

class TextLabel;

/// One line of editable text on a nine-slice frame, anchored at its centre. A touch on it gives it the keyboard;
/// a touch elsewhere, or Enter, ends the editing.
class EditBox : public Control {
public:
    EditBox();
    static EditBox* create(Size size, std::string_view frameName);
    /// The box that has the keyboard, or null.
    static EditBox* focused();

    void setAnchor(Vec2 anchor) override { Node::setAnchor(anchor); }
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text, Color color = grey(170));
    void setFont(float size, Color color = kWhite);
    /// In characters; it limits typing, not `setText`.
    void setMaxLength(int characters) { m_maxLength = characters; }

    // The keyboard.
    /// A backspace character in the text erases the one before it.
    void type(std::string_view text);
    void eraseLast();
    void finishEditing();

    bool touchBegan(const Touch& touch) override;
    bool hearsThroughAncestors() const override { return true; }

private:
    void refresh();

    std::string m_text;
    std::string m_placeholder;
    Color m_color;
    Color m_placeholderColor;
    int m_maxLength = 256;
    Weak<TextLabel> m_label;
    Weak<Node> m_caret;
};

}  // namespace engine
