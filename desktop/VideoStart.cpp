/*
 * Starts SDL's video only where a window can be seen. startVideo() first asks missingDisplay(),
 * which judges by the three values it is given, then names the application, initialises SDL and
 * looks at the driver SDL picked, shutting SDL down again if that driver is an invisible one
 * nobody asked for.
 */
#include "desktop/VideoStart.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"

#ifndef QZ_APP_ID
#define QZ_APP_ID "quarvelin-zantor"
#endif

namespace desktop {

namespace {
constexpr const char* kAppName = "Quarvelin Zantor";
constexpr const char* kUseHeadless = "run it with --headless to play without a window";

// A variable that is set but empty counts as unset.
bool isSet(const char* value) { return value && *value; }
} // namespace

bool isInvisibleVideoDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

std::optional<std::string> missingDisplay(const char* display, const char* waylandDisplay, const char* videoDriver)
{
    // A driver asked for by name is the asker's business (a console's KMSDRM, a test's offscreen).
    if (isSet(videoDriver) || isSet(display) || isSet(waylandDisplay)) return std::nullopt;
    return std::string("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); ") + kUseHeadless;
}

bool startVideo()
{
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    if (const std::optional<std::string> line = missingDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), videoDriver)) {
        engine::log("host: %s", line->c_str());
        return false;
    }
    // The desktop matches the window to its desktop entry by this name (StartupWMClass, app id).
    setenv("SDL_VIDEO_X11_WMCLASS", QZ_APP_ID, 0);
    // Both names have to be in the environment before SDL_Init; the final 0 keeps a value the user
    // has already set.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", QZ_APP_ID, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("host: no window, SDL video did not start: %s; %s", SDL_GetError(), kUseHeadless);
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // DISPLAY can be set and still lead to no working display, so the first check alone does not
    // rule out an invisible driver.
    if (driver && isInvisibleVideoDriver(driver) && !isSet(videoDriver)) {
        engine::log("host: no display to open the window on (SDL found only its '%s' driver); %s", driver, kUseHeadless);
        SDL_Quit();
        return false;
    }
    return true;
}

} // namespace desktop
