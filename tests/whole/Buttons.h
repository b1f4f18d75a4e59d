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
/// The rows of scrolled lists and the cards of card rows whose middle the front panel shows. They are no buttons: their
/// lists hear the touch and tell a tap from a drag.
std::vector<ShownButton> frontEntries();
/// The panel that holds the topmost button; null when that is the lobby's or the HUD's.
const engine::Node* frontPanel();
