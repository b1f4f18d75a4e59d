/*
 * A finger coming down is offered to the delegates in asking order, and those that claim it are
 * stored with it. Its later moves, end or cancellation go to these claimants, and also to the
 * touch-set layers if nobody swallowed it. Callbacks may close layers, register others or open
 * panels, so the code walks copies, holds layers weakly and checks them again just before each
 * call.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Everlasting.h"
#include "engine/MessageBox.h"

namespace engine {
namespace {

/// Takes the list by value: a callback may change the one it came from.
template <class Function>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point
void forEachRunning(std::vector<Weak<Layer>> layers, Function function) {
    for (Layer* layer : layers) {
        // Checked right before each call, as an earlier callback may have stopped or destroyed the
        // layer.
        if (layer && layer->isRunning()) function(*layer);
    }
}

/// The node's place among its siblings, and those of its ancestors, from the root down. These sort as nodes are drawn.
std::vector<std::ptrdiff_t> drawingPath(const Node* node) {
    std::vector<std::ptrdiff_t> path;
    for (; node->parent(); node = node->parent()) {
        const auto siblings = node->parent()->children();
        // The walk goes upwards, so each index is put in front. The first child of the root's
        // third child gets {2, 0}, which sorts before its sibling's {2, 1} and after its parent's
        // {2}.
        path.insert(path.begin(), std::ranges::find(siblings, node) - siblings.begin());
    }
    return path;
}

}  // namespace

TouchDispatcher& touchDispatcher() {
    return everlasting<TouchDispatcher>();
}

void TouchDispatcher::addDelegate(Layer* layer, int priority, bool swallows) {
    insert({layer, priority, swallows});
}

void TouchDispatcher::addModal(Layer* layer) {
    insert({layer, kMenuPriority, true, true});
    for (auto& [id, finger] : m_fingers) {
        // The claimants are taken out before they are told, so the rest of this press no longer
        // reaches them. The finger itself stays, and unless it was swallowed, the touch-set layers
        // go on hearing it.
        for (Layer* claimant : std::exchange(finger.claimants, {})) {
            if (claimant) claimant->touchCancelled(finger.touch);
        }
    }
}

void TouchDispatcher::insert(const Delegate& delegate) {
    // Removing first keeps a layer from being listed twice.
    removeDelegate(delegate.layer);
    // lower_bound finds the place before all equals, so the newest is asked first: a new 0 among
    // -128, 0, 0 goes in at index 1.
    m_delegates.insert(std::ranges::lower_bound(m_delegates, delegate.priority, {}, &Delegate::priority), delegate);
}

std::vector<TouchDispatcher::Delegate> TouchDispatcher::askingOrder() const {
    // Modal panels share one priority, so this list runs from the newest to the oldest.
    std::vector<Layer*> panels;
    for (const Delegate& each : m_delegates) {
        if (each.modal && each.layer && each.layer->isRunning() && each.layer->isShown()) panels.push_back(each.layer);
    }
    std::vector<Delegate> order = m_delegates;
    // A panel that opened under an older one goes behind it, with its own menus and lists.
    for (auto newer = panels.begin(); newer != panels.end(); ++newer) {
        for (Layer* older : std::span(newer + 1, panels.end())) {
            // The order already holds if the older panel is drawn below the newer one. An older
            // panel inside the newer one stays as well, since it would count among the delegates
            // to be moved.
            if (older->isInside(*newer) || drawingPath(older) < drawingPath(*newer)) continue;
            const auto cover = std::ranges::find(order, older, [](const Delegate& each) { return each.layer.get(); });
            // Within the range up to the older panel, the newer panel and all inside it move to
            // the end, and both groups keep their order. For example, newer's menu, newer, older
            // becomes older, newer's menu, newer.
            std::stable_partition(order.begin(), cover + 1, [&](const Delegate& each) {
                return !each.layer || (each.layer != *newer && !each.layer->isInside(*newer));
            });
        }
    }
    return order;
}

void TouchDispatcher::removeDelegate(Layer* layer) {
    // Entries whose layer is gone are cleared out on the way.
    std::erase_if(m_delegates, [layer](const Delegate& each) { return !each.layer || each.layer == layer; });
}

bool TouchDispatcher::isDelegate(const Layer* layer) const {
    return std::ranges::any_of(m_delegates, [layer](const Delegate& each) { return each.layer == layer; });
}

void TouchDispatcher::began(int id, Vec2 location) {
    // A finger that comes down twice was lifted without our hearing of it.
    if (m_fingers.contains(id)) ended(id, m_fingers[id].touch.location);

    Finger finger{{id, location, location, location}, {}};
    const Layer* swallower = nullptr;
    for (const Delegate& delegate : askingOrder()) {
        Layer* layer = delegate.layer;
        // The order is a copy, so a layer that an earlier touchBegan unregistered is still in it
        // and has to be skipped here.
        if (!layer || !layer->isRunning() || !isDelegate(layer)) continue;
        // Once the touch is swallowed, only layers inside the swallower that ask to hear through
        // their ancestors are still offered it.
        if (swallower && !(layer->hearsThroughAncestors() && layer->isInside(swallower))) continue;
        if (!layer->touchBegan(finger.touch)) continue;
        finger.claimants.emplace_back(layer);
        // A claimant that does not swallow leaves the touch open to the delegates after it.
        if (delegate.swallows && !swallower) swallower = layer;
    }
    finger.swallowed = swallower != nullptr;
    m_fingers[id] = finger;
    if (!finger.swallowed) forEachRunning(m_setLayers, [&](Layer& layer) { layer.touchesBegan({finger.touch}); });
}

void TouchDispatcher::moved(int id, Vec2 location) {
    const auto found = m_fingers.find(id);
    // Fingers that are not being tracked are ignored, such as those still down after cancelAll.
    if (found == m_fingers.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);
    // Delivery works on a copy, because a callback may empty the claimants by opening a panel, or
    // clear the whole map.
    deliver(Finger(found->second), &Layer::touchMoved, &Layer::touchesMoved);
}

void TouchDispatcher::ended(int id, Vec2 location) {
    // The finger leaves the map before anyone is told, so a panel opened by touchEnded does not
    // cancel the same touch as well.
    auto lifted = m_fingers.extract(id);
    if (!lifted) return;
    Touch& touch = lifted.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    deliver(lifted.mapped(), &Layer::touchEnded, &Layer::touchesEnded);
}

void TouchDispatcher::cancelAll() {
    for (const auto& [id, finger] : std::exchange(m_fingers, {})) {
        // Touch-set layers hear a cancellation as an ordinary end.
        deliver(finger, &Layer::touchCancelled, &Layer::touchesEnded);
    }
}

void TouchDispatcher::deliver(const Finger& finger, void (Layer::*single)(const Touch&),
                              void (Layer::*set)(const Touches&)) {
    for (Layer* layer : finger.claimants) {
        if (!layer) continue;
        // A claimant that no longer runs or is no longer registered hears nothing of moves; the
        // cancellation comes when the finger lifts.
        if (layer->isRunning() && isDelegate(layer)) {
            (layer->*single)(finger.touch);
        } else if (single != &Layer::touchMoved) {
            // It was closed under the finger: it must not act on the touch, but it must stop tracking it.
            layer->touchCancelled(finger.touch);
        }
    }
    if (!finger.swallowed) forEachRunning(m_setLayers, [&](Layer& layer) { (layer.*set)({finger.touch}); });
}

void TouchDispatcher::backPressed() {
    // If closeMessageBox returns true, the key is used up and no layer hears of it.
    if (!closeMessageBox()) forEachRunning(m_backKeyLayers, [](Layer& layer) { layer.backPressed(); });
}

}  // namespace engine
