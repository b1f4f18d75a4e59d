#pragma once

namespace desktop {

class Program;

/// Plays the game for a person, at 60 frames a second on any monitor, until it ends. The mouse is a finger, Esc the
/// back key and S a shake; minimising the window sends the game to the background.
void runMainLoop(Program& program);

/// Types the clipboard's text into the edit box that has the keyboard.
void pasteClipboard();

}  // namespace desktop
