#pragma once

#include <memory>

#include "desktop/Host.h"
#include "desktop/Window.h"
#include "engine/Director.h"

namespace desktop {

/// The running game with its window and its host: what the main loop and the script driver both play. It launches
/// the game when it is made, and takes it down in order when it is destroyed.
class Program {
public:
    /// Throws `UserError`.
    Program(const Options& options, Host& host);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// False when the game refused to start; it has said why.
    bool isLaunched() const { return m_launched; }
    Host& host() { return m_host; }
    Window& window() { return m_window; }

    /// The host's share of a frame, which comes before the director's tick.
    void beginFrame();
    bool isInBackground() const { return m_inBackground; }
    void enterBackground();
    void enterForeground();

private:
    Host& m_host;
    Window m_window;
    std::unique_ptr<engine::Application> m_game;
    bool m_launched = false;
    bool m_inBackground = false;
};

/// The whole program, from the command line to the exit status.
int run(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets, Host& host);

}  // namespace desktop
