// Window events as the game sees them.
#include <gtest/gtest.h>

#include "engine/host/EventMapping.h"

namespace {

using engine::HostInput;
using engine::TouchPhase;

constexpr float kWindowHeight = 640;   // scale 2: a design unit is two pixels
constexpr float kDesignHeight = 320;

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(Uint32 buttons, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = buttons;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event key(SDL_Keycode code, bool repeat = false)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event plain(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(EventMapping, WindowPixelsBecomeDesignUnitsWithYUp)
{
    struct Case {
        float x, y, height;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {0, 0, 640, {0, 320}},          // top-left corner
        {1136, 640, 640, {568, 0}},     // bottom-right corner of a 1136x640 window
        {100, 40, 640, {50, 300}},
        {300, 300, 1200, {80, 240}},    // scale 3.75
        {10, 10, 0, {0, 0}},            // a window with no height yet
    };
    for (const Case& c : cases) {
        const engine::Vec2 design = engine::windowToDesign(c.x, c.y, c.height, kDesignHeight);
        EXPECT_TRUE(design.fuzzyEquals(c.expected, 1e-4f)) << c.x << "," << c.y << " -> " << design.x << "," << design.y;
    }
}

TEST(EventMapping, TheLeftButtonIsAFinger)
{
    struct Case {
        SDL_Event event;
        HostInput::Kind kind;
        TouchPhase phase;
    };
    const Case cases[] = {
        {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 40), HostInput::Kind::Touch, TouchPhase::Began},
        {mouseMotion(SDL_BUTTON_LMASK, 100, 40), HostInput::Kind::Touch, TouchPhase::Moved},
        {mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 40), HostInput::Kind::Touch, TouchPhase::Ended},
        {mouseMotion(0, 100, 40), HostInput::Kind::None, TouchPhase::Began},
        {mouseMotion(SDL_BUTTON_RMASK, 100, 40), HostInput::Kind::None, TouchPhase::Began},
        {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 40), HostInput::Kind::None, TouchPhase::Began},
        {mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 100, 40), HostInput::Kind::None, TouchPhase::Began},
    };
    for (const Case& c : cases) {
        const HostInput input = engine::mapEvent(c.event, kWindowHeight, kDesignHeight);
        EXPECT_EQ(input.kind, c.kind) << "event type " << c.event.type;
        if (c.kind != HostInput::Kind::Touch) continue;
        EXPECT_EQ(input.phase, c.phase);
        EXPECT_EQ(input.point, engine::Vec2(50, 300));
    }
}

TEST(EventMapping, KeysWindowAndApplicationEvents)
{
    struct Case {
        SDL_Event event;
        HostInput::Kind kind;
    };
    const Case cases[] = {
        {key(SDLK_ESCAPE), HostInput::Kind::Back},
        {key(SDLK_ESCAPE, true), HostInput::Kind::None},   // a held key is one press
        {key(SDLK_SPACE), HostInput::Kind::None},
        {window(SDL_WINDOWEVENT_MINIMIZED), HostInput::Kind::Background},
        {window(SDL_WINDOWEVENT_RESTORED), HostInput::Kind::Foreground},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), HostInput::Kind::None},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), HostInput::Kind::None},
        {window(SDL_WINDOWEVENT_CLOSE), HostInput::Kind::Quit},
        {plain(SDL_APP_WILLENTERBACKGROUND), HostInput::Kind::Background},
        {plain(SDL_APP_DIDENTERFOREGROUND), HostInput::Kind::Foreground},
        {plain(SDL_QUIT), HostInput::Kind::Quit},
        {plain(SDL_TEXTINPUT), HostInput::Kind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::mapEvent(c.event, kWindowHeight, kDesignHeight).kind, c.kind)
            << "event type " << c.event.type << " / " << static_cast<int>(c.event.window.event);
    }
}

TEST(EventMapping, AResizeCarriesTheNewSize)
{
    const HostInput input = engine::mapEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720), kWindowHeight, kDesignHeight);
    EXPECT_EQ(input.kind, HostInput::Kind::Resize);
    EXPECT_EQ(input.width, 1280);
    EXPECT_EQ(input.height, 720);
}

} // namespace
