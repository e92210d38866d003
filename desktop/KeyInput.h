#pragma once
// The keyboard and the gamepads as a player's fingers: every press becomes a tap or the back key
// that a touch already gives, handed to the game through the same queues as the mouse.
//
// In a level being played, Space, Down and A tap the shooting area, Up, X and Y the dynamite pool,
// P and Start the pause button (with a dialog up they close it, as the pause button's own handler
// would: the back key), Escape, Backspace and B are the back key. In the menu, the shop and every
// dialog the arrow keys, the d-pad and the left stick move the focus mark (KeyboardFocus), and
// Enter, Space and A tap what it is on. F1 and the gamepad's Back open and close the help
// (HelpOverlay), which in a level being played also presses the pause button first. The bindings are in
// KeyBindings.
//
// One press a frame: the first key of a frame that means a tap or the back key is handed on, and
// only when no tap and no back key came in the same frame from the mouse or a script; the rest
// are dropped with a log line. So two keys, a key and a click, or a key and Escape pressed together
// do one thing, never two.
//
// Dependencies: SDL's events (keys, controllers, mouse motion), the director's touch and keypad
// queues; engine thread.
#include <SDL.h>

#include <optional>
#include <string>

#include "desktop/Gamepads.h"
#include "desktop/HelpOverlay.h"
#include "desktop/HostTexts.h"
#include "desktop/KeyBindings.h"
#include "desktop/KeyboardFocus.h"

namespace desktop {

class OverlayRenderer;

class KeyInput {
public:
    // The touch id of the taps keys make (the mouse's is 0).
    static constexpr int kKeyTouchId = 7;

    KeyInput();
    ~KeyInput();
    KeyInput(const KeyInput&) = delete;
    KeyInput& operator=(const KeyInput&) = delete;

    // Starts SDL's events and the gamepads. A headless run opens no real device; with
    // `plugVirtualPad` (a script presses pad buttons) SDL's virtual controller is plugged in.
    void start(bool headless, bool plugVirtualPad);
    void stop();
    // The focus mark, the hover light and the help draw over the game through `overlays`.
    void attach(OverlayRenderer& overlays);
    void detach();

    // One event from SDL's queue, in a window `windowHeightPixels` high showing `designHeight`
    // units. True when it was the keys' to handle (nothing else should read a meaning into it).
    bool handle(const SDL_Event& event, float windowHeightPixels, float designHeight);
    // After the frame's events and script: the frame's press goes to the game (or is dropped).
    void commit();

    // A script's pad button, pressed on the virtual controller for one frame.
    void pressPad(SDL_GameControllerButton button) { gamepads_.pressVirtual(button); }
    // Lets go of the pad buttons a script pressed last frame (once a frame, before new presses).
    void releasePadButtons() { gamepads_.releaseHeld(); }

    KeyboardFocus& focus() { return focus_; }
    HelpOverlay& help() { return help_; }
    Gamepads& gamepads() { return gamepads_; }

private:
    // A key or button `what` (its name, for the log) pressed with `meaning`.
    void press(const KeyMeaning& meaning, const std::string& what);
    void act(KeyAction action, const std::string& what);
    void moveMark(KeyAction direction, const std::string& what);
    void tap(engine::Vec2 point, const std::string& what, const char* doing);
    void back(const std::string& what, const char* doing);
    void stick(const SDL_ControllerAxisEvent& event);
    void pointerMoved(engine::Vec2 scenePoint);
    void showPointer();

    struct Pending {
        bool isBack = false;
        engine::Vec2 point;
        std::string line;   // what the log says when it goes to the game
    };

    HostTexts texts_;
    KeyboardFocus focus_;
    HelpOverlay help_{texts_};
    Gamepads gamepads_;
    OverlayRenderer* overlays_ = nullptr;
    std::optional<Pending> pending_;
    int stickX_ = 0;   // -1, 0, 1: where the left stick was last pushed
    int stickY_ = 0;
    bool swallowingClick_ = false;   // a click closed the help: its release is the help's too
    bool eventsStarted_ = false;
    bool headless_ = true;
    SDL_Cursor* handCursor_ = nullptr;
    bool handShown_ = false;
};

} // namespace desktop
