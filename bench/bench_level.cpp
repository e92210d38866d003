// A whole level under the --autoplay bot, headless on the manual clock, from the game's launch to
// the end of play: the layout 1a as `--level 1a --autoplay` starts it. The bot looks and taps
// between frames; the game's frame and the bot's turn are timed apart.
//
// Printed:
//   - game seconds per wall second for the whole run (launch, the level's intro, 61 s of play and
//     10 s of its ending), without the drawing measured below;
//   - the level's update cost per frame (the director's frame without drawing), median and worst,
//     and beside it the bot's turn per frame, median and worst, with how often it swept the field;
//   - in this process, the time from the launch to the end of the first frame;
//   - the software-drawing cost per frame of the level at 1136 × 640 (SDL's software renderer),
//     median, measured on the playing level, and the cost of one screenshot of it (read back and
//     written as a PNG), median;
//   - heap allocations per steady playing frame (the claw swinging, the clock running; target 0)
//     and, for scale, per frame over the whole level including catches and payouts;
//     QZ_BENCH_VERBOSE=1 lists the steady frames that allocated;
//   - whole processes, start-up and exit included: the game playing `--level 3a --seed 9
//     --seconds 80` with the bot and alone (median of 5 runs each, alternated), and an empty
//     program linked to the same shared libraries (what the loader costs before our code runs)
//     against the game started as a player starts it and stopped after its first frame: the
//     difference is the game's own share of its first frame.
// Targets: the in-process run at least 1000 game seconds per wall second; 0 allocations per steady
// playing frame; the game's share of the first frame at most 2 ms; the whole process with the bot
// at least 1200 times real time, alone at least 1600 times, and the bot at most 25 % of its run.
// Each figure is printed beside its target, with "met" or "MISSED".
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "process_timing.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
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
constexpr double kTargetFirstFrameMs = 2;
// The whole process: one level of 80 game seconds, with the bot and without.
constexpr double kProcessGameSeconds = 80;
constexpr int kProcessRuns = 5;
constexpr double kTargetBotRunSpeed = 1200;
constexpr double kTargetAloneRunSpeed = 1600;
constexpr double kTargetBotShare = 0.25;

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
    std::vector<double> botMs;   // the bot's turn, in the frames it played
    int botSweeps = 0;           // how often it swept the field that does not walk
    double firstFrameMs = 0;     // the launch to the end of the first frame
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
    figures.botMs.reserve(static_cast<std::size_t>(90 / kFrameSeconds));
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
        if (!playingBefore || gameTime >= kSteadyTo) {
            const auto botStart = Clocked::now();
            bot.beforeFrame(director.getTouchDispatcher());
            if (playingBefore) figures.botMs.push_back(millisecondsSince(botStart));
        }
        clock.advance(kFrameSeconds);
        gameTime += kFrameSeconds;
        const bool playing = LevelScene::sharedScene() && !(bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED));
        const bool steady = playing && gameTime >= kSteadyFrom && gameTime < kSteadyTo;
        const uint64_t allocationsBefore = benchsupport::allocationCount();
        const auto frameStart = Clocked::now();
        director.mainLoop(static_cast<float>(kFrameSeconds));
        const double updateMs = millisecondsSince(frameStart);
        if (figures.firstFrameMs == 0) figures.firstFrameMs = millisecondsSince(start);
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
    figures.botSweeps = bot.stillSweeps();

    director.reset();
    destroyApplication();
    AutoreleasePool::current().drain();
    Clock::setCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return figures;
}

struct ProcessFigures {
    double botWall = 0, botCpu = 0;
    double aloneWall = 0, aloneCpu = 0;
    double emptyWall = 0;
    double firstFrameWall = 0;  // the game started as a player starts it and stopped after its first frame
    std::string libraries;
    bool ok = true;
};

// The game as a user starts it, with its settings in a folder of its own (on tmpfs where there is
// one, so a shared disk's syncs do not swamp the figure), alternated round by round with the same
// level untouched and with the empty program.
ProcessFigures timeWholeProcesses()
{
    namespace fs = std::filesystem;
    const fs::path shm = "/dev/shm";
    const fs::path base = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) / ("qz-bench-run-" + std::to_string(::getpid()));
    const auto run = [&](bool withBot, int round) {
        const fs::path data = base / ((withBot ? "bot-" : "alone-") + std::to_string(round));
        std::vector<std::string> argv = {QZ_DESKTOP_BINARY, "--headless", "--level", "3a", "--seed", "9", "--seconds", "80",
                                         "--data-dir", data.string()};
        if (withBot) argv.insert(argv.begin() + 2, "--autoplay");
        return benchsupport::timeProcess(argv);
    };
    ProcessFigures figures;
    std::vector<double> botWall, botCpu, aloneWall, aloneCpu, emptyWall, firstWall;
    for (int round = 0; round < kProcessRuns; ++round) {
        const benchsupport::ProcessTime bot = run(true, round);
        const benchsupport::ProcessTime alone = run(false, round);
        const benchsupport::ProcessTime empty = benchsupport::timeProcess({QZ_STARTUP_PROBE});
        const benchsupport::ProcessTime first = benchsupport::timeProcess(
            {QZ_DESKTOP_BINARY, "--headless", "--frames", "1", "--data-dir", (base / ("first-" + std::to_string(round))).string()});
        figures.ok = figures.ok && bot.ok && alone.ok && empty.ok && first.ok;
        firstWall.push_back(first.wallSeconds);
        botWall.push_back(bot.wallSeconds);
        botCpu.push_back(bot.cpuSeconds);
        aloneWall.push_back(alone.wallSeconds);
        aloneCpu.push_back(alone.cpuSeconds);
        emptyWall.push_back(empty.wallSeconds);
    }
    std::error_code ignored;
    fs::remove_all(base, ignored);
    figures.botWall = benchsupport::medianOf(botWall);
    figures.botCpu = benchsupport::medianOf(botCpu);
    figures.aloneWall = benchsupport::medianOf(aloneWall);
    figures.aloneCpu = benchsupport::medianOf(aloneCpu);
    figures.emptyWall = benchsupport::medianOf(emptyWall);
    figures.firstFrameWall = benchsupport::medianOf(firstWall);
    // How many shared libraries the probe (and so the game) is given.
    if (FILE* count = ::popen(QZ_STARTUP_PROBE " --count", "r")) {
        char text[32] = {};
        if (std::fgets(text, sizeof text, count)) figures.libraries = std::string(text, std::strcspn(text, "\n"));
        ::pclose(count);
    }
    return figures;
}

