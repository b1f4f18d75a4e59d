#include "desktop/HomeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "desktop/Options.h"
#include "engine/Format.h"

namespace desktop {

namespace {
constexpr const char* kLockFile = "lock";
constexpr mode_t kLockMode = 0644;
}  // namespace

void claimHome(const std::filesystem::path& home) {
    const std::filesystem::path path = home / kLockFile;
    // Not followed if it is a link, so that a crafted home cannot have a file made elsewhere.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockMode);
    if (file < 0) throw UserError(engine::format("cannot lock %s: %s", path.string(), std::strerror(errno)));
    // Never closed: the Java part may still write the server's state after the game, until the process exits.
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) {
        throw UserError(engine::format("%s: the game is already running on this home", home.string()));
    }
    throw UserError(engine::format("cannot lock %s: %s", path.string(), std::strerror(error)));
}

}  // namespace desktop
