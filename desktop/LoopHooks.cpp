// The desktop's parts in the shared host loop (engine/host/HostLoop): headless runs read the
// script's events in the frame they are due, windowed runs as a player's; the window's keys and
// picture, the keys and gamepads, the bot, the screenshots and the trace.
#include <SDL.h>

#include "desktop/GameHost.h"
#include "engine/core/Director.h"

namespace desktop {

namespace {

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

bool GameHost::shouldStop()
{
    if (!strictProblems_.empty()) return true;
    if (outputFailed()) return true;
    if (engine::Director::getInstance().isEndRequested()) return true;
    if (options_.frames && loop_.frames() >= *options_.frames) return true;
    if (options_.seconds && gameTime() + kTimeSlack >= *options_.seconds) return true;
    return false;
}

void GameHost::beforeEvents()
{
    // The script's events are pushed into SDL's queue and read in the same frame.
    if (options_.headless) deliverScript();
}

void GameHost::afterEvents()
{
    if (!options_.headless) deliverScript();
    keys_.commit();
    if (scriptedForegroundAt_ && clock_->nowMicroseconds() >= *scriptedForegroundAt_) loop_.enterForeground();
}

bool GameHost::takeEventFirst(const SDL_Event& event)
{
    if (frameSkipper_ && losesWindowPicture(event)) frameSkipper_->invalidate();
    // The window's own keys (F11, Alt+Enter): what it takes, nothing else sees.
    return window_.handle(event);
}

bool GameHost::takeEvent(const SDL_Event& event, float windowHeightPixels, float designHeight)
{
    // What the keys and gamepads (and the mouse's hover) leave is a touch, the back key, a resize
    // or the close.
    return keys_.handle(event, windowHeightPixels, designHeight);
}

void GameHost::beforeFrame(double frameSeconds)
{
    deliverAutoPlay();
    if (drawGate_) drawGate_->setOpen(screenshots_.isDue(gameTime() + frameSeconds));
}

void GameHost::afterFrame()
{
    takeScreenshotsDue();
    trace_.flushIfDue();
}

void GameHost::whileAway() { trace_.flushIfDue(); }

void GameHost::foregroundAsked() { scriptedForegroundAt_.reset(); }

void GameHost::resized(int /*widthPixels*/, int /*heightPixels*/)
{
    if (frameSkipper_) frameSkipper_->invalidate();
}

void GameHost::closing() { window_.hide(); }

} // namespace desktop