void printProcessFigures(const ProcessFigures& p)
{
    const double botSpeed = p.botWall > 0 ? kProcessGameSeconds / p.botWall : 0;
    const double aloneSpeed = p.aloneWall > 0 ? kProcessGameSeconds / p.aloneWall : 0;
    const double share = p.botWall > 0 ? (p.botWall - p.aloneWall) / p.botWall : 0;
    std::printf("whole process, start-up included: --level 3a --seed 9 --seconds 80, medians of %d alternating runs%s\n",
                kProcessRuns, p.ok ? "" : " (A RUN FAILED)");
    std::printf("  with the bot: %.1f ms wall (%.1f ms cpu): %.0fx real time (target >= %.0fx: %s)\n", p.botWall * 1000,
                p.botCpu * 1000, botSpeed, kTargetBotRunSpeed, verdict(p.ok && botSpeed >= kTargetBotRunSpeed));
    std::printf("  the game alone: %.1f ms wall (%.1f ms cpu): %.0fx real time (target >= %.0fx: %s)\n", p.aloneWall * 1000,
                p.aloneCpu * 1000, aloneSpeed, kTargetAloneRunSpeed, verdict(p.ok && aloneSpeed >= kTargetAloneRunSpeed));
    std::printf("  the bot's share of its run (with - alone) / with: %.0f %% wall, %.0f %% cpu (target <= %.0f %%: %s)\n",
                share * 100, p.botCpu > 0 ? (p.botCpu - p.aloneCpu) / p.botCpu * 100 : 0.0, kTargetBotShare * 100,
                verdict(p.ok && share <= kTargetBotShare));
    const double ownMs = (p.firstFrameWall - p.emptyWall) * 1000;
    std::printf("start-up: an empty program linked to the same %s shared libraries: %.1f ms wall; the game to the end of "
                "its first frame (--frames 1): %.1f ms, so the game's own share is %.1f ms (target <= %.0f ms: %s)\n",
                p.libraries.empty() ? "?" : p.libraries.c_str(), p.emptyWall * 1000, p.firstFrameWall * 1000, ownMs,
                kTargetFirstFrameMs, verdict(p.ok && ownMs <= kTargetFirstFrameMs));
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
    const double botWorst = f.botMs.empty() ? 0 : *std::max_element(f.botMs.begin(), f.botMs.end());
    double botTotal = 0, gameTotal = 0;
    for (double ms : f.botMs) botTotal += ms;
    for (double ms : f.updateMs) gameTotal += ms;
    std::printf("the bot's turn per frame: median %.4f ms, worst %.3f ms over %zu playing frames; %.1f ms in all beside the "
                "game's %.1f ms (%.0f %%); the still field swept %d times\n",
                median(f.botMs), botWorst, f.botMs.size(), botTotal, gameTotal,
                botTotal + gameTotal > 0 ? botTotal / (botTotal + gameTotal) * 100 : 0.0, f.botSweeps);
    std::printf("in this process, from the launch to the end of the first frame of 1a: %.2f ms\n", f.firstFrameMs);
    std::printf("software drawing per frame at %dx%d: median %.2f ms; one screenshot of it: median %.2f ms\n", kFrameWide,
                kFrameHigh, f.drawMs, f.screenshotMs);
    const double steady = f.steadyFrames ? static_cast<double>(f.steadyAllocations) / f.steadyFrames : -1.0;
    std::printf("the bot's catches paid %.0f of a goal of %.0f\n", f.money, f.goal);
    std::printf("heap allocations per steady playing frame: %.2f (target %.0f: %s) over %d frames; per playing frame overall: %.2f\n",
                steady, kTargetSteadyAllocations, verdict(f.steadyFrames > 0 && steady <= kTargetSteadyAllocations),
                f.steadyFrames, f.levelFrames ? static_cast<double>(f.levelAllocations) / f.levelFrames : -1.0);
    std::fflush(stdout);
    printProcessFigures(timeWholeProcesses());
    return 0;
}
