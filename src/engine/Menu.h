#pragma once

#include <functional>

#include "engine/Layer.h"

namespace engine {

/// A button of a `Menu`, anchored at its centre and as large as its normal image. Its colour and opacity cascade.
class MenuItem : public Node {
public:
    using Handler = std::function<void(Node* sender)>;

    MenuItem();
    /// `pressed` may be null.
    static MenuItem* create(Node* normal, Node* pressed, Handler handler);

    Node* normalImage() const { return m_normal; }
    Node* pressedImage() const { return m_pressed; }
    void setNormalImage(Node* image);
    void setPressedImage(Node* image);
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// A finger comes onto the item, and leaves it: they swap the two images. Overrides call the base.
    virtual void pressed();
    virtual void released();
    /// Calls the handler, when enabled.
    void activate();

private:
    void replaceImage(Weak<Node>& slot, Node* image);
    void showImages();

    Weak<Node> m_normal;
    Weak<Node> m_pressed;
    Handler m_handler;
    bool m_enabled = true;
    bool m_down = false;
};

/// A layer at (0, 0) whose children are buttons. It registers at `kMenuPriority` on entering the scene, ignores touches
/// while it or an ancestor is hidden, and activates the topmost item on which a touch both began and ended.
class Menu : public Control {
public:
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void runningChanged() override;
    MenuItem* itemAt(Vec2 location) const;
    bool isTracking(const Touch& touch) const;

    Weak<MenuItem> m_item;
    Touch m_touch;
    bool m_enabled = true;
};

}  // namespace engine
