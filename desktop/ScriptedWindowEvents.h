#pragma once
// The script lines that speak for the window and the keyboard, as SDL events pushed into the host
// loop (the real one, headless or windowed), so that they take the road a player's would:
//   T window focus-lost | focus-gained | minimised | restored | hidden | shown | close
//   T window size W H     the window is W × H pixels (a windowed run resizes its window; a
//                         headless one is told the new size, as a window's resize tells it)
//   T key NAME            a key pressed and released: SDL's key name in lower case ("f11",
//                         "return", "space", "keypad enter"), after modifiers joined by '+'
//                         ("alt+return"); the host loop hands it to the window (F11, Alt+Enter)
//                         or to its key routing (KeyInput), as a player's key
#include <SDL.h>

#include <istream>
#include <string>

#include "desktop/InputScript.h"

namespace desktop {

// The rest of a "window" or "key" line into `event`; the problem, or empty.
std::string readWindowEvent(std::istream& in, ScriptEvent& event);
std::string readKeyEvent(std::istream& in, ScriptEvent& event);

// Pushes the SDL events of a window or key event for `window` (null in a headless run).
void pushScriptedEvent(const ScriptEvent& event, SDL_Window* window);
// A key pressed and let go with `modifiers` (KMOD_ bits) held, as SDL's two events for `window`.
void pushKeyPress(SDL_Keycode key, Uint16 modifiers, SDL_Window* window);

} // namespace desktop
