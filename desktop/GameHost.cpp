#include "desktop/GameHost.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/app/GameApplication.h"
#include "Classes/host/HostPlatform.h"
#include "desktop/DeveloperLevel.h"
#include "desktop/ResourceRoot.h"
#include "desktop/RunChecks.h"
#include "desktop/ScriptedWindowEvents.h"
#include "desktop/VideoStart.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SdlMixerAudioPlayer.h"
#include "engine/audio/SoundCheckingAudioPlayer.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/TextModule.h"
#if QZ_HAVE_DESKTOP_HOST_PLATFORM
#include "desktop/DesktopHostPlatform.h"
#include "desktop/services/LocalGameServices.h"
#endif

namespace desktop {

namespace {
constexpr const char* kWindowTitle = "Quarvelin Zantor";
// The window's icon: the 128-pixel one of the set the art generator draws (resources/icons).
constexpr const char* kWindowIcon = "icons/icon-128.png";
} // namespace

GameHost::GameHost(HostOptions options, std::string executablePath)
    : options_(std::move(options)),
      executablePath_(std::move(executablePath)),
      manualClock_(options_.epoch.value_or(engine::ManualClock::kDefaultEpoch)),
      script_(std::vector<ScriptEvent>{}),
      screenshots_(options_.screenshots),
      loop_(*this, options_.pauseOnFocusLoss)
{
}

// After a normal run() this is a second shutdown(). The flags and pointers cleared by the first
// one keep it from destroying the window or quitting SDL twice.
GameHost::~GameHost() { shutdown(); }

int GameHost::run()
{
    if (options_.strict) {
        engine::setAssetProblemListener([this](const std::string& line) { strictProblems_.push_back(line); });
    }
    if (const int refused = prepare()) {
        shutdown();
        if (options_.strict) engine::setAssetProblemListener({});
        return refused;
    }
    const bool started = start();
    if (started && strictProblems_.empty()) {
        if (options_.headless) {
            loop_.runOnManualClock(manualClock_, kHeadlessFrameSeconds);
        } else {
            loop_.runOnRealClock(kLongestFrameSeconds);
        }
        if (strictProblems_.empty()) {
            for (const ScreenshotRequest& missed : screenshots_.remaining()) {
                engine::log("screenshot at %.3f s not taken: the run ended at %.3f s", missed.time, gameTime());
            }
        }
    }
    shutdown();
    if (options_.strict) engine::setAssetProblemListener({});
    if (!strictProblems_.empty()) {
        reportStrictProblems();
        return kStrictFailureStatus;
    }
    // The trace's last lines are written as it is detached.
    if (outputFailed()) return kOutputFailureStatus;
    return started ? 0 : 1;
}

void GameHost::reportStrictProblems() const
{
    std::fprintf(stderr, "strict: the run ended at %.3f s (frame %llu) on %zu asset problem%s:\n", gameTime(),
                 static_cast<unsigned long long>(loop_.frames()), strictProblems_.size(), strictProblems_.size() == 1 ? "" : "s");
    for (const std::string& line : strictProblems_) std::fprintf(stderr, "  %s\n", line.c_str());
}

// ---- set-up and take-down ----------------------------------------------------

int GameHost::prepare()
{
    if (options_.headless) {
        if (options_.hour) manualClock_.setHourOverride(*options_.hour);
        clock_ = &manualClock_;
    } else {
        if (options_.hour) realClock_.setHourOverride(*options_.hour);
        if (options_.epoch) engine::log("host: --epoch only applies to headless runs; using the real clock");
        clock_ = &realClock_;
    }
    engine::Clock::setCurrent(clock_);

    // The trace first, so that it sees everything from the first log line on. A trace asked for
    // and not written would be a failure reported as success.
    if (!options_.tracePath.empty()) {
        if (!trace_.open(options_.tracePath)) return kOutputFailureStatus;
        trace_.attach([this] { return gameTime(); });
    }
    std::vector<ScriptEvent> script;
    if (!options_.scriptPath.empty()) {
        bool refused = false;
        script = loadScript(options_.scriptPath, &refused);
        if (refused) return kBadRequestStatus;
    }
    const double longestFrame = options_.headless ? kHeadlessFrameSeconds : kLongestFrameSeconds;
    if (const std::optional<std::string> problem = clockProblem(options_, script, clock_->nowMicroseconds(), longestFrame)) {
        engine::log("host: %s", problem->c_str());
        return kBadRequestStatus;
    }
    scriptPressesPad_ = pressesPad(script);
    script_ = ScriptCursor(std::move(script));

    engine::FileUtils::getInstance().setResourceRoot(findResourceRoot(executablePath_));
    if (!options_.level.empty()) {
        if (const std::optional<std::string> problem = levelProblem(options_.level)) {
            engine::log("host: %s", problem->c_str());
            return kBadRequestStatus;
        }
    }
    return 0;
}

bool GameHost::start()
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Which resources this run plays with (an installed program finds its own); logged once the
    // run starts, so a request refused before it is its one line alone.
    if (!files.getResourceRoot().empty()) engine::log("resources: %s", files.getResourceRoot().c_str());
    if (options_.autoplay) autoPlayer_ = std::make_unique<GamePilot>(options_.autoplayLevels);

