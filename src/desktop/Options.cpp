/*
 * Turns the command line into an Options value and its asset folders into a search list.
 * Options::parse() walks the arguments once, hands each value to a small parser that checks its
 * range, and looks for a default home only at the end. assetRoots() is a separate step that
 * touches the disk, so a wrong folder shows up there and not in parse(). Input that cannot be used
 * ends in a UserError whose text names the option or the folder.
 */
#include "desktop/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>

#include "desktop/Parse.h"
#include "engine/Format.h"

namespace desktop {
namespace {

using engine::format;

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
// The presence of this file is what marks a folder as an asset root or as an edition.
constexpr const char* kConfiguration = "billingInfo.krel";
constexpr std::size_t kAccountBuffer = 16384;

std::filesystem::path userHome() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Without HOME the account's entry says where it is, never the current folder.
    passwd entry{};
    passwd* account = nullptr;
    std::array<char, kAccountBuffer> buffer{};
    // The strings of `entry` lie in `buffer`, so the path has to be built from them before this
    // function returns. `account` stays null when there is no entry or when the buffer is too
    // small, and both cases end in the error below.
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &account);
    if (account && account->pw_dir && *account->pw_dir) return account->pw_dir;
    throw UserError("neither HOME nor the account names a home folder: give --home");
}

std::filesystem::path defaultHome() {
    // A relative base directory is to be ignored, as the base-directory convention says.
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base = data ? data : "";
    // userHome() is called only when the base is not absolute, so an absolute XDG_DATA_HOME does
    // not need HOME at all. With HOME=/home/me and no base directory the result is
    // /home/me/.local/share/kestrel-fish.
    return (base.is_absolute() ? base : userHome() / ".local/share") / "kestrel-fish";
}

engine::Size parseSize(std::string_view text) {
    // For "960x640" `cross` is 3, which leaves "960" and "640". Without an "x" it is the length of
    // the text, and the height is then parsed from nothing and fails. Both minimums keep substr()
    // from a start past the end, which would throw something other than a UserError.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const auto width = parseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
    const auto height = parseNumber(text.substr(std::min(cross + 1, text.size())), kSmallestSide, kLargestSide);
    if (width && height) return {*width, *height};
    throw UserError(format("--size takes WxH, each from %d to %d, not '%s'", kSmallestSide, kLargestSide, text));
}

long parseSeed(std::string_view text) {
    if (const auto seed = parseNumber(text, LONG_MIN, LONG_MAX)) return *seed;
    throw UserError(format("--seed takes a whole number, not '%s'", text));
}

std::time_t parseClock(const std::string& text) {
    // The save file keeps times in 32 bits.
    std::tm parts{};
    // A negative value lets mktime() work out whether summer time holds; the text is read as local
    // time.
    parts.tm_isdst = -1;
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // mktime() rewrites `parts`, so the day is kept from before. It turns 30 February into a day
    // in March instead of failing, and the changed day is what gives that away. The -1 for text
    // that does not match falls to the test for negative times.
    const int day = parts.tm_mday;
    const std::time_t time = end && *end == '\0' ? std::mktime(&parts) : -1;
    if (time >= 0 && time <= INT_MAX && parts.tm_mday == day) return time;
    throw UserError(format("--clock takes YYYY-MM-DDTHH:MM:SS between 1970 and 2037, not '%s'", text));
}

// With the error code a missing or unreadable path is simply false; the other overload would throw
// a filesystem error past the handler for UserError.
bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

const char* Options::usage() {
    return R"(usage: ./run [options]
  --home DIR       where the save file and the local server's state live
  --assets DIR     a baked asset root (build/assets)
  --edition NAME   the resource set (teResEn)
  --size WxH       the window (960x640)
  --offline        play without the local server
  --headless       draw without a display
  --script FILE    play the commands of FILE, or of the standard input for -
  --seed N         the seed of all random draws
  --clock TIME     the wall clock at launch, as YYYY-MM-DDTHH:MM:SS
)";
}

Options Options::parse(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets) {
    Options options;
    options.assets = defaultAssets;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        // Moves `next` past the value, so it must be called exactly once for an option that takes
        // one, and not at all for a bare flag. An option given twice keeps its last value.
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end() || next->empty()) throw UserError(name + " needs a value");
            return *next++;
        };
        if (name == "--home") {
            options.home = value();
        } else if (name == "--assets") {
            options.assets = value();
        } else if (name == "--edition") {
            options.edition = value();
        } else if (name == "--size") {
            options.size = parseSize(value());
        } else if (name == "--offline") {
            options.offline = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--script") {
            options.script = value();
        } else if (name == "--seed") {
            options.seed = parseSeed(value());
        } else if (name == "--clock") {
            options.clock = parseClock(value());
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else {
            throw UserError(format("unknown option '%s' (see --help)", name));
        }
    }
    // Empty can only mean that --home was not given, since value() refuses empty text. Waiting
    // until here spares a user who gives --home the look-up, which can throw.
    if (options.home.empty()) options.home = defaultHome();
    return options;
}

std::vector<std::filesystem::path> Options::assetRoots() const {
    if (!isFile(assets / kConfiguration)) {
        throw UserError(format("%s is not a baked asset root: it has no %s", assets.string(), kConfiguration));
    }
    // The root's own configuration is the default edition's; every other edition brings one that names it.
    if (edition == Options().edition) return {assets};
    const auto overlay = assets / "editions" / edition;
    // A slash or a dot in the name is refused, so a name such as ".." cannot lead out of the
    // editions folder.
    if (edition.find_first_of("/.") != std::string::npos || !isFile(overlay / kConfiguration)) {
        throw UserError(format("no edition '%s' in %s", edition, assets.string()));
    }
    // The overlay comes first, so its files win and the root fills in those that it lacks.
    return {overlay, assets};
}

}  // namespace desktop
