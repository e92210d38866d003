#pragma once
// Where the game's window was when it last closed: its size and place, the display it was on, and
// whether it was full screen or maximised. Kept in the data folder as "window.json", one JSON
// object, for example
//   {"width": 1136, "height": 640, "x": 392, "y": 220, "display": 0, "fullscreen": false, "maximised": false}
// The size and place are the window's own while it is neither full screen nor maximised (so that
// leaving full screen gives them back). The file is written atomically (DurableFile.h); a file
// that cannot be read as such is one log line, and the window opens as it would the first time.
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct WindowState {
    int width = 1136;
    int height = 640;
    // Screen coordinates of the window's top-left corner; none: centred on its display.
    std::optional<int> x;
    std::optional<int> y;
    int display = 0;
    bool fullscreen = false;
    bool maximised = false;
};

// A display's usable area (the desktop without its panels), in screen coordinates.
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The smallest window the game opens (half the design size at the scale of one pixel a unit).
constexpr int kSmallestWindowWidth = 240;
constexpr int kSmallestWindowHeight = 160;
// A window needs this much of itself on a display to count as on it (the title bar to grab).
constexpr int kVisibleMargin = 64;

// The state of `text`, or none with `problem` set (not JSON, a field of the wrong kind, a size
// out of range).
std::optional<WindowState> parseWindowState(const std::string& text, std::string& problem);
std::string serializeWindowState(const WindowState& state);

// `state` moved onto a display that exists: a display that is gone becomes the first one; a
// window larger than its display's usable area shrinks to it; a place that would leave less than
// kVisibleMargin of the window on the display is centred on it. No displays: `state` unchanged.
WindowState clampOntoDisplays(const WindowState& state, const std::vector<DisplayArea>& displays);

// "window.json" in `dataFolder`: the state kept there, or none (no file yet, or a damaged one: one
// log line naming it).
std::optional<WindowState> loadWindowState(const std::string& dataFolder);
// Writes it atomically; false, with one log line, when it cannot be written.
bool saveWindowState(const std::string& dataFolder, const WindowState& state);

} // namespace desktop
