/*
 * Turns SDL events and the steady clock into game ticks and pictures. Each round of runMainLoop()
 * empties the event queue into the touch dispatcher, the focused edit box, the host or the window,
 * runs the ticks that are due, then draws at most once and sleeps. The host's share of a frame
 * goes before the director's tick. While the program is in the background the events and ticks go
 * on, and only the drawing stops.
 */
#include "desktop/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "desktop/Program.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

using namespace engine;
using SteadyClock = std::chrono::steady_clock;

constexpr int kMouseFinger = 0;
constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
/// Of logic, between two pictures. A machine that is slower still plays in slow motion.
constexpr int kMostFramesToCatchUp = 6;

void onWindowEvent(Program& program, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: program.window().resized(); break;
        case SDL_WINDOWEVENT_MINIMIZED: program.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: program.enterForeground(); break;
        default: break;
    }
}

// A focused edit box takes the keyboard for itself: S is then a letter, which arrives as
// SDL_TEXTINPUT, and Esc ends the editing and does not go back. Key repeats count only there, so a
// held Backspace goes on erasing while a held Esc goes back once.
void onKey(Program& program, const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (EditBox* box = EditBox::focused()) {
        if (key == SDLK_BACKSPACE) box->eraseLast();
        if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) pasteClipboard();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) box->finishEditing();
    } else if (!event.repeat) {
        if (key == SDLK_ESCAPE) touchDispatcher().backPressed();
        if (key == SDLK_s) program.host().shake();
    }
}

void onEvent(Program& program, const SDL_Event& event) {
    const Window& window = program.window();
    switch (event.type) {
        case SDL_QUIT: program.host().close(); break;
        case SDL_WINDOWEVENT: onWindowEvent(program, event.window); break;
        case SDL_KEYDOWN: onKey(program, event.key); break;
        case SDL_TEXTINPUT:
            if (EditBox* box = EditBox::focused()) box->type(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touchDispatcher().began(kMouseFinger, window.toGame(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            touchDispatcher().moved(kMouseFinger, window.toGame(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touchDispatcher().ended(kMouseFinger, window.toGame(event.button.x, event.button.y));
            break;
        default: break;
    }
}

void tick(Program& program) {
    program.beginFrame();
    director().tick(kFrameSeconds);
}

}  // namespace

void runMainLoop(Program& program) {
    auto due = SteadyClock::now();
    while (!director().hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) onEvent(program, event);

        // Half a frame of slack keeps one tick to a picture on a monitor whose beat is close to ours.
        int frames = 0;
        // Runs at least one tick, and another for as long as the clock is more than half a frame
        // past `due`. At 60 frames a second, a round that starts 40 ms late ticks three times if
        // the ticks take no time, and draws once.
        do {
            tick(program);
            due += kFrameTime;
        } while (SteadyClock::now() > due + kFrameTime / 2 && ++frames < kMostFramesToCatchUp);
        // The sixth tick was still late, so the backlog is dropped. Without this the debt would
        // grow with each round.
        if (frames == kMostFramesToCatchUp) due = SteadyClock::now();

        if (!program.isInBackground()) {
            director().draw();
            program.window().present();
        }
        // Wakes half a frame early, in the middle of the slack that the loop above allows on
        // either side.
        std::this_thread::sleep_until(due - kFrameTime / 2);
    }
}

void pasteClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (EditBox* box = EditBox::focused(); box && text) box->type(text.get());
}

}  // namespace desktop
