#pragma once

#include <filesystem>

namespace desktop {

/// Takes the home for this process, so that a second game on it cannot write its save over the first one's. The
/// system drops the lock when the process ends, by any means; the file that bears it stays and means nothing.
/// Throws `UserError` when another game has the home, before anything in it has been read or written.
void claimHome(const std::filesystem::path& home);

}  // namespace desktop
