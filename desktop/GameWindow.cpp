/*
 * Keeps one SDL window and, beside it, a record of its plain size and place, meaning neither full
 * screen, maximised nor minimised. Opening picks a wanted state, fits it to the displays present
 * and makes the window from it. Move and size events then refresh the record while the window is
 * plain; going full screen saves it once more, and coming back applies it. The state kept for the
 * next start joins that record with SDL's live flags.
 */
#include "desktop/GameWindow.h"

#include <SDL_image.h>

#include <vector>

#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"

namespace desktop {

namespace {

// The full bounds stand in when the usable ones (without taskbars and docks) cannot be had, and a
// display that gives neither is left out. A negative count, SDL's error, runs no loop and gives an
// empty list.
std::vector<DisplayArea> usableDisplayAreas()
{
    std::vector<DisplayArea> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int index = 0; index < count; ++index) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(index, &area) != 0 && SDL_GetDisplayBounds(index, &area) != 0) continue;
        areas.push_back({area.x, area.y, area.w, area.h});
    }
    return areas;
}

// Catches desktop full screen too, because SDL_WINDOW_FULLSCREEN_DESKTOP contains the
// SDL_WINDOW_FULLSCREEN bit.
bool isPlain(Uint32 flags) { return (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0; }

} // namespace

bool isFullscreenKey(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const Uint16 mods = event.key.keysym.mod;
    // Ctrl and the GUI key rule out both shortcuts; Shift and the lock keys are not looked at, so
    // Shift+F11 still counts.
    const bool otherMods = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (key == SDLK_F11) return !otherMods && (mods & KMOD_ALT) == 0;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mods & KMOD_ALT) != 0 && !otherMods;
}

bool GameWindow::open(const char* title, const std::optional<WindowState>& saved, std::optional<std::pair<int, int>> commandLineSize,
                      std::pair<int, int> firstSize)
{
    WindowState wanted;
    // A size from the command line sets aside the whole saved state, its place and full screen
    // included, not just its size.
    if (commandLineSize) {
        wanted.width = commandLineSize->first;
        wanted.height = commandLineSize->second;
    } else if (saved) {
        wanted = *saved;
    } else {
        wanted.width = firstSize.first;
        wanted.height = firstSize.second;
    }
    const std::vector<DisplayArea> displays = usableDisplayAreas();
    wanted = clampOntoDisplays(wanted, displays);
    // SDL packs the display's number into a special coordinate, so a missing x or y centres the
    // window on the wanted display.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(wanted.display));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (wanted.maximised) flags |= SDL_WINDOW_MAXIMIZED;
    window_ = SDL_CreateWindow(title, wanted.x.value_or(centred), wanted.y.value_or(centred), wanted.width, wanted.height, flags);
    if (!window_) {
        engine::log("host: the window could not be made: %s (try --headless)", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWindowWidth, kSmallestWindowHeight);
    engine::log("host: the window opens at %dx%d pixels on display %d%s%s", wanted.width, wanted.height, wanted.display,
                wanted.maximised ? ", maximised" : "", commandLineSize ? " (--window)" : saved ? ", as it was last closed" : "");
    // Filled from the wanted state first, so that a window opened maximised still has a plain size
    // to return to. Full screen comes last, since toggleFullscreen() needs the window made and
    // records its plain place before switching.
    plain_ = wanted;
    plain_.fullscreen = plain_.maximised = false;
    if (!wanted.maximised) rememberPlainWindow();
    if (wanted.fullscreen) toggleFullscreen();
    return true;
}

// The flags are asked afresh at each call, so events that arrive while the window is full screen,
// maximised or minimised leave the record alone.
void GameWindow::rememberPlainWindow()
{
    if (!window_ || !isPlain(SDL_GetWindowFlags(window_))) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &plain_.width, &plain_.height);
    plain_.x = x;
    plain_.y = y;
}

bool GameWindow::handle(const SDL_Event& event)
{
    // Without a window (headless) there is nothing to switch, and the keys still reach no one else.
    if (isFullscreenKey(event)) {
        // Releases and repeats are swallowed without switching; otherwise holding F11 would flip
        // the window back and forth.
        if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullscreen();
        return true;
    }
    if (!window_) return false;
    // SIZE_CHANGED also follows sizes set by the program, where SDL's RESIZED tells only of
    // outside changes.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        rememberPlainWindow();
    }
    return false;
}

bool GameWindow::isFullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void GameWindow::toggleFullscreen()
{
    if (!window_) return;
    if (!isFullscreen()) {
        // Must come before the switch: once the window is full screen its plain size can no longer
        // be read.
        rememberPlainWindow();
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            engine::log("host: the window cannot go full screen: %s", SDL_GetError());
            return;
        }
        SDL_DisplayMode desktop{};
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop);
        engine::log("host: full screen at the desktop's %dx%d pixels", desktop.w, desktop.h);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        engine::log("host: the window cannot leave full screen: %s", SDL_GetError());
        return;
    }
    // Not every system gives the window its old size and place back by itself.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
        // Reached only when the window is not maximised; one that is keeps its size, and the
        // record waits for later.
        SDL_SetWindowSize(window_, plain_.width, plain_.height);
        if (plain_.x && plain_.y) SDL_SetWindowPosition(window_, *plain_.x, *plain_.y);
    }
    engine::log("host: a window again, %dx%d pixels", plain_.width, plain_.height);
}

// A window of 800x600 made full screen on a 1920x1080 desktop is reported as 800x600 with
// fullscreen set, so the next start can open it plain and then switch.
WindowState GameWindow::state() const
{
    WindowState kept = plain_;
    if (!window_) return kept;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    kept.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    kept.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A negative index is SDL's error; the display recorded before then stays.
    if (display >= 0) kept.display = display;
    return kept;
}

void GameWindow::hide()
{
    if (window_) SDL_HideWindow(window_);
}

void GameWindow::destroy()
{
    if (window_) SDL_DestroyWindow(window_);
    // Cleared so that the destructor, which calls this again, finds nothing left to destroy.
    window_ = nullptr;
}

void GameWindow::setIcon(const std::string& pngPath)
{
    if (!window_) return;
    SDL_Surface* icon = pngPath.empty() ? nullptr : IMG_Load(pngPath.c_str());
    if (!icon) {
        engine::logAssetProblem("host: the window's icon %s cannot be read: %s", pngPath.empty() ? "(not found)" : pngPath.c_str(),
                                pngPath.empty() ? "no such file" : IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface is ours to free.
    SDL_FreeSurface(icon);
}

} // namespace desktop
