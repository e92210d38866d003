#pragma once
// The game's desktop window: opened where the player left it (WindowState, from the data folder)
// unless the command line gives a size, with the game's icon; F11 and Alt+Enter switch it between a
// window and full screen at the desktop's own resolution (no change of video mode); on closing it
// hides at once and its state is kept for the next start.
//
// Needs SDL's video started; runs on the engine thread like the rest of the host.
#include <SDL.h>

#include <optional>
#include <string>

#include "desktop/WindowState.h"

namespace desktop {

// Whether `event` is one of the window's own keys (F11, Alt+Enter), pressed or released; those
// switch full screen and reach no one else.
bool isFullscreenKey(const SDL_Event& event);

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow() { destroy(); }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window as `saved` says (clamped onto a display that exists), or at `commandLineSize`
    // (centred, windowed) when the command line gave one, or at `firstSize` the first time. False,
    // logged, when SDL makes no window.
    bool open(const char* title, const std::optional<WindowState>& saved, std::optional<std::pair<int, int>> commandLineSize,
              std::pair<int, int> firstSize);
    SDL_Window* sdl() const { return window_; }

    // The window's own handling of an event: its keys switch full screen (true: nobody else sees
    // the event); moves and resizes of the plain window are remembered (false: the game sees them).
    bool handle(const SDL_Event& event);
    void toggleFullscreen();
    bool isFullscreen() const;

    // The state to keep: the plain window's size and place, its display, full screen, maximised.
    WindowState state() const;
    // Hides the window at once (closing must look instant, whatever the tear-down costs).
    void hide();
    void destroy();

    // The game's icon on the window from `pngPath` (resources/icons); a missing or broken picture
    // is an asset problem, and the window keeps the system's icon.
    void setIcon(const std::string& pngPath);

private:
    void rememberPlainWindow();

    SDL_Window* window_ = nullptr;
    // The plain window's size and place, kept while it is full screen or maximised.
    WindowState plain_;
};

} // namespace desktop
