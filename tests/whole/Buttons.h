#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

struct ShownButton {
    /// Its pictures and its tag: "btn.png+title.png#2".
    std::string name;
    engine::Vec2 point;
};

/// The enabled buttons that a player can see, in drawing order.
std::vector<ShownButton> shownButtons();
/// Those of the topmost panel, or all when no panel is open.
std::vector<ShownButton> frontButtons();
/// The panel that holds the topmost button; null when that is the lobby's or the HUD's.
const engine::Node* frontPanel();