    // A list asked for and not written would be taken for a run that used nothing.
    if (!options_.filesUsedPath.empty() && !filesUsed_.open(options_.filesUsedPath, [this] { return gameTime(); })) return false;
    if (!options_.dataDir.empty()) files.setWritablePath(options_.dataDir);

    engine::text::install();

    int width = options_.windowWidth;
    int height = options_.windowHeight;
    if (options_.headless) {
        // Pixels only for the frames that become screenshots.
        if (!screenshots_.empty()) {
            renderer_ = engine::SdlRenderer::createOffscreen(width, height);
            if (renderer_) drawGate_ = std::make_unique<DrawGate>(*renderer_);
        }
        if (drawGate_) overlays_ = std::make_unique<OverlayRenderer>(*drawGate_);
        if (options_.strict) startSoundCheck();
    } else {
        if (!openWindow()) return false;
        SDL_GetWindowSize(window_.sdl(), &width, &height);
        renderer_ = engine::SdlRenderer::createForWindow(window_.sdl(), /*vsync=*/true);
        if (renderer_) frameSkipper_ = std::make_unique<UnchangedFrameSkipper>(*renderer_);
        if (frameSkipper_) overlays_ = std::make_unique<OverlayRenderer>(*frameSkipper_);
        if (auto audio = engine::SdlMixerAudioPlayer::open()) engine::AudioPlayer::setShared(std::move(audio));
    }
    engine::Director::getInstance().setRenderer(overlays_.get());
    loop_.setWindow(window_.sdl());
    loop_.setRenderer(renderer_.get());
    keys_.start(options_.headless, scriptPressesPad_);
    if (overlays_) {
        // The mark and the hover light stand on the running scene where it is fitted into the view.
        overlays_->setSceneToView([] {
            const engine::SceneFit fit = engine::Director::getInstance().getSceneFit();
            return fit.isIdentity() ? engine::AffineTransform::identity() : fit.sceneToView();
        });
        keys_.attach(*overlays_);
    }

#if QZ_HAVE_DESKTOP_HOST_PLATFORM
    // The game's calls to its host (banners, links, ...) go to the trace.
    DesktopHostPlatform& platform = DesktopHostPlatform::install(
        [](const std::string& method, const std::vector<std::string>& args) {
            Trace::host(method, nlohmann::ordered_json(args));
        },
        !options_.headless);
    // A new achievement's notice draws over the game with the keys' overlays.
    if (overlays_) overlays_->add(&platform.services().notices());
#endif
    GameApplication::install();
    engine::onSurfaceCreated(width, height);
    started_ = true;
    if (options_.seed) srand48(seedForRandom(*options_.seed));
    if (!options_.level.empty()) startDeveloperLevel(options_.level, options_.money);
    return true;
}

void GameHost::startSoundCheck()
{
    // No device: SDL's dummy driver lets the mixer decode without one.
    std::unique_ptr<engine::SdlMixerAudioPlayer> loader = engine::SdlMixerAudioPlayer::open("dummy");
    if (!loader) {
        engine::logAssetProblem("host: the sounds cannot be checked: SDL_mixer did not start");
        return;
    }
    sdlAudioStarted_ = true;
    engine::AudioPlayer::setShared(std::make_unique<engine::SoundCheckingAudioPlayer>(std::move(loader)));
}

bool GameHost::openWindow()
{
    if (!startVideo()) return false;
    sdlVideoStarted_ = true;
    std::optional<std::pair<int, int>> commandLineSize;
    if (options_.windowSizeGiven) commandLineSize = std::pair{options_.windowWidth, options_.windowHeight};
    const std::string dataFolder = engine::FileUtils::getInstance().getWritablePath();
    if (!window_.open(kWindowTitle, loadWindowState(dataFolder), commandLineSize, {options_.windowWidth, options_.windowHeight})) {
        return false;
    }
    window_.setIcon(engine::FileUtils::getInstance().fullPathForFilename(kWindowIcon));
    return true;
}

