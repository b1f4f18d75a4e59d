#pragma once

#include <memory>

#include "engine/Geometry.h"

struct SDL_Window;

namespace desktop {

/// The window and its GL context, with the engine's renderer open on it. The game keeps the size that it was launched
/// with: in a window of another shape it is letterboxed.
class Window {
public:
    /// Throws `UserError`.
    Window(engine::Size size, bool headless);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Off, `present` never waits for the monitor.
    void setSynchronized(bool synchronized);
    void present();
    /// Returns when all that was drawn is in the framebuffer.
    void finishDrawing();
    void resized();
    /// From the window system's points, y down, to the game's pixels.
    engine::Vec2 toGame(int x, int y) const;

private:
    engine::Size m_gameSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace desktop
