/*
 * Reads window and key lines of an input script into ScriptEvents, and later turns those into SDL
 * events on the queue, where the host loop meets them like real ones. The two readers return an
 * empty string on success, else the error text; the event may be partly filled by then.
 * pushScriptedEvent() expects an event that a reader accepted.
 */
#include "desktop/ScriptedWindowEvents.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/base/Log.h"

namespace desktop {

namespace {

// Serves both ways: the reader checks names against it, and the push looks up the SDL id. Size
// stands apart because it carries two numbers.
constexpr std::array<std::pair<const char*, SDL_WindowEventID>, 7> kWindowEvents = {{
    {"focus-lost", SDL_WINDOWEVENT_FOCUS_LOST},
    {"focus-gained", SDL_WINDOWEVENT_FOCUS_GAINED},
    {"minimised", SDL_WINDOWEVENT_MINIMIZED},
    {"restored", SDL_WINDOWEVENT_RESTORED},
    {"hidden", SDL_WINDOWEVENT_HIDDEN},
    {"shown", SDL_WINDOWEVENT_SHOWN},
    {"close", SDL_WINDOWEVENT_CLOSE},
}};
constexpr const char* kSize = "size";
constexpr int kLargestSide = 16384;

constexpr std::array<std::pair<const char*, Uint16>, 3> kModifiers = {{
    {"alt", KMOD_LALT},
    {"ctrl", KMOD_LCTRL},
    {"shift", KMOD_LSHIFT},
}};

bool readSide(std::istream& in, int& side)
{
    std::string word;
    // Digits only, so a sign or a decimal point is refused. The cast to unsigned char matters, as
    // isdigit is undefined for negative values.
    if (!(in >> word) || word.empty() || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    // Checked before stoi, which throws on a number too large for int; five digits always fit.
    if (word.size() > 5) return false;
    side = std::stoi(word);
    return side >= 1 && side <= kLargestSide;
}

Uint32 windowIdOf(SDL_Window* window) { return window ? SDL_GetWindowID(window) : 0; }

void push(SDL_Event& event)
{
    if (SDL_PushEvent(&event) < 0) engine::log("script: an event could not be handed to the host loop: %s", SDL_GetError());
}

} // namespace

std::string readWindowEvent(std::istream& in, ScriptEvent& event)
{
    std::string what;
    if (!(in >> what)) return "window needs what happens to it (focus-lost, minimised, size W H, ...)";
    event.kind = ScriptEvent::Kind::Window;
    event.name = what;
    if (what == kSize) {
        if (!readSide(in, event.width) || !readSide(in, event.height)) return "window size needs W and H in pixels (1 to 16384)";
        return {};
    }
    for (const auto& [name, id] : kWindowEvents) {
        if (what == name) return {};
    }
    return "unknown window event '" + what + "'";
}

std::string readKeyEvent(std::istream& in, ScriptEvent& event)
{
    // The rest of the line, its words joined by single spaces: some of SDL's names have two
    // ("keypad enter").
    std::string chord;
    for (std::string word; in >> word;) chord += (chord.empty() ? "" : " ") + word;
    if (chord.empty()) return "key needs a key name (space, down, return, alt+return, ...)";
    event.kind = ScriptEvent::Kind::Key;
    event.name = chord;
    event.modifiers = 0;
    std::string key = chord;
    // Modifiers are cut off the front one by one. A plus at the very end is left as the key:
    // "ctrl++" gives ctrl and the key "+".
    for (std::size_t plus = key.find('+'); plus != std::string::npos && plus + 1 < key.size(); plus = key.find('+')) {
        const std::string modifier = key.substr(0, plus);
        const auto found = std::find_if(kModifiers.begin(), kModifiers.end(), [&](const auto& entry) { return modifier == entry.first; });
        if (found == kModifiers.end()) return "unknown modifier '" + modifier + "' (alt, ctrl, shift)";
        event.modifiers |= found->second;
        key.erase(0, plus + 1);
    }
    event.code = SDL_GetKeyFromName(key.c_str());
    if (event.code == SDLK_UNKNOWN) return "unknown key '" + key + "' (SDL's key names, such as f11, return, space)";
    return {};
}

void pushKeyPress(SDL_Keycode key, Uint16 modifiers, SDL_Window* window)
{
    SDL_Event sdl{};
    sdl.key.windowID = windowIdOf(window);
    sdl.key.keysym.sym = key;
    sdl.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // The modifiers travel inside the key event itself; no separate press of alt, ctrl or shift is
    // sent.
    sdl.key.keysym.mod = modifiers;
    sdl.type = SDL_KEYDOWN;
    sdl.key.state = SDL_PRESSED;
    push(sdl);
    // The same struct is reused for the release, so both events carry the same key, modifiers and
    // window.
    sdl.type = SDL_KEYUP;
    sdl.key.state = SDL_RELEASED;
    push(sdl);
}

void pushScriptedEvent(const ScriptEvent& event, SDL_Window* window)
{
    if (event.kind == ScriptEvent::Kind::Key) {
        pushKeyPress(event.code, event.modifiers, window);
        return;
    }
    if (event.kind != ScriptEvent::Kind::Window) return;
    SDL_Event sdl{};
    if (event.name == kSize && window) {
        // A real window changes size and reports it itself.
        SDL_SetWindowSize(window, event.width, event.height);
        return;
    }
    sdl.type = SDL_WINDOWEVENT;
    sdl.window.windowID = windowIdOf(window);
    // Without a window nothing would report the change, so the event is made here with the new
    // size in data1 and data2.
    if (event.name == kSize) {
        sdl.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        sdl.window.data1 = event.width;
        sdl.window.data2 = event.height;
        push(sdl);
        return;
    }
    // The reader let through only names from this table, so one entry matches and sets the event's
    // id.
    for (const auto& [name, id] : kWindowEvents) {
        if (event.name == name) sdl.window.event = static_cast<Uint8>(id);
    }
    push(sdl);
}

} // namespace desktop