void GameHost::shutdown()
{
    // Closing looks instant: the window goes first, then its state is kept for the next start (a
    // synced write), then the tear-down.
    if (window_.sdl()) {
        const WindowState kept = window_.state();
        window_.hide();
        saveWindowState(engine::FileUtils::getInstance().getWritablePath(), kept);
    }
    engine::Director& director = engine::Director::getInstance();
    // The keys let go of the scene's nodes they hold before the scenes go.
    keys_.stop();
    if (started_) {
        started_ = false;
        // The scenes leave the stage while the game's objects still exist, then the game goes.
        director.reset();
        engine::destroyApplication();
        engine::AutoreleasePool::current().drain();
    }
    director.setRenderer(nullptr);
    overlays_.reset();
    engine::AudioPlayer::setShared(nullptr);   // closes the sound device
    HostPlatform::setCurrent(nullptr);
    if (engine::text::isInstalled()) engine::text::uninstall();
    drawGate_.reset();
    frameSkipper_.reset();
    renderer_.reset();
    trace_.detach();
    filesUsed_.close();
    window_.destroy();
    if (sdlVideoStarted_ || sdlAudioStarted_) {
        sdlVideoStarted_ = false;
        sdlAudioStarted_ = false;
        SDL_Quit();
    }
    if (clock_) {
        engine::Clock::setCurrent(nullptr);
        clock_ = nullptr;
    }
}

// ---- shared by headless and windowed runs ---------------------------------------

void GameHost::deliverScript()
{
    engine::Director& director = engine::Director::getInstance();
    keys_.releasePadButtons();
    while (const ScriptEvent* event = script_.nextDue(gameTime() + kTimeSlack)) {
        switch (event->kind) {
        case ScriptEvent::Kind::Tap:
            director.getTouchDispatcher().queueTouch(engine::TouchPhase::Began, 0, event->point);
            director.getTouchDispatcher().queueTouch(engine::TouchPhase::Ended, 0, event->point);
            break;
        case ScriptEvent::Kind::Back:
            director.getKeypadDispatcher().queueBack();
            break;
        case ScriptEvent::Kind::Window:
        case ScriptEvent::Kind::Key:
            // Into SDL's queue: the host loop reads them next, as a player's.
            pushScriptedEvent(*event, window_.sdl());
            break;
        case ScriptEvent::Kind::Pad:
            keys_.pressPad(static_cast<SDL_GameControllerButton>(event->code));
            break;
        case ScriptEvent::Kind::Background:
            loop_.enterBackground();
            if (options_.headless) {
                // Nobody waits for a manual clock: the time away passes at once.
                manualClock_.advance(event->duration);
                loop_.enterForeground();
            } else {
                // The stay was checked against the run's start; a stay that would now pass the
                // clock's latest moment lasts until that moment.
                const int64_t now = clock_->nowMicroseconds();
                scriptedForegroundAt_ = engine::Clock::canAdvance(now, event->duration)
                                            ? now + static_cast<int64_t>(event->duration * engine::Clock::kMicrosecondsPerSecond)
                                            : engine::Clock::kLatestMicroseconds;
            }
            break;
        }
    }
}

void GameHost::deliverAutoPlay()
{
    if (autoPlayer_ && !loop_.inBackground()) autoPlayer_->beforeFrame(engine::Director::getInstance().getTouchDispatcher());
}

bool GameHost::outputFailed()
{
    if (const std::optional<std::string> failure = trace_.failure(); failure && !traceFailureLogged_) {
        traceFailureLogged_ = true;
        engine::log("trace: cannot write '%s': %s; the run ends", options_.tracePath.c_str(), failure->c_str());
    }
    return screenshotFailed_ || traceFailureLogged_;
}

void GameHost::takeScreenshotsDue()
{
    screenshots_.takeDue(gameTime(), [this](const ScreenshotRequest& request) {
        // A screenshot asked for and not taken ends the run (the renderer's line says why).
        if (screenshotFailed_) return;
        if (!renderer_) {
            engine::log("screenshot '%s' not taken: there is no renderer; the run ends", request.path.c_str());
            screenshotFailed_ = true;
            return;
        }
        if (renderer_->saveScreenshot(request.path)) {
            engine::log("screenshot at %.3f s: %s", gameTime(), request.path.c_str());
        } else {
            screenshotFailed_ = true;
        }
    });
}

} // namespace desktop
