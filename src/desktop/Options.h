#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace desktop {

/// Something the user can put right. Its text is the one line that they see.
struct UserError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The command line, read once at start-up to set up the files and make the program.
struct Options {
    /// Throws `UserError`.
    static Options parse(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets);
    static const char* usage();

    /// Where assets are looked up, in order. Throws `UserError` for a root or an edition that is not there.
    std::vector<std::filesystem::path> assetRoots() const;

    std::filesystem::path home;
    std::filesystem::path assets;
    std::string edition = "teResEn";
    engine::Size size{960, 640};
    bool offline = false;
    bool headless = false;
    bool help = false;
    /// "-" is the standard input.
    std::optional<std::string> script;
    std::optional<long> seed;
    std::optional<std::time_t> clock;
};

}  // namespace desktop
