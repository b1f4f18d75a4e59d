/*
 * Wraps the engine's sprites, labels and menu items in short helpers for building screens. Names
 * of files pass through resource(), which puts them in the edition's directory, while frame names
 * go to the engine as they are.
 */
#include "foundation/Ui.h"

#include "engine/Engine.h"
#include "foundation/Global.h"

using namespace engine;

namespace {

constexpr float kFingerBobSeconds = 0.25f;

std::string resource(std::string_view name) {
    return CGlobal::relativePath(name);
}

}  // namespace

void Sheet::load() const {
    frames().loadSheet(resource(list), resource(texture));
}

void Sheet::unload() const {
    frames().unloadSheet(resource(list));
}

const std::string& localText(std::string_view key) {
    // Loaded on the first call and kept, so the returned references stay valid. If the file can't
    // be loaded the list is empty, and each key is then noted as missing.
    static const PropertyList texts = PropertyList::load(resource("data/chineseString.plist")).value_or(PropertyList());
    if (!texts.has(key)) noteMissing(format("text %s", key));
    return texts[key].text();
}

Sprite* picture(std::string_view name) {
    return name.find('/') == std::string_view::npos ? Sprite::fromFrame(name) : Sprite::fromFile(resource(name));
}

Placed<Sprite> addPicture(Node* parent, std::string_view name) {
    return add(parent, picture(name));
}

Placed<BitmapLabel> addLabel(Node* parent, std::string_view text, const char* font) {
    return add(parent, BitmapLabel::create(text, resource(font)));
}

Placed<BitmapLabel> addNumber(Node* parent, int number, const char* font) {
    return addLabel(parent, std::to_string(number), font);
}

Placed<MenuItem> addItem(Node* menu, std::string_view name, MenuItem::Handler handler, Color pressedTint) {
    // Two sprites of one picture, since only the pressed one carries the tint.
    return add(menu, MenuItem::create(picture(name), place(picture(name)).color(pressedTint), std::move(handler)));
}

Halves addHalves(Node* parent, std::string_view name, Vec2 at, Halves::Mirrored mirrored) {
    // The left half is anchored at its right edge and the right half at its left edge. With a
    // picture 200 wide and `at` x = 300, they cover 100 to 300 and 300 to 500.
    auto left = addPicture(parent, name).anchor(1, 0.5f).at(at).flipX(mirrored == Halves::Mirrored::kLeft);
    auto right = addPicture(parent, name).anchor(0, 0.5f).at(at).flipX(mirrored == Halves::Mirrored::kRight);
    return {left, right, left->size()};
}

Placed<Sprite> addFinger(Node* parent, Vec2 travel) {
    return addSprite(parent, "icofinger.png").run(forever(bob(travel, kFingerBobSeconds)));
}
