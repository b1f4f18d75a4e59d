#pragma once

#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// The visible nodes of the running scene that show a frame or file, topmost first. A file's name may be given
/// without its directories. A node whose centre is off screen or clipped away does not count.
std::vector<Node*> nodesShowing(std::string_view image);

/// The topmost of those, or null.
Node* nodeShowing(std::string_view image);

}  // namespace engine
