/*
 * Builds a menu button from a face and a name sprite laid over it, and recolours both as it is
 * held, released or disabled. The name is optional and held by a weak pointer, so each operation
 * tests it first. Pressing and releasing run the base class's part and then share tintHeld.
 */
#include "foundation/UIButton.h"

#include "foundation/Global.h"
#include "foundation/Ui.h"

using namespace engine;

namespace {

constexpr Color kHeld = grey(180);
constexpr Color kDisabled = grey(130);
constexpr float kPulseSeconds = 1;

}  // namespace

CUIButton* CUIButton::create(Node* normal, Node* pressed, std::string_view name, Handler handler, bool nameIsFrame,
                             bool flipX) {
    return engine::create<CUIButton>(normal, pressed, name, std::move(handler), nameIsFrame, flipX);
}

bool CUIButton::init(Node* normal, Node* pressed, std::string_view name, Handler handler, bool nameIsFrame,
                     bool flipX) {
    setHandler(std::move(handler));
    setNormalImage(normal);
    setPressedImage(pressed);
    // An empty name leaves m_pNameSprite null, which turns the name operations into no-ops.
    if (!name.empty()) {
        Sprite* sprite = nameIsFrame ? Sprite::fromFrame(name) : Sprite::fromFile(CGlobal::relativePath(name));
        m_pNameSprite = add(this, sprite).z(1).centered().flipX(flipX);
    }
    return true;
}

void CUIButton::pressed() {
    MenuItem::pressed();
    tintHeld(kHeld, kHeld);
}

void CUIButton::released() {
    MenuItem::released();
    // The face returns to white, but the name to the colour last given to setBtnNameColor.
    tintHeld(kWhite, m_nameColor);
}

void CUIButton::tintHeld(Color face, Color name) {
    // A pressed picture takes the tint by itself. Without one the normal picture is darkened
    // instead, though only on a button that has a name.
    if (pressedImage()) {
        pressedImage()->setColor(face);
    } else if (normalImage() && m_pNameSprite) {
        normalImage()->setColor(face);
    }
    if (m_pNameSprite) m_pNameSprite->setColor(name);
}

void CUIButton::setIsEnabled(bool enabled, bool keepState, bool tint) {
    // State and look are set apart, so a button can look disabled and still take clicks, for
    // instance to explain why it is locked.
    if (!keepState) setEnabled(enabled);
    if (tint) setEnabledColor(enabled);
}

void CUIButton::setEnabledColor(bool enabled) {
    // A button without a name keeps its look here, even though setIsEnabled may have changed its
    // state.
    if (!normalImage() || !m_pNameSprite) return;
    normalImage()->setColor(enabled ? kWhite : kDisabled);
    m_pNameSprite->setColor(enabled ? kWhite : kDisabled);
}

void CUIButton::setBtnNamePos(float dx, float dy) {
    // The offset counts from the centre each time, so repeated calls do not add up.
    if (m_pNameSprite) m_pNameSprite->setPosition(center() + Vec2{dx, dy});
}

void CUIButton::setBtnNameFrame(std::string_view frame) {
    if (m_pNameSprite && frames().has(frame)) m_pNameSprite->setFrame(frame);
}

void CUIButton::setBtnNameColor(Color color) {
    if (!m_pNameSprite) return;
    // Remembered because tintHeld overwrites the sprite's colour during a press.
    m_nameColor = color;
    m_pNameSprite->setColor(color);
}

void CUIButton::showName(bool show) {
    if (m_pNameSprite) m_pNameSprite->setVisible(show);
}

void CUIButton::setNameScale(float scale) {
    if (m_pNameSprite) m_pNameSprite->setScale(scale);
}

void CUIButton::setBtnNameRotation(float degrees) {
    if (m_pNameSprite) m_pNameSprite->setRotation(degrees);
}

void CUIButton::setBtnNameFlip(bool x, bool y) {
    if (m_pNameSprite) place(m_pNameSprite).flipX(x).flipY(y);
}

void CUIButton::playBtnEffect(enBtnEffectType type, float a, float b) {
    if (!m_pNameSprite) return;
    // Ends whatever actions the name sprite is running, not just the pulse.
    if (type == kEffectStop) m_pNameSprite->stopAllActions();
    if (type == kEffectPulse) m_pNameSprite->run(forever(pulse(b, a, kPulseSeconds)));
}

Placed<CUIButton> addButton(Node* menu, std::string_view face, std::string_view name, MenuItem::Handler handler) {
    // The same slash rule as in picture(). An empty name counts as a frame here, but init skips
    // it.
    const bool nameIsFrame = name.find('/') == std::string_view::npos;
    // The face is made twice because the two states need a sprite each.
    return add(menu, CUIButton::create(picture(face), picture(face), name, std::move(handler), nameIsFrame));
}
