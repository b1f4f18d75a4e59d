#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace engine {

/// A node being laid out. The setters chain, and the result reads as a pointer to the node:
///
///     auto finger = addSprite(button, "finger.png").at(w / 2, 1.2f * h).z(5);
///     finger->run(forever(bob({0, 50}, 0.25f)));
template <class T>
class Placed {
public:
    explicit Placed(T* node) : m_node(node) {}

    T* get() const { return m_node; }
    T* operator->() const { return m_node; }
    operator T*() const { return m_node; }

    Placed at(Vec2 position) const { return m_node->setPosition(position), *this; }
    Placed at(Number auto x, Number auto y) const { return at({x, y}); }
    /// At fractions of the parent's content box.
    Placed atFraction(float fx, float fy) const { return at(m_node->parent()->point(fx, fy)); }
    Placed centered() const { return atFraction(0.5f, 0.5f); }
    Placed anchor(float x, float y) const { return m_node->setAnchor({x, y}), *this; }
    Placed z(int z) const { return m_node->setZ(z), *this; }
    Placed tag(int tag) const { return m_node->setTag(tag), *this; }
    Placed scale(float scale) const { return m_node->setScale(scale), *this; }
    Placed scale(float x, float y) const { return m_node->setScale(x, y), *this; }
    /// Shrinks the node, never enlarges it, so that it is at most `width` wide.
    Placed fitWidth(float width) const {
        return m_node->width() * m_node->scale() > width ? scale(width / m_node->width()) : *this;
    }
    Placed rotation(float degrees) const { return m_node->setRotation(degrees), *this; }
    Placed color(Color color) const { return m_node->setColor(color), *this; }
    Placed opacity(int opacity) const { return m_node->setOpacity(opacity), *this; }
    Placed visible(bool visible) const { return m_node->setVisible(visible), *this; }
    Placed hidden() const { return visible(false); }
    Placed run(Action action, int tag = kNoTag) const { return m_node->run(std::move(action), tag), *this; }

    // Sprites.
    Placed flipX(bool flip = true) const { return m_node->setFlipX(flip), *this; }
    Placed flipY(bool flip = true) const { return m_node->setFlipY(flip), *this; }

    // System-font labels.
    Placed wrap(float width, Align align = Align::kCenter) const {
        m_node->setWrapWidth(width);
        m_node->setAlign(align);
        return *this;
    }
    Placed stroke(Color color, float width = 1) const { return m_node->setStroke(color, width), *this; }

private:
    T* m_node;
};

/// Lays out a node that has its place in the tree already, or is to get it later.
template <class T>
Placed<T> place(T* node) {
    return Placed<T>(node);
}
template <class T, template <class> class Handle>
Placed<T> place(const Handle<T>& node) {
    return Placed<T>(node.get());
}

/// Adds a node, given by pointer or by handle, and goes on to lay it out.
auto add(Node* parent, const auto& child) {
    parent->addChild(child);
    return place(child);
}

inline Placed<Node> addNode(Node* parent) {
    return add(parent, make<Node>());
}
inline Placed<Menu> addMenu(Node* parent) {
    return add(parent, make<Menu>());
}
inline Placed<ColorLayer> addColorLayer(Node* parent, Color color) {
    return add(parent, ColorLayer::create(color));
}
inline Placed<Sprite> addSprite(Node* parent, std::string_view frameName) {
    return add(parent, Sprite::fromFrame(frameName));
}
inline Placed<TextLabel> addText(Node* parent, std::string_view text, std::string_view fontName, float fontSize) {
    return add(parent, TextLabel::create(text, fontName, fontSize));
}

}  // namespace engine
