#pragma once
// What one SDL event means to the game, on the desktop and on a phone: the left mouse button is a
// finger, Escape and a phone's back key (SDL_SCANCODE_AC_BACK) are the back key, minimising sends
// the game to the background, a resize is a new frame size, a render reset is the drawing surface
// made again, the system's low-memory and terminating notices are passed on, closing ends the run.
// Fingers themselves are FingerTouches' (they need the ids of the fingers down).
#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

struct HostInput {
    enum class Kind { None, Touch, Back, Background, Foreground, Resize, SurfaceLost, LowMemory, Terminating, Quit };
    Kind kind = Kind::None;
    TouchPhase phase = TouchPhase::Began;   // Touch
    Vec2 point;                             // Touch, design units
    int width = 0;                          // Resize, pixels
    int height = 0;
};

// Window pixels (origin top-left) to design units (origin bottom-left) with the fixed-height
// policy: the window's height is `designHeight` units.
Vec2 windowToDesign(float xPixels, float yPixels, float windowHeightPixels, float designHeight);

// SDL copies each press into the other kind of pointer: a finger also arrives as the mouse
// (SDL_TOUCH_MOUSEID) and, where SDL is asked to (a phone's default), the mouse as a finger
// (SDL_MOUSE_TOUCHID). The copy is the one to drop, so that a press reaches the game once.
bool isCopiedPointerEvent(const SDL_Event& event);

// The meaning of one SDL event for a window `windowHeightPixels` high.
HostInput mapEvent(const SDL_Event& event, float windowHeightPixels, float designHeight);

} // namespace engine
