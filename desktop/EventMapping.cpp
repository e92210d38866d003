/*
 * Translates SDL events into the few inputs the game knows, without keeping any state. mapEvent()
 * picks by event type and hands window events to their own switch; whatever has no meaning for the
 * game, such as a right click, comes back as Kind::None.
 */
#include "desktop/EventMapping.h"

namespace desktop {

// Height alone sets the scale, for x as well. In a window 720 pixels high with a design height of
// 480 the scale is 1.5, so pixel (300, 150) becomes (200, 380). A height of zero or less gives a
// default point instead of a division by zero.
engine::Vec2 windowToDesign(float xPixels, float yPixels, float windowHeightPixels, float designHeight)
{
    if (windowHeightPixels <= 0 || designHeight <= 0) return {};
    const float scale = windowHeightPixels / designHeight;
    return {xPixels / scale, designHeight - yPixels / scale};
}

namespace {

HostInput only(HostInput::Kind kind)
{
    HostInput input;
    input.kind = kind;
    return input;
}

HostInput touch(engine::TouchPhase phase, int x, int y, float windowHeightPixels, float designHeight)
{
    HostInput input;
    input.kind = HostInput::Kind::Touch;
    input.phase = phase;
    input.point = windowToDesign(static_cast<float>(x), static_cast<float>(y), windowHeightPixels, designHeight);
    return input;
}

HostInput windowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return only(HostInput::Kind::Background);
    case SDL_WINDOWEVENT_RESTORED:
        return only(HostInput::Kind::Foreground);
    // SDL sends this for every change of size, also one made by the program, and carries width and
    // height in data1 and data2.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        HostInput input = only(HostInput::Kind::Resize);
        input.width = event.data1;
        input.height = event.data2;
        return input;
    }
    case SDL_WINDOWEVENT_CLOSE:
        return only(HostInput::Kind::Quit);
    default:
        return {};
    }
}

} // namespace

HostInput mapEvent(const SDL_Event& event, float windowHeightPixels, float designHeight)
{
    using engine::TouchPhase;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return touch(TouchPhase::Began, event.button.x, event.button.y, windowHeightPixels, designHeight);
    case SDL_MOUSEMOTION:
        // Only a held button drags; a hovering mouse is no finger.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
        return touch(TouchPhase::Moved, event.motion.x, event.motion.y, windowHeightPixels, designHeight);
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return touch(TouchPhase::Ended, event.button.x, event.button.y, windowHeightPixels, designHeight);
    case SDL_KEYDOWN:
        // Key repeats are dropped, so holding Escape goes back once.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) return only(HostInput::Kind::Back);
        break;
    case SDL_WINDOWEVENT:
        return windowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        return only(HostInput::Kind::Background);
    case SDL_APP_DIDENTERFOREGROUND:
        return only(HostInput::Kind::Foreground);
    case SDL_QUIT:
        return only(HostInput::Kind::Quit);
    default:
        break;
    }
    return {};
}

} // namespace desktop
