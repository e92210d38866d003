#pragma once
// Gamepads through SDL's game controller API, plugged in and out while the game runs: each
// controller SDL announces is opened (one log line with its name) and closed when it goes; their
// buttons and sticks then arrive as SDL's controller events. A headless run listens to no real
// device; a script that presses pad buttons plugs in SDL's virtual controller (the same
// announcement, the same events) and holds each button for one frame.
//
// Dependencies: SDL's game controller subsystem (started here); engine thread.
#include <SDL.h>

#include <vector>

namespace desktop {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads() { stop(); }
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts the subsystem; with `virtualOnly` real devices are ignored. False, with a log line,
    // when SDL cannot (keys still work).
    bool start(bool virtualOnly);
    void stop();
    bool isStarted() const { return started_; }

    // A device added or removed: opens or closes it. True when the event was one of those.
    bool handle(const SDL_Event& event);
    std::size_t openCount() const { return open_.size(); }

    // Plugs in SDL's virtual controller (its announcement comes with the next events).
    bool plugVirtual();
    // Presses a button of the virtual controller; it is let go by the next releaseHeld().
    void pressVirtual(SDL_GameControllerButton button);
    // Lets go of the virtual buttons pressed before (call before new presses, once a frame).
    void releaseHeld();

private:
    SDL_Joystick* virtualJoystick() const;

    std::vector<SDL_GameController*> open_;
    std::vector<SDL_GameControllerButton> held_;
    int virtualDevice_ = -1;
    bool virtualOnly_ = false;
    bool started_ = false;
};

} // namespace desktop
