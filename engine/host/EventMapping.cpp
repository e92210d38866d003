/*
 * Reduces one SDL event to at most one HostInput, keeping no state between events. mapEvent first
 * drops pointer copies, then sorts by type, handing window events to a switch of their own and
 * mouse positions to windowToDesign. Whatever has no meaning here, real finger events included,
 * comes back as Kind::None, which the host loop ignores.
 */
#include "engine/host/EventMapping.h"

namespace engine {

Vec2 windowToDesign(float xPixels, float yPixels, float windowHeightPixels, float designHeight)
{
    // Without a height there is no scale to divide by, so the result is the origin.
    if (windowHeightPixels <= 0 || designHeight <= 0) return {};
    const float scale = windowHeightPixels / designHeight;
    // The y axis is turned over: in a 720 pixel window showing 360 units the scale is 2, and pixel
    // (100, 0) at the top edge becomes (50, 360).
    return {xPixels / scale, designHeight - yPixels / scale};
}

bool isCopiedPointerEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION:
        return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL:
        return event.wheel.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // The reverse case: a finger event that SDL made from the mouse carries this touch id in
        // place of a real device's.
        return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default:
        return false;
    }
}

namespace {

HostInput only(HostInput::Kind kind)
{
    HostInput input;
    input.kind = kind;
    return input;
}

HostInput touch(TouchPhase phase, int x, int y, float windowHeightPixels, float designHeight)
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
    // SDL sends this for size changes made by the program as well as by the user, and follows it
    // with SDL_WINDOWEVENT_RESIZED in the latter case; handling both would resize twice.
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

bool isBackKey(const SDL_KeyboardEvent& key)
{
    return key.keysym.sym == SDLK_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK || key.keysym.sym == SDLK_AC_BACK;
}

} // namespace

HostInput mapEvent(const SDL_Event& event, float windowHeightPixels, float designHeight)
{
    // This must come before the switch, or a finger's mouse copy would turn into a second touch
    // beside the finger's own.
    if (isCopiedPointerEvent(event)) return {};
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Other buttons leave the switch and yield None, here and on release, so a right click
        // neither starts nor ends a touch.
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
        // A held key repeats its key-down; only the first one counts, so holding Escape goes back
        // once.
        if (isBackKey(event.key) && !event.key.repeat) return only(HostInput::Kind::Back);
        break;
    case SDL_WINDOWEVENT:
        return windowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        return only(HostInput::Kind::Background);
    case SDL_APP_DIDENTERFOREGROUND:
        return only(HostInput::Kind::Foreground);
    // Both resets share one kind; the host loop reads the event type again to name the cause in
    // its log.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return only(HostInput::Kind::SurfaceLost);
    case SDL_APP_LOWMEMORY:
        return only(HostInput::Kind::LowMemory);
    case SDL_APP_TERMINATING:
        return only(HostInput::Kind::Terminating);
    case SDL_QUIT:
        return only(HostInput::Kind::Quit);
    default:
        break;
    }
    return {};
}

} // namespace engine
