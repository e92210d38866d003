#pragma once
// Starting SDL's video for the window, or saying in one line why there is none. Without a display
// SDL would pick its invisible "offscreen" driver and the game would run where nobody sees it;
// that is refused unless SDL_VIDEODRIVER asks for such a driver by name (tests do).
#include <optional>
#include <string>

namespace desktop {

// The one line for a machine with no display to open a window on, or none: `display` and
// `waylandDisplay` are $DISPLAY and $WAYLAND_DISPLAY, `videoDriver` $SDL_VIDEODRIVER (each may be null).
std::optional<std::string> missingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver);

// Whether SDL's `driver` draws nowhere a player can see.
bool isInvisibleVideoDriver(const std::string& driver);

// Names the game to the desktop (the window's class, the application id of the desktop entry,
// the name sound servers show) and starts SDL's video and events. False after one log line when
// there is no display, or no visible one.
bool startVideo();

} // namespace desktop
