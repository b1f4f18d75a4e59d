/*
 * Takes the program from its arguments to an exit status and keeps the order of its start and its
 * end. run() parses the options and play() checks the script, prepares the files and makes a
 * Program, whose constructor launches the game. The main loop or the script driver then plays it.
 * A UserError from any of these steps ends up in run(), which prints it and returns 2; a refused
 * launch or a failed script command gives 1.
 */
#include "desktop/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "desktop/HomeLock.h"
#include "desktop/MainLoop.h"
#include "desktop/ScriptDriver.h"
#include "engine/Engine.h"
#include "foundation/AppDelegate.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void prepareFiles(const Options& options) {
    // The asset roots are checked first, so a wrong --assets or --edition leaves no new home
    // folder behind.
    files().setAssetRoots(options.assetRoots());
    std::error_code error;
    std::filesystem::create_directories(options.home, error);
    if (error) throw UserError(format("cannot use %s as the home: %s", options.home.string(), error.message()));
    claimHome(options.home);
    // An absolute path keeps its meaning if the working directory changes later.
    files().setWritableDirectory(std::filesystem::absolute(options.home));
}

/// On a machine without a sound card the audio drivers fill the screen with complaints, though the game runs well.
void openAudio() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    audio().open();
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
}

int play(const Options& options, Host& host) {
    std::ifstream scriptFile;
    if (options.script && options.script != "-") {
        scriptFile.open(*options.script);
        // Opening a folder can succeed, and only reading shows the failure, so one character is
        // looked at without being taken. An empty script passes, since reaching the end does not
        // count as a failure.
        scriptFile.peek();
        if (!scriptFile) throw UserError("cannot read the script " + *options.script);
    }
    prepareFiles(options);

    Program program(options, host);
    if (!program.isLaunched()) return kExitFailure;
    if (!options.script) {
        runMainLoop(program);
        return 0;
    }
    return ScriptDriver(program).play(scriptFile.is_open() ? scriptFile : std::cin, std::cout) ? 0 : kExitFailure;
}

}  // namespace

Program::Program(const Options& options, Host& host) : m_host(host), m_window(options.size, options.headless) {
    // The clock and the seed have to be settled before host.start(), which is given both, and
    // before the game launches.
    if (options.script) engine::clock().takeControl();
    if (options.clock) engine::clock().set(*options.clock);
    if (options.seed) engine::clock().setRandomSeed(*options.seed);
    if (!options.headless || std::getenv("SDL_AUDIODRIVER")) openAudio();
    m_window.setSynchronized(!options.script);

    host.start(options, engine::clock().randomSeed(), engine::clock().nowMillis());
    m_game = std::make_unique<AppDelegate>();
    m_launched = m_game->launch();
}

// The scene goes while the game object still exists, and the game goes while the window and the
// host still do. The host is only referred to, so it must outlive the program.
Program::~Program() {
    director().runScene(nullptr);
    endFrame();
    m_game.reset();
    endFrame();
}

void Program::beginFrame() {
    m_host.beginFrame(engine::clock().nowMillis());
}

void Program::enterBackground() {
    // The old value tells whether this is a change at all, so repeated window events or script
    // commands do nothing. enterForeground() does the same and wakes the game and the host in the
    // opposite order.
    if (std::exchange(m_inBackground, true)) return;
    touchDispatcher().cancelAll();
    m_host.pause();
    m_game->enterBackground();
}

void Program::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    m_game->enterForeground();
    m_host.resume();
    notifications().post(kCameToForeground);
}

int run(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets, Host& host) {
    try {
        const Options options = Options::parse(arguments, defaultAssets);
        if (!options.help) return play(options, host);
        std::cout << Options::usage() << std::flush;
        return 0;
    } catch (const UserError& error) {
        std::cerr << "kestrel-fish: " << error.what() << '\n';
        return kExitUsage;
    }
}

}  // namespace desktop
