/*
 * Connects layers to the touch dispatcher. Plain layers enter its lists for touch sets and the
 * back key on request, while a Control adds or removes itself as a delegate whenever its running
 * state or its touch switch changes.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TouchDispatcher.h"

namespace engine {
namespace {

void setListed(std::vector<Weak<Layer>>& list, Layer* layer, bool listed) {
    // Clears out dead entries and the layer itself first, so enabling twice lists it once, now at
    // the end.
    std::erase_if(list, [layer](const Layer* each) { return !each || each == layer; });
    if (listed) list.emplace_back(layer);
}

}  // namespace

Layer::Layer() {
    setSize(director().windowSize());
}

void Layer::setTouchSetsEnabled(bool enabled) {
    setListed(touchDispatcher().m_setLayers, this, enabled);
}

void Layer::setBackKeyEnabled(bool enabled) {
    setListed(touchDispatcher().m_backKeyLayers, this, enabled);
}

ColorLayer* ColorLayer::create(Color color) {
    return create(color, director().windowSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    // No texture: the rectangle is filled with the state's colour.
    renderer.drawRect(nullptr, {{}, size()}, {}, state);
}

Control::Control(bool swallows) : m_swallows(swallows) {}

void Control::setTouchEnabled(bool enabled) {
    // Acts on a real change only. The qualified call passes over overrides, such as the menu's,
    // which also drops the touch in progress.
    if (std::exchange(m_touchEnabled, enabled) != enabled) Control::runningChanged();
}

void Control::runningChanged() {
    if (isRunning() && m_touchEnabled) {
        touchDispatcher().addDelegate(this, kMenuPriority, m_swallows);
    } else {
        touchDispatcher().removeDelegate(this);
    }
}

}  // namespace engine
