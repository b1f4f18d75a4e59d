#pragma once

#include <cstdint>
#include <string>

#include "desktop/Options.h"

namespace desktop {

enum class ServerMode { kOn, kOff, kMute };

/// The Java part, as the desktop drives it. What it does to the game, it does through the game's native methods.
/// The Java entry point makes the one host for the run and lends it to the program.
class Host {
public:
    virtual ~Host() = default;

    /// Before the launch.
    virtual void start(const Options& options, long seed, std::int64_t nowMillis) = 0;
    /// Before every frame: it makes the native calls that are due.
    virtual void beginFrame(std::int64_t nowMillis) = 0;
    virtual void shake() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// The window was closed: it has the game save and end.
    virtual void close() = 0;

    // For scripts.
    virtual void setServerMode(ServerMode mode) = 0;
    /// Calls a native method with a JSON array of arguments and returns its result as JSON. Throws `UserError`.
    virtual std::string callNative(const std::string& name, const std::string& arguments) = 0;
    /// The library's calls into Java since the last time, as a JSON array.
    virtual std::string takeCalls() = 0;
};

}  // namespace desktop
