/*
 * Turns touches into button presses. A Menu follows one finger at a time: touchBegan picks the
 * item under it and shows it pressed, touchMoved switches that look as the finger leaves and
 * returns, and touchEnded releases the item and may activate it. The item only swaps its images
 * and runs its handler; the choice of when to do so is the menu's.
 */
#include "engine/Menu.h"

#include <ranges>

namespace engine {

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
    setCascading(true);
}

MenuItem* MenuItem::create(Node* normal, Node* pressed, Handler handler) {
    auto* item = make<MenuItem>();
    item->setNormalImage(normal);
    item->setPressedImage(pressed);
    item->setHandler(std::move(handler));
    return item;
}

void MenuItem::setNormalImage(Node* image) {
    if (image) setSize(image->size());
    replaceImage(m_normal, image);
}

void MenuItem::setPressedImage(Node* image) {
    replaceImage(m_pressed, image);
}

void MenuItem::replaceImage(Weak<Node>& slot, Node* image) {
    // The old image leaves before the new one is added, and showImages then gives the newcomer the
    // visibility that the current state calls for.
    if (slot) slot->removeFromParent();
    slot = image;
    if (image) {
        image->setAnchor({});
        addChild(image);
    }
    showImages();
}

void MenuItem::showImages() {
    if (m_pressed) m_pressed->setVisible(m_down);
    // The normal image stays when there is no pressed one. A node that serves as both was hidden
    // or shown by the line above, so this one must come second to keep it visible.
    if (m_normal) m_normal->setVisible(!m_down || !m_pressed || m_pressed == m_normal);
}

void MenuItem::pressed() {
    m_down = true;
    showImages();
}

void MenuItem::released() {
    m_down = false;
    showImages();
}

void MenuItem::activate() {
    // On a copy: the handler may replace itself.
    if (m_enabled && m_handler) Handler{m_handler}(this);
}

Menu::Menu() : Control(true) {
    setCascading(true);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    if (!m_enabled || !isShown()) return nullptr;
    const auto ordered = children();
    // Last child first, so of two overlapping items the later one gets the touch.
    for (auto child = ordered.rbegin(); child != ordered.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->hits(location)) return item;
    }
    return nullptr;
}

bool Menu::isTracking(const Touch& touch) const {
    return m_item && touch.id == m_touch.id;
}

bool Menu::touchBegan(const Touch& touch) {
    // An owner that forwards touches may have dropped the end of the last one.
    if (isTracking(touch)) touchCancelled(touch);
    // A second finger is refused while the first still holds an item.
    if (m_item) return false;
    m_item = itemAt(touch.location);
    if (!m_item) return false;
    m_touch = touch;
    m_item->pressed();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!isTracking(touch)) return;
    const bool over = m_item->hits(touch.location);
    // Changes the look only when the finger crosses the item's edge; both points are tested
    // against where the item is now.
    if (over != m_item->hits(m_touch.location)) over ? m_item->pressed() : m_item->released();
    m_touch = touch;
}

void Menu::touchEnded(const Touch& touch) {
    if (!isTracking(touch)) return;
    // Let go before the handler runs, so the menu is already free for a new touch if the handler
    // changes it.
    MenuItem* item = std::exchange(m_item, nullptr);
    item->released();
    // A button may pulse or slide away under a resting finger.
    constexpr float kRestingTravel = 10;
    // Travel is measured from where the touch began: off the item, a move of (6, 7) still counts,
    // at about 9.2, while (6, 8) is exactly 10 and does not.
    const bool onItem = item->hits(touch.location) || distance(touch.location, touch.start) < kRestingTravel;
    if (onItem && m_enabled && item->isShown() && item->isRunning()) item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    if (isTracking(touch)) std::exchange(m_item, nullptr)->released();
}

void Menu::runningChanged() {
    // Passing the menu's own touch matches whatever item is held, so none stays pressed when the
    // menu enters or leaves the scene.
    touchCancelled(m_touch);
    Control::runningChanged();
}

}  // namespace engine
