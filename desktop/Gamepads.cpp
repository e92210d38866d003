/*
 * Opens and closes controllers as SDL announces them, and sends scripted presses through a virtual
 * one that takes the same route. After start(), plugVirtual() only attaches the device; presses
 * reach it once its added event has gone through handle(), which opens it. The open handles are
 * owned here until the device goes or stop() closes them.
 */
#include "desktop/Gamepads.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace desktop {

bool Gamepads::start(bool virtualOnly)
{
    // A second start changes nothing, and the first call's virtualOnly stays in force.
    if (started_) return true;
    virtualOnly_ = virtualOnly;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::log("host: no gamepads, SDL's game controllers did not start: %s", SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

void Gamepads::stop()
{
    if (!started_) return;
    // Handles are closed before the virtual device is detached and the subsystem quits, since they
    // belong to it.
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
    open_.clear();
    held_.clear();
    if (virtualDevice_ >= 0) SDL_JoystickDetachVirtual(virtualDevice_);
    virtualDevice_ = -1;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

bool Gamepads::handle(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event `which` is a device index; in a removed one it is an instance id,
        // hence the different lookup below.
        const int device = event.cdevice.which;
        // An ignored real device still returns true: the event has been dealt with.
        if (virtualOnly_ && !SDL_JoystickIsVirtual(device)) return true;
        SDL_GameController* controller = SDL_GameControllerOpen(device);
        if (!controller) {
            engine::log("host: gamepad %d could not be opened: %s", device, SDL_GetError());
            return true;
        }
        open_.push_back(controller);
        const char* name = SDL_GameControllerName(controller);
        engine::log("host: gamepad '%s' connected", name ? name : "unnamed");
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
        if (const auto it = std::find(open_.begin(), open_.end(), gone); gone && it != open_.end()) {
            // Read before the close, because SDL owns the string.
            const char* name = SDL_GameControllerName(gone);
            engine::log("host: gamepad '%s' disconnected", name ? name : "unnamed");
            SDL_GameControllerClose(gone);
            open_.erase(it);
        }
        return true;
    }
    return false;
}

bool Gamepads::plugVirtual()
{
    if (!started_) return false;
    if (virtualDevice_ >= 0) return true;
    // All of SDL's standard axes and buttons, and no hats. The result is a device index, negative
    // on failure.
    virtualDevice_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
    if (virtualDevice_ < 0) {
        engine::log("host: the virtual gamepad could not be plugged in: %s", SDL_GetError());
        return false;
    }
    return true;
}

// Open handles know their instance id, not their device index, so the two are matched through the
// id. Null until the device's announcement has been handled.
SDL_Joystick* Gamepads::virtualJoystick() const
{
    if (virtualDevice_ < 0) return nullptr;
    for (SDL_GameController* controller : open_) {
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        if (joystick && SDL_JoystickInstanceID(joystick) == SDL_JoystickGetDeviceInstanceID(virtualDevice_)) return joystick;
    }
    return nullptr;
}

// SDL applies the button at its next joystick update, not at once. A press that finds no joystick
// is logged and not held.
void Gamepads::pressVirtual(SDL_GameControllerButton button)
{
    SDL_Joystick* joystick = virtualJoystick();
    if (!joystick) {
        engine::log("host: pad %s not pressed: no virtual gamepad is open", SDL_GameControllerGetStringForButton(button));
        return;
    }
    // The virtual controller's buttons are the controller buttons in SDL's order.
    SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    held_.push_back(button);
}

void Gamepads::releaseHeld()
{
    if (held_.empty()) return;
    if (SDL_Joystick* joystick = virtualJoystick()) {
        for (SDL_GameControllerButton button : held_) SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
    }
    // Cleared even when the joystick is gone, so old presses are not carried over to another one.
    held_.clear();
}

} // namespace desktop
