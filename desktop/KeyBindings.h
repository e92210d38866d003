#pragma once
// What each key and gamepad button means to the game: one table, read by the host's key routing
// (KeyInput) and shown as it stands on the help overlay (F1).
//
// A key has two meanings: one while a level is played (no dialog over it), where it stands for a
// tap in the shooting area, a tap on the dynamite pool, the pause button or the back key; one
// everywhere else (the menu, the shop, every dialog), where it moves the focus mark or presses what
// the mark is on. Keys held with Ctrl, Alt or the system key mean nothing here (Alt+Enter is the
// window's full-screen switch), and a key's auto-repeat only moves the mark.
#include <SDL.h>

#include <span>
#include <string>

namespace desktop {

enum class KeyAction { None, Shoot, Dynamite, Pause, Back, Up, Down, Left, Right, Press, Help };

struct KeyMeaning {
    KeyAction inPlay = KeyAction::None;    // a level being played
    KeyAction inMenus = KeyAction::None;   // the menu, the shop, a dialog
};

struct KeyBinding {
    SDL_Keycode key;
    KeyMeaning meaning;
};

struct ButtonBinding {
    SDL_GameControllerButton button;
    KeyMeaning meaning;
};

std::span<const KeyBinding> keyBindings();
std::span<const ButtonBinding> buttonBindings();

// The meaning of a key pressed with `modifiers` (SDL's KMOD_ bits); nothing for keys not bound.
KeyMeaning meaningOfKey(SDL_Keycode key, Uint16 modifiers);
KeyMeaning meaningOfButton(SDL_GameControllerButton button);

// The left stick moves the mark once it is pushed past this share of its travel, and is let go
// again below the lower share, so a stick resting near the middle does not flicker.
constexpr float kStickPush = 0.5f;
constexpr float kStickLetGo = 0.3f;

// Whether a direction or press action (the ones that only steer the host's focus).
bool isMove(KeyAction action);

// A name for the action in trace lines ("shoot", "press", ...).
const char* actionName(KeyAction action);

} // namespace desktop
