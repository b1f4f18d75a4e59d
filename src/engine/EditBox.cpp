/*
 * Edits one line of text, with one focus shared by all boxes. Touches move the focus, and typed
 * characters change the text. Each such change ends in `refresh`, which derives the label, its
 * colour and scroll, and the caret from the text and the focus, so new state that affects the look
 * belongs there.
 */
#include "engine/EditBox.h"

#include "engine/Everlasting.h"
#include "engine/Placed.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kCaretGap = 1;  // from the last letter
// The caret is lit longer than it is dark, and lit anew by every key, so that it stays in view while one types.
constexpr float kCaretLitSeconds = 0.8f;
constexpr float kCaretDarkSeconds = 0.4f;

Weak<EditBox>& focus() {
    return everlasting<Weak<EditBox>>();
}

}  // namespace

EditBox::EditBox() : Control(false) {}

EditBox* EditBox::create(Size size, std::string_view frameName) {
    auto* box = make<EditBox>();
    box->setSize(size);
    box->setAnchor({0.5f, 0.5f});
    add(box, NineSlice::create(frameName, size)).centered();
    auto field = add(box, make<ClipNode>());
    // The clip is wider than the text area by the caret and its gap, so that the caret still shows
    // behind a full line: a box 200 wide clips from 10 to 193.
    field->setClipRect({kPadding, 0, size.width - 2 * kPadding + kCaretGap + kCaretWidth, size.height});
    box->m_label = addText(field, "", "Arial", 0.6f * size.height).anchor(0, 0.5f);
    box->m_caret = add(field, ColorLayer::create(kWhite, {kCaretWidth, 0.6f * size.height}));
    box->refresh();
    return box;
}

EditBox* EditBox::focused() {
    EditBox* box = focus();
    // A box that is hidden or not running does not get the keyboard, though the focus itself stays
    // with it.
    return box && box->isRunning() && box->isShown() ? box : nullptr;
}

void EditBox::setText(std::string_view text) {
    m_text = text;
    refresh();
}

void EditBox::setPlaceholder(std::string_view text, Color color) {
    m_placeholder = text;
    m_placeholderColor = color;
    refresh();
}

void EditBox::setFont(float size, Color color) {
    m_label->setFontSize(size);
    m_color = color;
    refresh();
}

void EditBox::type(std::string_view text) {
    // Worked on as whole characters, so that a backspace never leaves part of a UTF-8 sequence and
    // the limit counts characters, not bytes.
    std::u32string characters = decodeUtf8(m_text);
    for (const char32_t typed : decodeUtf8(text)) {
        if (typed == U'\b' && !characters.empty()) characters.pop_back();
        // Drops control characters, among them the backspace just handled and line breaks.
        const bool allowed = typed >= U' ' && typed != U'\x7f';
        if (allowed && std::ssize(characters) < m_maxLength) characters += typed;
    }
    m_text = encodeUtf8(characters);
    refresh();
}

void EditBox::eraseLast() {
    std::u32string characters = decodeUtf8(m_text);
    if (characters.empty()) return;
    characters.pop_back();
    m_text = encodeUtf8(characters);
    refresh();
}

void EditBox::finishEditing() {
    if (focus() != this) return;
    // Cleared first, because `refresh` reads the focus to decide whether to show the caret.
    focus() = nullptr;
    refresh();
}

bool EditBox::touchBegan(const Touch& touch) {
    if (!isShown() || !hits(touch.location)) {
        finishEditing();
    } else if (focus() != this) {
        // The former box has to redraw itself without its caret, so it gives up the focus before
        // this one takes it.
        if (focus()) focus()->finishEditing();
        focus() = this;
        refresh();
    }
    return false;
}

void EditBox::refresh() {
    const bool editing = focus() == this;
    const bool hinting = m_text.empty() && !editing;
    m_label->setText(hinting ? m_placeholder : m_text);
    m_label->setColor(hinting ? m_placeholderColor : m_color);

    // While typing, a text that is too long keeps its end in view.
    const float overflow = editing ? std::max(0.f, m_label->width() - (width() - 2 * kPadding)) : 0;
    // A label 230 wide in a box 200 wide overflows by 230 - 180 = 50. It starts at 10 - 50 = -40
    // and ends at 190, just inside the padding.
    m_label->setPosition(kPadding - overflow, height() / 2);
    place(m_caret)
        .at(m_label->bounds().maxX() + kCaretGap, (height() - m_caret->height()) / 2)
        .color(m_color)
        .visible(editing);
    // Starts the blinking anew with the caret lit, and keeps a second blink from running beside
    // the first.
    m_caret->stopAllActions();
    if (editing) {
        m_caret->run(forever(sequence(delay(kCaretLitSeconds), vanish(), delay(kCaretDarkSeconds), appear())));
    }
}

}  // namespace engine
