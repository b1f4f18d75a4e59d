#pragma once

// What the loading screen and the title screen both show, each at the same place, so that nothing jumps between them.

#include "engine/Placed.h"

engine::Placed<engine::Sprite> addGameLogo(engine::Node* parent);
engine::Placed<engine::TextLabel> addVersionLabel(engine::Node* parent);
engine::Placed<engine::TextLabel> addHintLabel(engine::Node* parent);
