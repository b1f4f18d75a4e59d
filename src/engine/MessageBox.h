#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The image name of the box's button, for scripts.
inline constexpr std::string_view kMessageBoxButton = "message_ok";

/// Lays a message with an OK button over the running scene. It takes all touches and the back key until it is
/// closed, and never blocks the loop. A second one covers the first, unless it says the same.
void showMessageBox(const std::string& text, const std::string& title);
/// The text of the topmost box; empty when none is open.
std::string messageBoxText();
/// Closes the topmost box; false when none is open.
bool closeMessageBox();

}  // namespace engine
