// The two frame loops: headless on the manual clock, as fast as it goes; windowed on the real
// clock, paced to the display: a frame that went to the screen with vsync has waited for the
// display's refresh already; every other frame (no vsync, or nothing new to show) sleeps out the
// rest of the director's animation interval, so a still screen leaves the processor idle.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/EventMapping.h"
#include "desktop/GameHost.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace desktop {

namespace {
constexpr double kHeadlessFrame = GameHost::kHeadlessFrameSeconds;
constexpr double kLongestFrame = GameHost::kLongestFrameSeconds;
// How often a window in the background looks for events and scripted returns.
constexpr int kBackgroundWaitMilliseconds = 50;

// Events after which the window may no longer show the last frame drawn.
bool losesWindowPicture(const SDL_Event& event)
{
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}
} // namespace

void GameHost::runHeadless()
{
    engine::Director& director = engine::Director::getInstance();
    while (!shouldStop()) {
        // The script's events are pushed into SDL's queue and read in the same frame.
        deliverScript();
        if (!pollWindowEvents()) return;
        keys_.commit();
        deliverAutoPlay();
        if (drawGate_) drawGate_->setOpen(screenshots_.isDue(gameTime() + kHeadlessFrame));
        manualClock_.advance(kHeadlessFrame);
        gameSeconds_ += kHeadlessFrame;
        director.mainLoop(static_cast<float>(kHeadlessFrame));
        ++hostFrames_;
        takeScreenshotsDue();
        trace_.flushIfDue();
    }
}

void GameHost::runWindowed()
{
    using Clock = std::chrono::steady_clock;
    engine::Director& director = engine::Director::getInstance();
    Clock::time_point previous = Clock::now();
    while (!shouldStop()) {
        const Clock::time_point frameStart = Clock::now();
        if (!pollWindowEvents()) return;
        deliverScript();
        keys_.commit();
        if (scriptedForegroundAt_ && clock_->nowMicroseconds() >= *scriptedForegroundAt_) enterForeground();
        if (inBackground_) {
            // No frames while away; the game's clock keeps going.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
            previous = Clock::now();
            trace_.flushIfDue();
            continue;
        }

        deliverAutoPlay();
        const double dt = std::clamp(std::chrono::duration<double>(frameStart - previous).count(), 0.0, kLongestFrame);
        previous = frameStart;
        gameSeconds_ += dt;
        director.mainLoop(static_cast<float>(dt));
        ++hostFrames_;
        takeScreenshotsDue();
        trace_.flushIfDue();

        paceWindowedFrame(std::chrono::duration<double>(frameStart.time_since_epoch()).count());
    }
}

void GameHost::paceWindowedFrame(double frameStartSeconds)
{
    using Clock = std::chrono::steady_clock;
    // With vsync a presented frame has waited for the display's refresh, and little or nothing of
    // the interval is left; a frame not presented, or a present that does not wait (no vsync, a
    // flag the driver does not honour, a display faster than the game), sleeps out the rest.
    const double interval = engine::Director::getInstance().getAnimationInterval();
    const double spent = std::chrono::duration<double>(Clock::now().time_since_epoch()).count() - frameStartSeconds;
    if (spent < interval) std::this_thread::sleep_for(std::chrono::duration<double>(interval - spent));
}

bool GameHost::pollWindowEvents()
{
    engine::Director& director = engine::Director::getInstance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (frameSkipper_ && losesWindowPicture(event)) frameSkipper_->invalidate();
        // The window's own keys (F11, Alt+Enter) and its presence first: what they take, nothing
        // else sees.
        if (window_.handle(event)) continue;
        if (presence_.see(event)) {
            followPresence();
            continue;
        }
        int height = 0;
        if (window_.sdl()) {
            SDL_GetWindowSize(window_.sdl(), nullptr, &height);
        } else {
            height = static_cast<int>(director.getFrameSize().height);
        }
        const float designHeight = director.getDesignResolutionSize().height;
        // Then the keys and gamepads (and the mouse's hover); what they leave is a touch, the
        // back key, a resize or the close.
        if (keys_.handle(event, static_cast<float>(height), designHeight)) continue;
        const HostInput input = mapEvent(event, static_cast<float>(height), designHeight);
        switch (input.kind) {
        case HostInput::Kind::None:
            break;
        case HostInput::Kind::Touch:
            director.getTouchDispatcher().queueTouch(input.phase, 0, director.convertViewToScene(input.point));
            break;
        case HostInput::Kind::Back:
            director.getKeypadDispatcher().queueBack();
            break;
        case HostInput::Kind::Background:
            enterBackground();
            break;
        case HostInput::Kind::Foreground:
            enterForeground();
            break;
        case HostInput::Kind::Resize:
            resize(input.width, input.height);
            break;
        case HostInput::Kind::Quit:
            window_.hide();
            return false;
        }
    }
    return true;
}

} // namespace desktop
