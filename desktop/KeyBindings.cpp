/*
 * Holds the fixed tables that give each bound key and pad button its two meanings, and looks them
 * up. The same arrays are handed out as spans for display, so what is shown and what is done
 * cannot differ. An unbound input yields a meaning with None on both sides.
 */
#include "desktop/KeyBindings.h"

#include <array>

namespace desktop {

namespace {

using A = KeyAction;

// Shoot and Dynamite stand only in the first column, the one for play. KeyInput::press relies on
// this: it uses the level for them without a null check.
constexpr std::array kKeys = {
    KeyBinding{SDLK_SPACE, {A::Shoot, A::Press}},
    KeyBinding{SDLK_DOWN, {A::Shoot, A::Down}},
    KeyBinding{SDLK_UP, {A::Dynamite, A::Up}},
    KeyBinding{SDLK_LEFT, {A::None, A::Left}},
    KeyBinding{SDLK_RIGHT, {A::None, A::Right}},
    KeyBinding{SDLK_RETURN, {A::None, A::Press}},
    KeyBinding{SDLK_KP_ENTER, {A::None, A::Press}},
    KeyBinding{SDLK_p, {A::Pause, A::Pause}},
    KeyBinding{SDLK_ESCAPE, {A::Back, A::Back}},
    KeyBinding{SDLK_BACKSPACE, {A::Back, A::Back}},
    KeyBinding{SDLK_AC_BACK, {A::Back, A::Back}},
    KeyBinding{SDLK_F1, {A::Help, A::Help}},
};

constexpr std::array kButtons = {
    ButtonBinding{SDL_CONTROLLER_BUTTON_A, {A::Shoot, A::Press}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_B, {A::Back, A::Back}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_X, {A::Dynamite, A::None}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_Y, {A::Dynamite, A::None}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_START, {A::Pause, A::Pause}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_BACK, {A::Help, A::Help}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {A::Shoot, A::Down}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_UP, {A::Dynamite, A::Up}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_LEFT, {A::None, A::Left}},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {A::None, A::Right}},
};

// Held with one of these, a key is someone else's shortcut.
constexpr Uint16 kForeignModifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;

} // namespace

std::span<const KeyBinding> keyBindings() { return kKeys; }

std::span<const ButtonBinding> buttonBindings() { return kButtons; }

KeyMeaning meaningOfKey(SDL_Keycode key, Uint16 modifiers)
{
    // Shift, Caps Lock and Num Lock are not in the mask, so Shift+Right still moves the mark while
    // Ctrl+P means nothing.
    if (modifiers & kForeignModifiers) return {};
    for (const KeyBinding& binding : kKeys) {
        if (binding.key == key) return binding.meaning;
    }
    return {};
}

KeyMeaning meaningOfButton(SDL_GameControllerButton button)
{
    for (const ButtonBinding& binding : kButtons) {
        if (binding.button == button) return binding.meaning;
    }
    return {};
}

// True for the four directions alone. Press is not among them, so holding Enter does not press a
// target again and again.
bool isMove(KeyAction action)
{
    return action == A::Up || action == A::Down || action == A::Left || action == A::Right;
}

const char* actionName(KeyAction action)
{
    switch (action) {
    case A::None: return "nothing";
    case A::Shoot: return "shoot";
    case A::Dynamite: return "dynamite";
    case A::Pause: return "pause";
    case A::Back: return "back";
    case A::Up: return "up";
    case A::Down: return "down";
    case A::Left: return "left";
    case A::Right: return "right";
    case A::Press: return "press";
    case A::Help: return "help";
    }
    // Reached by a value outside the enumeration; with no default above, a compiler can warn when
    // a new action has no name.
    return "nothing";
}

} // namespace desktop
