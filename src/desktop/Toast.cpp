#include "desktop/Toast.h"

#include "engine/Engine.h"

namespace desktop {

using namespace engine;

void showToast(const std::string& text) {
    constexpr int kToastTag = 900'000;
    constexpr float kDesignHeight = 640;
    constexpr Vec2 kMargin{16, 6};
    // Low in the window, as a phone shows its notes above its navigation bar: there the note covers neither a
    // dialog's title nor the middle of a screen. In parts of the window's height.
    constexpr float kPlateBottom = 0.15f;
    Scene* scene = director().scene();
    if (!scene) return;
    scene->removeChildByTag(kToastTag);
    const float scale = scene->height() / kDesignHeight;
    auto label = addText(scene, text, "Arial", 22)
                     .anchor(0.5f, 0)
                     .at(scene->width() / 2, kPlateBottom * scene->height() + kMargin.y * scale)
                     .scale(scale);
    label.z(kToastTag).tag(kToastTag).run(sequence(delay(2), removeSelf()));
    const Size plate{label->width() + 2 * kMargin.x, label->height() + 2 * kMargin.y};
    add(label, ColorLayer::create(shade(190), plate)).at(-kMargin.x, -kMargin.y).z(-1);
}

}  // namespace desktop
