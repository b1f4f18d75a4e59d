#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Renderer;
class Timeline;

inline constexpr int kNoTag = -1;

/// What a node is drawn with: its transform to the window and its colour after cascading.
struct DrawState {
    Affine transform;
    Color color;
};

/// One element of the scene graph, owned by its parent. A child's position counts from the bottom-left corner of
/// its parent's content box. A removed node stays valid until the frame ends, and children, actions and schedules
/// may be changed from any callback.
class Node : public Object {
public:
    Node();
    ~Node() override;

    /// How many nodes exist, in a scene or not.
    static int liveCount();

    virtual bool init() { return true; }
    /// Called after the node and its children have joined the running scene.
    virtual void onEnter() {}
    /// Called after the node and its children have left it.
    virtual void onExit() {}
    /// Called every frame after `scheduleUpdate`.
    virtual void update(float /*dt*/) {}
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

    // Placement. Rotations are degrees clockwise.
    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(Number auto x, Number auto y) { m_position = {x, y}; }
    Vec2 anchor() const { return m_anchor; }
    virtual void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { m_scale = {scaleX, scaleY}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    // The content box, before scaling.
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    void setSize(Size size) { m_size = size; }
    /// The point at the given fractions of the content box: where to put a child.
    Vec2 point(float fx, float fy) const { return m_size.point(fx, fy); }
    Vec2 center() const { return m_size.center(); }

    // Spaces.
    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverted().apply(world); }
    /// The upright box around the content, in the parent's space.
    Rect bounds() const { return toParentTransform().apply(Rect{{}, m_size}); }
    Rect worldBounds() const { return toWorldTransform().apply(Rect{{}, m_size}); }
    /// Whether a window point lies in the content box and is not clipped away by an ancestor.
    bool hits(Vec2 world) const;
    /// The part of its own space to which the node clips its children, or null.
    virtual const Rect* clipRect() const { return nullptr; }

    // Looks.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    Color color() const { return {m_color.r, m_color.g, m_color.b}; }
    /// Leaves the opacity as it is.
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }
    int opacity() const { return m_color.a; }
    virtual void setOpacity(int opacity);
    /// Whether the node's colour and opacity reach its children.
    bool isCascading() const { return m_cascading; }
    void setCascading(bool cascading) { m_cascading = cascading; }

    // The tree.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int z() const { return m_z; }
    void setZ(int z);
    Node* parent() const { return m_parent; }
    bool isInside(const Node* ancestor) const;
    /// Adds a child, taking it from a former parent without stopping it. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// The first child with the tag, or null.
    Node* child(int tag) const;
    /// Null also when that child is of another class.
    template <class T>
    T* child(int tag) const {
        return dynamic_cast<T*>(child(tag));
    }
    /// A snapshot in drawing order, safe to walk while children come and go.
    std::vector<Node*> children() const;
    /// Clean-up stops the actions and schedules of the node and of everything under it.
    void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }
    /// Parents and the director call these; a node without a scene calls `enter` on itself to have its clocks run.
    void enter();
    void exit();

    // Actions and schedules. They run while the node is running and not paused.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int actionCount() const;
    /// 0 when no action has the tag.
    float actionSpeed(int tag) const;
    void setActionSpeed(int tag, float factor);
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls back every `interval` seconds with the time since the last call; replaces a schedule of that name.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// Holds this node's actions and schedules, not its children's.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // For tools that inspect the scene.
    /// The frame or file that the node shows; empty for none.
    virtual std::string_view imageName() const { return {}; }
    /// The words that the node shows, or null.
    virtual const std::string* shownText() const { return nullptr; }
    /// Calls `visitor` for this node and the visible ones under it, in drawing order.
    void forEachVisible(const std::function<void(Node&)>& visitor);

    void visit(Renderer& renderer, const DrawState& parentState);

protected:
    /// Called when the node joins or leaves the running scene, before `onEnter` and `onExit`. It is the engine's own
    /// hook, so that overriding those two needs no call of the base.
    virtual void runningChanged() {}

private:
    void detach(Node* child, bool cleanup);
    void cleanUp();
    void sortChildren() const;
    Timeline& timeline();

    bool m_visible = true;
    bool m_cascading = false;
    bool m_running = false;
    bool m_paused = false;
    mutable bool m_childrenSorted = true;
    Color m_color;
    int m_tag = kNoTag;
    int m_z = 0;
    std::uint64_t m_arrival = 0;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Size m_size;
    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    std::unique_ptr<Timeline> m_timeline;
};

/// The root of what is on screen, the size of the window. The director holds the running one.
class Scene : public Node {
public:
    Scene();
};

/// A group of sprites. The renderer batches by itself, so the group takes frames of any sheet.
class BatchNode : public Node {};

/// Draws its children only inside a rectangle of its own space.
class ClipNode : public Node {
public:
    void setClipRect(const Rect& rect) { m_clip = rect; }
    const Rect* clipRect() const override { return &m_clip; }

private:
    Rect m_clip;
};

}  // namespace engine
