/*
 * Keeps the scene graph: it links and unlinks nodes, carries them in and out of the running scene,
 * places them and draws them. Changes to the children only mark their list as unsorted, and the
 * next snapshot or drawing pass sorts it. Code that calls back into nodes while entering, leaving
 * or removing walks a snapshot and checks each child's parent again, since a callback may change
 * the tree. Actions and schedules are passed to a timeline that is made on first need.
 */
#include "engine/Node.h"

#include <algorithm>
#include <tuple>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Timeline.h"

namespace engine {
namespace {

int g_liveNodes = 0;
// Numbers each adoption, to order siblings of equal z.
std::uint64_t g_arrivals = 0;

Color modulate(Color a, Color b) {
    // 255 leaves the other factor unchanged; 128 with 128 gives 16384 / 255, cut to 64.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace

Node::Node() {
    ++g_liveNodes;
}

Node::~Node() {
    // A child may outlive its parent through another reference, and must not keep a dangling
    // pointer to it.
    for (Node* child : m_children) child->m_parent = nullptr;
    --g_liveNodes;
}

int Node::liveCount() {
    return g_liveNodes;
}

Affine Node::toParentTransform() const {
    Affine t{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != 0) {
        const float cos = std::cos(toRadians(m_rotation));
        const float sin = std::sin(toRadians(m_rotation));
        t = {cos * m_scale.x, -sin * m_scale.x, sin * m_scale.y, cos * m_scale.y};
    }
    // The translation is still zero here, so this puts the anchor on the position. At (100, 50),
    // with a centred anchor, size 40 by 20 and scale 2, the corner is (60, 30).
    const Vec2 corner = m_position - t.apply(point(m_anchor.x, m_anchor.y));
    t.tx = corner.x;
    t.ty = corner.y;
    return t;
}

Affine Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::hits(Vec2 world) const {
    if (!Rect{{}, m_size}.contains(toLocal(world))) return false;
    // Each clip is tested in its owner's space. The node's own clip does not count, as the walk
    // starts at its parent.
    for (const Node* above = m_parent; above; above = above->m_parent) {
        const Rect* clip = above->clipRect();
        if (clip && !clip->contains(above->toLocal(world))) return false;
    }
    return true;
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamping comes before the cast, which would turn 256 into 0.
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setZ(int z) {
    m_z = z;
    if (m_parent) m_parent->m_childrenSorted = false;
}

bool Node::isInside(const Node* ancestor) const {
    return m_parent && (m_parent == ancestor || m_parent->isInside(ancestor));
}

void Node::addChild(Node* child) {
    if (!child) return;
    // A running child leaves its old place first, so it gets both onExit and onEnter. Detaching
    // also keeps it alive until the new list holds it.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_arrival = ++g_arrivals;
    m_children.emplace_back(child);
    m_childrenSorted = false;
    if (m_running) child->enter();
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // Set before the child is added, so that its entering callbacks find both values.
    child->m_z = z;
    child->m_tag = tag;
    addChild(child);
}

Node* Node::child(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const Node* each) { return each->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

std::vector<Node*> Node::children() const {
    sortChildren();
    return {m_children.begin(), m_children.end()};
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->detach(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* tagged = child(tag)) detach(tagged, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* each : children()) {
        // An earlier child's callback may have moved this one to another parent, which must keep
        // it.
        if (each->m_parent == this) detach(each, cleanup);
    }
}

void Node::detach(Node* child, bool cleanup) {
    // Erasing may drop the last reference, so the frame takes one first. The child is unlinked
    // before its exit callbacks run.
    keepUntilFrameEnds(child);
    std::erase(m_children, child);
    child->m_parent = nullptr;
    child->exit();
    if (cleanup) child->cleanUp();
}

void Node::cleanUp() {
    if (m_timeline) m_timeline->stopAll();
    for (Node* each : m_children) each->cleanUp();
}

void Node::enter() {
    if (m_running) return;
    // Set before the children enter, so a child added by a callback enters through addChild, and a
    // repeated call returns at once.
    m_running = true;
    for (Node* each : children()) {
        if (each->m_parent == this && m_running) each->enter();
    }
    // A child's callback may have taken this node out of the scene again.
    if (!m_running) return;
    runningChanged();
    onEnter();
}

void Node::exit() {
    if (!m_running) return;
    m_running = false;
    for (Node* each : children()) {
        if (each->m_parent == this) each->exit();
    }
    runningChanged();
    onExit();
}

void Node::sortChildren() const {
    if (std::exchange(m_childrenSorted, true)) return;
    // Arrival numbers are unique, so equal z values still give one fixed order without a stable
    // sort.
    std::ranges::sort(m_children, {}, [](const Node* each) { return std::tuple(each->m_z, each->m_arrival); });
}

Timeline& Node::timeline() {
    if (!m_timeline) m_timeline = std::make_unique<Timeline>(*this);
    return *m_timeline;
}

void Node::run(Action action, int tag) {
    if (action) timeline().start(std::move(action), tag);
}

// Marks each matching run as stopped; the loop ends only because the search passes over stopped
// runs.
void Node::stopAction(int tag) {
    while (auto* run = timeline().find(tag)) run->stopped = true;
}

void Node::stopAllActions() {
    if (m_timeline) m_timeline->stopActions();
}

bool Node::hasAction(int tag) const {
    return m_timeline && m_timeline->find(tag);
}

int Node::actionCount() const {
    return m_timeline ? m_timeline->actionCount() : 0;
}

float Node::actionSpeed(int tag) const {
    return hasAction(tag) ? m_timeline->find(tag)->speed : 0;
}

void Node::setActionSpeed(int tag, float factor) {
    // Changes just the one run that the search returns, even when several share the tag.
    if (auto* run = timeline().find(tag)) run->speed = factor;
}

void Node::scheduleUpdate() {
    timeline().setUpdates(true);
}

void Node::unscheduleUpdate() {
    timeline().setUpdates(false);
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    timeline().schedule(name, interval, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    timeline().unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return m_timeline && m_timeline->isScheduled(name);
}

void Node::forEachVisible(const std::function<void(Node&)>& visitor) {
    if (!m_visible) return;
    // A snapshot, so the visitor may change the tree.
    const auto ordered = children();
    auto next = ordered.begin();
    for (; next != ordered.end() && (*next)->m_z < 0; ++next) (*next)->forEachVisible(visitor);
    visitor(*this);
    for (; next != ordered.end(); ++next) (*next)->forEachVisible(visitor);
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!m_visible) return;
    const DrawState own{parentState.transform * toParentTransform(), modulate(parentState.color, m_color)};
    if (m_children.empty()) return draw(renderer, own);

    // White drops the colour inherited from the ancestors too, not just this node's own.
    const DrawState handedDown{own.transform, m_cascading ? own.color : kWhite};
    const Rect* clip = clipRect();
    if (clip) renderer.pushClip(own.transform.apply(*clip));
    // The loops below walk the live list, so drawing must not change these children.
    sortChildren();
    auto next = m_children.begin();
    for (; next != m_children.end() && (*next)->m_z < 0; ++next) (*next)->visit(renderer, handedDown);
    draw(renderer, own);
    for (; next != m_children.end(); ++next) (*next)->visit(renderer, handedDown);
    if (clip) renderer.popClip();
}

Scene::Scene() {
    // Read once, when the scene is made.
    setSize(director().windowSize());
}

}  // namespace engine
