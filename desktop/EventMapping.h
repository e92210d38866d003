#pragma once
// What a window event means to the game: the mouse is a finger, Escape is the back key, minimising
// sends the game to the background, a resize is a new frame size, closing ends the run.
#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace desktop {

struct HostInput {
    enum class Kind { None, Touch, Back, Background, Foreground, Resize, Quit };
    Kind kind = Kind::None;
    engine::TouchPhase phase = engine::TouchPhase::Began;   // Touch
    engine::Vec2 point;                                     // Touch, design units
    int width = 0;                                          // Resize, pixels
    int height = 0;
};

// Window pixels (origin top-left) to design units (origin bottom-left) with the fixed-height
// policy: the window's height is `designHeight` units.
engine::Vec2 windowToDesign(float xPixels, float yPixels, float windowHeightPixels, float designHeight);

// The meaning of one SDL event for a window `windowHeightPixels` high.
HostInput mapEvent(const SDL_Event& event, float windowHeightPixels, float designHeight);

} // namespace desktop
