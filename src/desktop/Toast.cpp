#include "desktop/Toast.h"

#include "engine/Engine.h"

namespace desktop {

using namespace engine;

void showToast(const std::string& text) {
    constexpr int kToastTag = 900'000;
    constexpr float kDesignHeight = 640;
    Scene* scene = director().scene();
    if (!scene) return;
    scene->removeChildByTag(kToastTag);
    auto label = addText(scene, text, "Arial", 22).atFraction(0.5f, 0.77f).scale(scene->height() / kDesignHeight);
    label.z(kToastTag).tag(kToastTag).run(sequence(delay(2), removeSelf()));
    add(label, ColorLayer::create(shade(190), {label->width() + 32, label->height() + 12})).at(-16, -6).z(-1);
}

}  // namespace desktop
