/*
 * Finds what a player could press at this moment, as names and points to tap. `shownItems` gathers
 * the visible, enabled buttons in drawing order, so the last one counts as the topmost. The panel
 * around that one decides what is in front: buttons and list entries outside it are dropped. An
 * open message box narrows the buttons to the last one and leaves no entries.
 */
#include "whole/Buttons.h"

#include "dialogs/UIScorllList.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "foundation/NoTouchLayer.h"

using namespace engine;

namespace {

std::string nameOf(Node& button) {
    std::string name;
    button.forEachVisible([&](Node& part) {
        if (!part.imageName().empty()) name += (name.empty() ? "" : "+") + std::string(part.imageName());
    });
    // A button without any picture is named by its tag alone, as "#2".
    return format("%s#%d", name, button.tag());
}

const Node* panelOf(const Node* node) {
    while (node && !dynamic_cast<const CNoTouchLayer*>(node)) node = node->parent();
    // The node itself may be the panel; null when the walk passes the root without finding one.
    return node;
}

bool isEntry(const Node& node) {
    if (dynamic_cast<const CUIScrollItem*>(&node)) return true;
    // A card is a direct child of the view's container, so the view is its grandparent. The
    // comparison with `container()` below rules out what lies in another child of the view.
    const auto* view = node.parent() ? dynamic_cast<const ScrollView*>(node.parent()->parent()) : nullptr;
    return view && view->container() == node.parent();
}

std::vector<MenuItem*> shownItems() {
    const Rect window{{}, director().windowSize()};
    std::vector<MenuItem*> items;
    director().scene()->forEachVisible([&](Node& node) {
        auto* item = dynamic_cast<MenuItem*>(&node);
        if (!item || !item->isEnabled()) return;
        // Other unseen buttons lie over a picture; nothing hints at a board's unseen X.
        if (item->opacity() == 0 && nameOf(*item).starts_with("X.png")) return;
        const Vec2 middle = item->toWorld(item->center());
        // The middle is the point that callers tap, so a button whose middle is off the window or
        // not hit there is left out.
        if (window.contains(middle) && item->hits(middle)) items.push_back(item);
    });
    return items;
}

std::vector<ShownButton> described(const std::vector<MenuItem*>& items) {
    std::vector<ShownButton> buttons;
    for (MenuItem* item : items) buttons.push_back({nameOf(*item), item->toWorld(item->center())});
    return buttons;
}

}  // namespace

std::vector<ShownButton> shownButtons() {
    return described(shownItems());
}

std::vector<ShownButton> frontButtons() {
    std::vector<MenuItem*> items = shownItems();
    if (items.empty()) return {};
    if (!messageBoxText().empty()) return described({items.back()});
    if (const Node* panel = panelOf(items.back())) {
        std::erase_if(items, [panel](const MenuItem* item) { return !item->isInside(panel); });
    }
    return described(items);
}

std::vector<ShownButton> frontEntries() {
    if (!messageBoxText().empty()) return {};
    const Rect window{{}, director().windowSize()};
    const Node* panel = frontPanel();
    std::vector<ShownButton> entries;
    director().scene()->forEachVisible([&](Node& node) {
        // Without a front panel, entries anywhere in the scene count.
        if (node.size().width <= 0 || !isEntry(node) || (panel && !node.isInside(panel))) return;
        const Vec2 middle = node.toWorld(node.center());
        if (window.contains(middle) && node.hits(middle)) entries.push_back({nameOf(node), middle});
    });
    return entries;
}

const Node* frontPanel() {
    const std::vector<MenuItem*> items = shownItems();
    return items.empty() ? nullptr : panelOf(items.back());
}
