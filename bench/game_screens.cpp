#include "game_screens.h"

#include <unistd.h>

#include <fstream>

#include "Classes/app/GameApplication.h"
#include "Classes/app/SplashScenes.h"
#include "Classes/core/GameTypes.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"

namespace benchsupport {

namespace {

constexpr int kFrameWide = 1136;
constexpr int kFrameHigh = 640;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kNoon = 12;
constexpr float kMoneyAboveEveryGoal = 5000;
// Long enough for the splashes, a level's intro and a whole level with its ending.
constexpr double kLongestWait = 90;
// The screen's animations under way (the miner whistling, the claw swinging, the seller talking).
constexpr double kSettleSeconds = 3;

// A player who has been here before: no language dialog, no instructions.
constexpr const char* kReturningPlayer = R"({
  "language": {"type":"string","value":"english"},
  "runMenuFirstTime": {"type":"bool","value":false},
  "runLevelFirstTime": {"type":"bool","value":false}
})";

bool runningSceneIs(int tag)
{
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene && scene->getTag() == tag;
}

// On stage, its intro over (the flag is raised only once the level has entered).
bool levelIsPlaying()
{
    return LevelScene::sharedScene() && engine::Director::getInstance().acceptsInput() && !dialogVisibility__ && !(bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED));
}

} // namespace

GameScreens::GameScreens()
{
    engine::Clock::setCurrent(&clock_);
    clock_.setHourOverride(kNoon);
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(QZ_RESOURCE_DIR);
    data_ = std::filesystem::temp_directory_path() / ("qz-bench-screens-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    std::ofstream(data_ / "settings.json") << kReturningPlayer;
    files.setWritablePath(data_.string());
    engine::text::install();
    restartLevelClockOrigin();
    GameApplication::install();
    engine::onSurfaceCreated(kFrameWide, kFrameHigh);
}

GameScreens::~GameScreens()
{
    engine::Director::getInstance().reset();
    engine::destroyApplication();
    engine::AutoreleasePool::current().drain();
    engine::text::uninstall();
    engine::Clock::setCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

void GameScreens::step()
{
    clock_.advance(kFrameSeconds);
    engine::Director::getInstance().mainLoop(static_cast<float>(kFrameSeconds));
}

template <class Arrived>
bool GameScreens::stepUntil(Arrived arrived, double seconds, double settle)
{
    for (double waited = 0; !arrived(); waited += kFrameSeconds) {
        if (waited >= seconds) return false;
        step();
    }
    for (double settled = 0; settled < settle; settled += kFrameSeconds) step();
    return true;
}

bool GameScreens::reach(Screen screen)
{
    engine::Director& director = engine::Director::getInstance();
    switch (screen) {
    case Screen::Menu:
        return stepUntil([] { return runningSceneIs(SCENE_MENU) && engine::Director::getInstance().acceptsInput(); }, kLongestWait,
                         kSettleSeconds);
    case Screen::Level:
        // As `--level 1a --money 5000` starts it: the sheets the game splash loaded, a new game.
        GameSplashScene::loadSpriteSheets();
        Level::sharedLevel()->resetGame();
        Level::sharedLevel()->changeMoney(kMoneyAboveEveryGoal);
        if (engine::Scene* level = LevelScene::scene("1a")) director.replaceScene(level);
        // Its intro runs first, from a few frames after the level entered.
        return stepUntil([] { return (bitwise__ & PLAY_INTRO_RUNNING) != 0; }, kLongestWait, 0) &&
               stepUntil(levelIsPlaying, kLongestWait, kSettleSeconds);
    case Screen::PausedLevel:
        director.getKeypadDispatcher().queueBack();
        return stepUntil([] { return dialogVisibility__; }, 1, kSettleSeconds);
    case Screen::Shop:
        // The pause dialog closes on a second press; the level then runs out above its goal.
        director.getKeypadDispatcher().queueBack();
        return stepUntil([] { return runningSceneIs(SCENE_SHOP) && engine::Director::getInstance().acceptsInput(); }, kLongestWait,
                         kSettleSeconds);
    }
    return false;
}

const char* GameScreens::nameOf(Screen screen)
{
    switch (screen) {
    case Screen::Menu:
        return "menu";
    case Screen::Level:
        return "level in play";
    case Screen::PausedLevel:
        return "paused level";
    case Screen::Shop:
        return "shop";
    }
    return "?";
}

} // namespace benchsupport
