#pragma once

#include <string_view>

#include "engine/Node.h"

/// Fills a list's container, whose width is given, with the rank rows that the server sent last, the best on top,
/// and gives it their height. A player who is not among them gets the bottom row: with the place, when it is known,
/// or else with the text of `unrankedKey`.
void fillRankRows(engine::Node* container, std::string_view unrankedKey);
