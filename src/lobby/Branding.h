#pragma once

// What the loading screen and the title screen both show, each at the same place, so that nothing jumps between them.

#include "engine/Placed.h"

engine::Placed<engine::Sprite> addGameLogo(engine::Node* parent);
/// A line of text that is readable over any map.
engine::Placed<engine::TextLabel> addSmallPrint(engine::Node* parent, std::string_view text, std::string_view fontName,
                                                float fontSize);
engine::Placed<engine::TextLabel> addVersionLabel(engine::Node* parent);
engine::Placed<engine::TextLabel> addHintLabel(engine::Node* parent);
