/*
 * Searches the running scene for on-screen nodes by the image they show; the single lookup takes
 * the front of the full list.
 */
#include "engine/SceneQuery.h"

#include "engine/Director.h"

namespace engine {
namespace {

bool isNamed(std::string_view path, std::string_view name) {
    // The slash test rejects partial names: "button.png" matches "ui/button.png" but not
    // "ui/mybutton.png".
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

}  // namespace

std::vector<Node*> nodesShowing(std::string_view image) {
    std::vector<Node*> found;
    if (!director().scene() || image.empty()) return found;
    const Rect window{{}, director().windowSize()};
    director().scene()->forEachVisible([&](Node& node) {
        if (!isNamed(node.imageName(), image)) return;
        const Vec2 middle = node.toWorld(node.center());
        // Inserting at the front reverses the order of the visit, so the node visited last comes
        // first.
        if (window.contains(middle) && node.hits(middle)) found.insert(found.begin(), &node);
    });
    return found;
}

Node* nodeShowing(std::string_view image) {
    const auto found = nodesShowing(image);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
