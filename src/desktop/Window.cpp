/*
 * Opens an SDL window with an OpenGL ES 2.0 context and fits a game of fixed size into it. The
 * constructor works in dependency order: video subsystem, GL attributes, window, context,
 * renderer, viewport. Drawing and input share one letterbox calculation, so a touch lands on what
 * is drawn there even after the window changes shape.
 */
#include "desktop/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "desktop/Options.h"
#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/Renderer.h"

namespace desktop {
namespace {

using namespace engine;

/// The largest box of the game's shape in the middle of a window.
Rect letterbox(Size game, Size window) {
    // The smaller ratio wins, so neither side overflows. A game of 800x480 in a window of
    // 1600x1200 has ratios 2 and 2.5: it is drawn at 1600x960 from (0, 120).
    const Size fitted = game * std::min(window.width / game.width, window.height / game.height);
    return {window.center() - fitted.center(), fitted};
}

[[noreturn]] void fail(const char* what) {
    throw UserError(format("%s: %s", what, SDL_GetError()));
}

void startVideo(bool headless) {
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // The override priority lets --headless win even over SDL_VIDEODRIVER in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!headless && !chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw UserError("there is no display; --headless runs without one");
    }
    // Or the desktop would file the window under "java".
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) SDL_setenv(name, "kestrel-fish", 0);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    // SDL may settle on the offscreen driver by itself, which would run the game with nothing to
    // see. It is accepted only when asked for.
    if (!headless && !chosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw UserError("cannot open the display; --headless runs without one");
    }
}

}  // namespace

Window::Window(Size size, bool headless)
    : m_gameSize(size), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    startVideo(headless);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window.reset(SDL_CreateWindow("Kestrel Fish", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!m_window) fail("cannot open the window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    director().setWindowSize(size);
    if (!m_context || !renderer().open()) fail("cannot start OpenGL ES 2.0");
    resized();
}

// The renderer closes while its context still exists. The resets are explicit because members are
// destroyed only after this body, which would be after SDL has quit video.
Window::~Window() {
    renderer().close();
    m_context.reset();
    m_window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setSynchronized(bool synchronized) {
    SDL_GL_SetSwapInterval(synchronized ? 1 : 0);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window.get());
}

void Window::finishDrawing() {
    glFinish();
}

void Window::resized() {
    int width = 0;
    int height = 0;
    // The viewport needs pixels, while `toGame` measures in window points; the two can differ on
    // dense displays.
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    renderer().setViewport(letterbox(m_gameSize, {width, height}));
}

Vec2 Window::toGame(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Rect box = letterbox(m_gameSize, {width, height});
    // Flips y, removes the bar and undoes the scale. With the 800x480 game in 1600x1200, the point
    // (800, 600) becomes (800, 480) inside the box and (400, 240) in the game. Points on the bars
    // fall outside the game's range.
    return (Vec2{x, height - y} - box.origin) * (m_gameSize.width / box.size.width);
}

}  // namespace desktop
