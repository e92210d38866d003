// The phone's main (cpp/AndroidMain.h). Only the Android build has SDL's activity call SDL_main;
// every build compiles it, and the JNI tests run runAndroidGame on SDL's dummy video.
#include "cpp/AndroidMain.h"

#include <SDL.h>

#include <memory>

#include "Classes/host/HostPlatform.h"
#include "cpp/AndroidStart.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SdlMixerAudioPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/host/HostLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/TextModule.h"

namespace {

constexpr const char* kWindowTitle = "Quarvelin Zantor";
// Where SDL has no surface size to give yet (a desktop's video driver in a test): the game's
// usual 16:9.
constexpr int kFallbackWidth = 1136;
constexpr int kFallbackHeight = 640;
// The most one frame moves the game after a stall (the system busy, a debugger).
constexpr double kLongestFrameSeconds = 0.25;

void takeDown(std::unique_ptr<engine::SdlRenderer>& renderer, SDL_Window* window)
{
    engine::Director& director = engine::Director::getInstance();
    // The scenes leave the stage while the game's objects still exist, then the game goes.
    director.reset();
    engine::destroyApplication();
    engine::AutoreleasePool::current().drain();
    director.setRenderer(nullptr);
    engine::AudioPlayer::setShared(nullptr);
    HostPlatform::setCurrent(nullptr);
    if (engine::text::isInstalled()) engine::text::uninstall();
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace

int runAndroidGame(const AndroidRun& run)
{
    // The activity is landscape (docs/android.md); SDL asks the system for it as the window opens.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The back key is the game's (its own dialogs ask before it leaves), not the system's, which
    // would finish the activity: only trapped does it arrive as SDL_SCANCODE_AC_BACK.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL's default, stated: away, SDL's thread blocks in its next poll until the app is back,
    // after the loop has read the minimise and both background events (the handler runs then,
    // when the game goes), and keeps the drawing context while it waits.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("android: SDL's video did not start: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFallbackWidth, kFallbackHeight,
                                          SDL_WINDOW_FULLSCREEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::unique_ptr<engine::SdlRenderer> renderer = window ? engine::SdlRenderer::createForWindow(window, /*vsync=*/true) : nullptr;
    if (!renderer) {
        engine::log("android: no window to draw the game in: %s", SDL_GetError());
        takeDown(renderer, window);
        return 1;
    }
    if (auto audio = engine::SdlMixerAudioPlayer::open()) engine::AudioPlayer::setShared(std::move(audio));
    engine::text::install();
    engine::Director::getInstance().setRenderer(renderer.get());

    // The surface's first creation: the host's services, the data folder and the game, then the
    // frame size, the one GameApplication and its launch.
    startAndroidGame();
    engine::log("android: the game starts on a %dx%d surface", renderer->getWidthPixels(), renderer->getHeightPixels());
    engine::onSurfaceCreated(renderer->getWidthPixels(), renderer->getHeightPixels());

    // The loop follows the surface: its size, its loss (the renderer rebuilt, every texture again).
    engine::HostLoop loop(run.client ? *run.client : engine::HostLoop::noClient());
    loop.setWindow(window);
    loop.setRenderer(renderer.get());
    if (run.manualClock) {
        loop.runOnManualClock(*run.manualClock, run.manualFrameSeconds);
    } else {
        loop.runOnRealClock(kLongestFrameSeconds);
    }

    engine::log("android: the game ends after %llu frames", static_cast<unsigned long long>(loop.frames()));
    takeDown(renderer, window);
    return 0;
}

extern "C" int SDL_main(int /*argc*/, char* /*argv*/[]) { return runAndroidGame(AndroidRun{}); }
