// A whole level under the --autoplay bot, headless on the manual clock, from the game's launch to
// the end of play: the layout 1a as `--level 1a --autoplay` starts it. The bot looks and taps
// between frames; only the game's own frame is timed and counted.
//
// Printed:
//   - game seconds per wall second for the whole run (launch, the level's intro, 61 s of play and
//     10 s of its ending), without the drawing measured below;
//   - the level's update cost per frame (the director's frame without drawing), median and worst;
//   - the software-drawing cost per frame of the level at 1136 × 640 (SDL's software renderer),
//     median, measured on the playing level, and the cost of one screenshot of it (read back and
//     written as a PNG), median;
//   - heap allocations per steady playing frame (the claw swinging, the clock running; target 0)
//     and, for scale, per frame over the whole level including catches and payouts;
//     QZ_BENCH_VERBOSE=1 lists the steady frames that allocated.
// Targets: the whole run at least 1000 game seconds per wall second (a 60 s level, start-up
// included, in under 60 ms), and 0 allocations per steady playing frame. Each figure is printed
// beside its target, with "met" or "MISSED".
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/app/SplashScenes.h"
#include "Classes/core/GameTypes.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "desktop/AutoPlayer.h"
#include "alloc_counter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"

using namespace engine;

namespace {

constexpr int kFrameWide = 1136;
constexpr int kFrameHigh = 640;
constexpr double kFrameSeconds = 1.0 / 60;
// The steady frames: the claw swinging and the clock counting, between the bot's catches.
constexpr double kSteadyFrom = 6.5;
constexpr double kSteadyTo = 8.5;
constexpr int kDrawFrames = 120;
constexpr int kScreenshots = 9;
constexpr double kTargetGameSecondsPerWallSecond = 1000;
constexpr double kTargetSteadyAllocations = 0;

using Clocked = std::chrono::steady_clock;

double millisecondsSince(Clocked::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clocked::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::vector<double> updateMs;
    uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    uint64_t levelAllocations = 0;
    int levelFrames = 0;
    double drawMs = 0;
    double screenshotMs = 0;
    double money = 0;
    double goal = 0;
};

bool nextSceneAsked = false;

engine::Scene* askForNextScene()
{
    nextSceneAsked = true;
    return nullptr;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

Figures playOneLevel()
{
    Figures figures;
    figures.updateMs.reserve(static_cast<std::size_t>(90 / kFrameSeconds));  // the bench itself allocates nothing per frame
    ManualClock clock;
    Clock::setCurrent(&clock);
    Director& director = Director::getInstance();
    director.reset();
    FileUtils::getInstance().setResourceRoot(QZ_RESOURCE_DIR);
    // Settings of its own, so the player's are never touched.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("qz-bench-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    FileUtils::getInstance().setWritablePath(data.string());
    text::install();

    const auto start = Clocked::now();
    GameApplication::install();
    onSurfaceCreated(kFrameWide, kFrameHigh);
    // After the launch, which registers the game's own factories.
    ProjectUtils::setSceneFactory(SCENE_SHOP, &askForNextScene);
    ProjectUtils::setSceneFactory(SCENE_MENU, &askForNextScene);
    restartLevelClockOrigin();
    // A level, not the first level ever: no instructions to wait behind.
    QVPersistence::sharedInstance()->setRunLevelFirstTime(false);
    srand48(7);
    GameSplashScene::loadSpriteSheets();
    Level::sharedLevel()->resetGame();
    director.replaceScene(LevelScene::scene("1a"));

    desktop::AutoPlayer bot;
    double gameTime = 0;
    bool ended = false;
    bool drawn = false;
    double drawingMs = 0;  // not part of the run
    while (!ended && gameTime < 90) {
        const bool playingBefore = LevelScene::sharedScene() && !(bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED));
        // The bot's first shot waits for the steady stretch to be measured, so that stretch is a
        // claw swinging with nothing caught or paid out yet.
        if (!playingBefore || gameTime >= kSteadyTo) bot.beforeFrame(director.getTouchDispatcher());
        clock.advance(kFrameSeconds);
        gameTime += kFrameSeconds;
        const bool playing = LevelScene::sharedScene() && !(bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED));
        const bool steady = playing && gameTime >= kSteadyFrom && gameTime < kSteadyTo;
        const uint64_t allocationsBefore = benchsupport::allocationCount();
        const auto frameStart = Clocked::now();
        director.mainLoop(static_cast<float>(kFrameSeconds));
        const double updateMs = millisecondsSince(frameStart);
        const uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
        if (playing) figures.updateMs.push_back(updateMs);
        if (playing) {
            figures.levelAllocations += allocations;
            ++figures.levelFrames;
        }
        if (steady && allocations && std::getenv("QZ_BENCH_VERBOSE")) std::printf("frame at %.3f s: %llu allocations\n", gameTime, static_cast<unsigned long long>(allocations));
        if (steady) {
            figures.steadyAllocations += allocations;
            ++figures.steadyFrames;
        }
        if (!drawn && playing && gameTime >= kSteadyTo) {
            // The drawing cost on the playing level, apart from the game's own frame work.
            const auto drawingStart = Clocked::now();
            std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(kFrameWide, kFrameHigh);
            Scene* scene = director.getRunningScene();
            std::vector<double> drawMs;
            for (int i = 0; i < kDrawFrames; ++i) {
                const auto drawStart = Clocked::now();
                renderer->beginFrame();
                scene->visit(*renderer, AffineTransform::identity(), 255);
                renderer->endFrame();
                if (i >= 5) drawMs.push_back(millisecondsSince(drawStart));  // textures decoded and uploaded
            }
            figures.drawMs = median(drawMs);
            const std::string shot = (data / "screenshot.png").string();
            std::vector<double> shotMs;
            for (int i = 0; i < kScreenshots; ++i) {
                const auto shotStart = Clocked::now();
                renderer->saveScreenshot(shot);
                shotMs.push_back(millisecondsSince(shotStart));
            }
            figures.screenshotMs = median(shotMs);
            drawn = true;
            drawingMs = millisecondsSince(drawingStart);
        }
        ended = LevelScene::sharedScene() && (bitwise__ & PLAY_LEVEL_ENDED);
    }
    // The ending runs to the request for the next scene, which ends the run: the shop or the menu
    // that would follow is no part of the level.
    for (int frame = 0; frame < 600 && !nextSceneAsked; ++frame) {
        clock.advance(kFrameSeconds);
        gameTime += kFrameSeconds;
        director.mainLoop(static_cast<float>(kFrameSeconds));
    }
    figures.wallSeconds = (millisecondsSince(start) - drawingMs) / 1000;
    figures.money = Level::sharedLevel()->getMoney();
    figures.goal = Level::sharedLevel()->getGoal();
    figures.gameSeconds = gameTime;

