#pragma once

#include <string>

namespace desktop {

/// Lays a line of text over the scene for a moment. It takes no touches, and replaces the one before it.
void showToast(const std::string& text);

}  // namespace desktop
