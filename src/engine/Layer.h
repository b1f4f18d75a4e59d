#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

/// One finger. Points are window pixels, y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

using Touches = std::vector<Touch>;

/// A node the size of the window that can take touches and the back key. It is placed and scaled by its bottom-left
/// corner, whatever anchor it is given.
class Layer : public Node {
public:
    Layer();

    void setAnchor(Vec2 /*anchor*/) override {}

    // Single touches, for a delegate of the touch dispatcher. Returning true claims the touch until it ends.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}
    /// Whether the layer still gets a touch that one of its ancestors has swallowed, as lists and edit boxes do.
    virtual bool hearsThroughAncestors() const { return false; }

    // Touch sets: what no delegate swallowed.
    void setTouchSetsEnabled(bool enabled);
    virtual void touchesBegan(const Touches& /*touches*/) {}
    virtual void touchesMoved(const Touches& /*touches*/) {}
    virtual void touchesEnded(const Touches& /*touches*/) {}

    void setBackKeyEnabled(bool enabled);
    virtual void backPressed() {}
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    /// The size of the window.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

    void draw(Renderer& renderer, const DrawState& state) override;
};

/// A layer that registers with the touch dispatcher by itself, at the menus' priority, whenever it enters the scene.
class Control : public Layer {
public:
    /// Off, the control gets only the touches that its owner hands it.
    void setTouchEnabled(bool enabled);

protected:
    explicit Control(bool swallows);
    void runningChanged() override;

private:
    bool m_swallows;
    bool m_touchEnabled = true;
};

}  // namespace engine
