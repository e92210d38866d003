/*
 * Folds SDL's window and app events into separate flags, from which one answer is worked out on
 * demand. Clearing one flag leaves the others standing, so a restored window stays away while the
 * app is in the background.
 */
#include "engine/host/WindowPresence.h"

namespace engine {

bool WindowPresence::see(const SDL_Event& event)
{
    // Both notices of a pair set the same value, so the second changes nothing.
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        appInBackground_ = true;
        return true;
    }
    if (event.type == SDL_APP_WILLENTERFOREGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        appInBackground_ = false;
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        return true;
    case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        return true;
    case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        return true;
    default:
        return false;
    }
}

bool WindowPresence::inFront() const
{
    if (minimised_ || hidden_ || appInBackground_) return false;
    // With the pause turned off, a visible window without the focus still counts as in front.
    return focused_ || !pauseOnFocusLoss_;
}

} // namespace engine
