// The frames: on a manual clock as fast as they go; on the real clock paced to the display: a
// frame that went to the screen with vsync has waited for the display's refresh already; every
// other frame (no vsync, or nothing new to show) sleeps out the rest of the director's animation
// interval, so a still screen leaves the processor idle.
#include "engine/host/HostLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/host/EventMapping.h"
#include "engine/host/LowMemory.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

namespace {
// How often a loop in the background looks for events (a phone's SDL blocks in its poll anyway).
constexpr int kBackgroundWaitMilliseconds = 50;
// The mouse is the desktop's one finger.
constexpr int kMouseTouchId = 0;

const char* surfaceEventName(Uint32 type)
{
    return type == SDL_RENDER_DEVICE_RESET ? "the render device was reset" : "the render targets were reset";
}
} // namespace

HostLoopClient& HostLoop::noClient()
{
    static HostLoopClient nothing;
    return nothing;
}

HostLoop::HostLoop(HostLoopClient& client, bool pauseOnFocusLoss) : client_(client), presence_(pauseOnFocusLoss) {}

bool HostLoop::shouldStop()
{
    if (ended_) return true;
    return client_.shouldStop() || Director::getInstance().isEndRequested();
}

// ---- frames -------------------------------------------------------------------

void HostLoop::runFrame(double frameSeconds, ManualClock* clock)
{
    client_.beforeFrame(frameSeconds);
    // A manual clock moves first: the frame's work sees the time the frame ends at.
    if (clock) clock->advance(frameSeconds);
    gameSeconds_ += frameSeconds;
    Director::getInstance().mainLoop(static_cast<float>(frameSeconds));
    ++frames_;
    client_.afterFrame();
}

bool HostLoop::stepOnManualClock(ManualClock& clock, double frameSeconds)
{
    // What the client pushes before the events (a script) is read in the same frame.
    client_.beforeEvents();
    if (!pollEvents()) return false;
    client_.afterEvents();
    runFrame(frameSeconds, &clock);
    return true;
}

void HostLoop::runOnManualClock(ManualClock& clock, double frameSeconds)
{
    while (!shouldStop()) {
        if (!stepOnManualClock(clock, frameSeconds)) return;
    }
}

void HostLoop::runOnRealClock(double longestFrameSeconds)
{
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point previous = SteadyClock::now();
    while (!shouldStop()) {
        const SteadyClock::time_point frameStart = SteadyClock::now();
        client_.beforeEvents();
        if (!pollEvents()) return;
        client_.afterEvents();
        if (inBackground_) {
            // No frames while away; the game's clock keeps going.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
            previous = SteadyClock::now();
            client_.whileAway();
            continue;
        }
        const double dt = std::clamp(std::chrono::duration<double>(frameStart - previous).count(), 0.0, longestFrameSeconds);
        previous = frameStart;
        runFrame(dt, nullptr);
        paceFrame(std::chrono::duration<double>(frameStart.time_since_epoch()).count());
    }
}

void HostLoop::paceFrame(double frameStartSeconds) const
{
    using SteadyClock = std::chrono::steady_clock;
    // With vsync a presented frame has waited for the display's refresh, and little or nothing of
    // the interval is left; a frame not presented, or a present that does not wait (no vsync, a
    // flag the driver does not honour, a display faster than the game), sleeps out the rest.
    const double interval = Director::getInstance().getAnimationInterval();
    const double spent = std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count() - frameStartSeconds;
    if (spent < interval) std::this_thread::sleep_for(std::chrono::duration<double>(interval - spent));
}

// ---- events -------------------------------------------------------------------

bool HostLoop::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!handleEvent(event)) return false;
    }
    return true;
}

Size HostLoop::windowPixels() const
{
    if (window_) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    return Director::getInstance().getFrameSize();
}

bool HostLoop::handleEvent(const SDL_Event& event)
{
    if (ended_) return false;
    if (isCopiedPointerEvent(event)) return true;
    if (client_.takeEventFirst(event)) return true;
    if (presence_.see(event)) {
        followPresence();
        return true;
    }
    Director& director = Director::getInstance();
    const Size window = windowPixels();
    const float designHeight = director.getDesignResolutionSize().height;
    if (client_.takeEvent(event, window.height, designHeight)) return true;
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP) {
        fingers_.take(event.tfinger, window, designHeight);
        return true;
    }
    const HostInput input = mapEvent(event, window.height, designHeight);
    switch (input.kind) {
    case HostInput::Kind::None:
        break;
    case HostInput::Kind::Touch:
        director.getTouchDispatcher().queueTouch(input.phase, kMouseTouchId, director.convertViewToScene(input.point));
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
    case HostInput::Kind::SurfaceLost:
        surfaceMadeAgain(surfaceEventName(event.type));
        break;
    case HostInput::Kind::LowMemory:
        lowMemory();
        break;
    case HostInput::Kind::Terminating:
        terminating();
        client_.closing();
        ended_ = true;
        return false;
    case HostInput::Kind::Quit:
        client_.closing();
        ended_ = true;
        return false;
    }
    return true;
}

// ---- what the events do ---------------------------------------------------------

void HostLoop::enterBackground()
{
    if (inBackground_) return;
    inBackground_ = true;
    engine::log("host: the game goes to the background");
    // The system will not say where fingers still down were lifted.
    fingers_.cancelAll();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void HostLoop::enterForeground()
{
    client_.foregroundAsked();
    if (!inBackground_ || !presence_.inFront()) return;
    inBackground_ = false;
    engine::log("host: the game comes back to the foreground");
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void HostLoop::followPresence()
{
    if (presence_.inFront()) {
        enterForeground();
    } else {
        enterBackground();
    }
}

void HostLoop::resize(int widthPixels, int heightPixels)
{
    if (widthPixels <= 0 || heightPixels <= 0) return;
    engine::log("host: window is now %dx%d pixels", widthPixels, heightPixels);
    // The running scene is shown fitted; the next one is laid out for the new size.
    Director::getInstance().resizeFrame({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
    if (renderer_) renderer_->resize(widthPixels, heightPixels);
    client_.resized(widthPixels, heightPixels);
}

void HostLoop::surfaceMadeAgain(const char* why)
{
    engine::log("host: the drawing surface is made again: %s", why);
    const Size frame = Director::getInstance().getFrameSize();
    int width = static_cast<int>(frame.width);
    int height = static_cast<int>(frame.height);
    if (renderer_ && renderer_->getWidthPixels() > 0) {
        width = renderer_->getWidthPixels();
        height = renderer_->getHeightPixels();
    }
    // The second and later surface: only the engine acts (the renderer, the textures, its event).
    onSurfaceCreated(width, height);
}

void HostLoop::lowMemory()
{
    const ReleasedAssets released = releaseUnusedAssets();
    engine::log("host: the system is short of memory: %zu pictures and %zu skeletons not on the stage let go",
                released.textures, released.skeletons);
}

void HostLoop::terminating()
{
    // The process may be gone in moments: what the settings hold goes to their file now.
    const bool saved = SettingsStore::getInstance().flush();
    engine::log("host: the system ends the game%s", saved ? "; the settings are saved" : "; the settings could not be saved");
}

} // namespace engine
