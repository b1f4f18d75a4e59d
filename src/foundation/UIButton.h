#pragma once

#include <string_view>

#include "engine/Engine.h"

/// The game's menu button: a face with a second picture, its name, laid over the centre. It darkens while held and
/// can look disabled apart from being so. Without a name, the operations on the name do nothing. Like any menu
/// item, it is a child of its menu.
class CUIButton : public engine::MenuItem {
public:
    enum enBtnEffectType : int { kEffectStop = 0, kEffectPulse = 1 };

    /// `pressed` may be null and `name` empty. The name is a frame, or else a file of the resource directory.
    static CUIButton* create(engine::Node* normal, engine::Node* pressed, std::string_view name, Handler handler,
                             bool nameIsFrame = true, bool flipX = false);
    using MenuItem::init;
    bool init(engine::Node* normal, engine::Node* pressed, std::string_view name, Handler handler, bool nameIsFrame,
              bool flipX);

    void pressed() override;
    void released() override;

    /// With `keepState` only the look changes, and with `tint` off only the state.
    void setIsEnabled(bool enabled, bool keepState = false, bool tint = true);
    void setEnabledColor(bool enabled);

    /// Moves the name away from the centre.
    void setBtnNamePos(float dx, float dy);
    /// Does nothing when the frame is not loaded.
    void setBtnNameFrame(std::string_view frame);
    void setBtnNameColor(engine::Color color);
    void showName(bool show);
    void setNameScale(float scale);
    void setBtnNameRotation(float degrees);
    void setBtnNameFlip(bool x, bool y);
    /// The pulse scales the name to `b` and back to `a`, without end.
    void playBtnEffect(enBtnEffectType type, float a = 1, float b = 1);

    engine::Weak<engine::Sprite> m_pNameSprite;

private:
    void tintHeld(engine::Color face, engine::Color name);

    engine::Color m_nameColor = engine::kWhite;
};

/// Adds a button with the same face pressed and released. Both are pictures as `picture` takes them; the name may be
/// empty.
engine::Placed<CUIButton> addButton(engine::Node* menu, std::string_view face, std::string_view name,
                                    engine::MenuItem::Handler handler);