    director.reset();
    destroyApplication();
    AutoreleasePool::current().drain();
    Clock::setCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return figures;
}

} // namespace

int main()
{
    const Figures f = playOneLevel();
    const double speed = f.wallSeconds > 0 ? f.gameSeconds / f.wallSeconds : 0.0;
    std::printf("whole run: %.1f game s in %.3f wall s: %.0f game seconds per wall second (target >= %.0f: %s)\n",
                f.gameSeconds, f.wallSeconds, speed, kTargetGameSecondsPerWallSecond,
                verdict(speed >= kTargetGameSecondsPerWallSecond));
    std::printf("  so a 60 s level takes %.1f ms of wall time (target <= %.1f ms)\n", speed > 0 ? 60 / speed * 1000 : 0.0,
                60 / kTargetGameSecondsPerWallSecond * 1000);
    std::vector<double> updates = f.updateMs;
    const double worst = updates.empty() ? 0 : *std::max_element(updates.begin(), updates.end());
    std::printf("level update per frame: median %.4f ms, worst %.3f ms over %zu playing frames\n", median(updates), worst,
                updates.size());
    std::printf("software drawing per frame at %dx%d: median %.2f ms; one screenshot of it: median %.2f ms\n", kFrameWide,
                kFrameHigh, f.drawMs, f.screenshotMs);
    const double steady = f.steadyFrames ? static_cast<double>(f.steadyAllocations) / f.steadyFrames : -1.0;
    std::printf("the bot's catches paid %.0f of a goal of %.0f\n", f.money, f.goal);
    std::printf("heap allocations per steady playing frame: %.2f (target %.0f: %s) over %d frames; per playing frame overall: %.2f\n",
                steady, kTargetSteadyAllocations, verdict(f.steadyFrames > 0 && steady <= kTargetSteadyAllocations),
                f.steadyFrames, f.levelFrames ? static_cast<double>(f.levelAllocations) / f.levelFrames : -1.0);
    return 0;
}
