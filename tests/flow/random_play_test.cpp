// The random-play probe: whole games played by a player who presses at random, from a fresh
// install on: taps on whatever button or item is on screen and anywhere else, double taps inside
// one frame, two fingers, a tap with the back key in the same frame, the back key alone, and stays
// in the background at any moment. Closing the app from the exit question starts it again on the
// same data folder. Each seed is one fixed story; the sanitizer build runs them all.
//
// It holds that the game never gets stuck (outside a dialog, some scene change or notification
// comes at least every 120 s of game time), that the settings file is whole after every save and
// loads at every start, and, in the sanitizer build, that nothing reaches freed memory.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/level/LevelScene.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "flow_fixture.h"
#include "foundation/DialogDirector.h"

namespace flowtest {
namespace {

constexpr double kGameSecondsPerSeed = 540;
constexpr double kStuckSeconds = 120;
constexpr double kFrame = 1.0 / 60;

bool visibleWithAncestors(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// What a finger can press now: buttons and items on screen that take touches.
void collectTargets(engine::Node* node, std::vector<engine::Node*>& targets)
{
    if (!node->isVisible()) return;
    if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
        if (button->isEnabled() && button->isTouchEnabled()) targets.push_back(button);
    } else if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        if (item->isEnabled() && menu && menu->isTouchEnabled() && visibleWithAncestors(menu)) targets.push_back(item);
    }
    for (engine::Node* child : node->getChildren()) collectTargets(child, targets);
}

class RandomPlay : public FlowTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        // A fresh install: the first visits open the language dialog and the instruction.
        QVPersistence::sharedInstance()->setRunMenuFirstTime(true);
        QVPersistence::sharedInstance()->setRunLevelFirstTime(true);
        random_.seed(GetParam());
        srand48(static_cast<long>(GetParam()) * 7919);
    }

    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int upTo(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    engine::Vec2 anywhere()
    {
        const engine::Size win = engine::Director::getInstance().getWinSize();
        return {static_cast<float>(chance() * win.width), static_cast<float>(chance() * win.height)};
    }

    // A button on screen, or a point anywhere: in a level at play, mostly the field (the claw).
    engine::Vec2 somewhereToPress()
    {
        std::vector<engine::Node*> targets;
        if (engine::Scene* running = engine::Director::getInstance().getRunningScene()) collectTargets(running, targets);
        const bool playing = runningLayer<LevelScene>() && !dialogVisibility__;
        if (targets.empty() || chance() < (playing ? 0.95 : 0.3)) return anywhere();
        return centreOf(targets[static_cast<std::size_t>(upTo(static_cast<int>(targets.size())))]);
    }

    // One move of the player, queued for the next frame; `stayed` gets the seconds of a stay in
    // the background (taken without frames).
    std::string play(double& stayed)
    {
        // At play in a level the player mostly shoots, so that levels run their time; elsewhere
        // he tries every way out.
        const bool playing = runningLayer<LevelScene>() && !dialogVisibility__;
        const double taps = 0.55, doubles = taps + 0.10, fingers = doubles + 0.07;
        const double withBack = fingers + (playing ? 0.015 : 0.08), back = withBack + (playing ? 0.01 : 0.06);
        const double roll = chance();
        const engine::Vec2 at = somewhereToPress();
        if (roll < taps) {
            tap(at);
            return "tap";
        }
        if (roll < doubles) {
            tap(at);
            tap(at);
            return "double tap";
        }
        if (roll < fingers) {
            touchDown(at, 0);
            touchDown(at, 1);
            touchUp(at, 1);
            touchUp(at, 0);
            return "two fingers";
        }
        if (roll < withBack) {
            tap(at);
            pressBack();
            return "tap and back";
        }
        if (roll < back) {
            pressBack();
            return "back";
        }
        if (roll < back + 0.03) {
            stayed = 1 + chance() * (chance() < 0.2 ? 300 : 20);
            engine::Application* app = engine::Application::getInstance();
            app->applicationDidEnterBackground();
            advanceClock(stayed);
            app->applicationWillEnterForeground();
            return "background";
        }
        return "wait";
    }

    // The file every save leaves must read back whole: one object of typed values.
    void expectSettingsFileWhole(const std::string& when)
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(dataDir())) {
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << "a damaged settings file was set aside " << when;
        }
        const std::string path = engine::SettingsStore::getInstance().filePath();
        if (!fs::exists(path)) return;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(file.is_object()) << "settings file " << when << ":\n" << text.str();
        for (const auto& [key, entry] : file.items()) {
            ASSERT_TRUE(entry.is_object() && entry.contains("type") && entry.contains("value")) << key << " " << when;
        }
    }

    // Closing the app from the exit question: the process ends and starts again on the same files.
    void restartTheApp()
    {
        engine::Director::getInstance().reset();
        LevelScene::sLevel.reset();
        bitwise__ = 0;
        dialogVisibility__ = false;
        gametest::resetGameState();
        engine::SettingsStore::getInstance().reset();
        expectSettingsFileWhole("when the app closed");
        clearLog();
        launchGame();
        engine::Director::getInstance().setSceneChangeObserver([this](engine::Scene* scene) {
            staged_.push_back(scene ? scene->getTag() : -1);
        });
        for (const std::string& line : logLines()) {
            EXPECT_EQ(line.rfind("settings: ", 0), std::string::npos) << "the settings at start-up: " << line;
        }
        ++restarts_;
    }

    std::mt19937 random_;
    int restarts_ = 0;
};

TEST_P(RandomPlay, WholeGamesOfRandomPressesNeverGetStuckAndKeepTheSettingsWhole)
{
    engine::Director& director = engine::Director::getInstance();
    double gameTime = 0;
    double lastActivity = 0;
    std::size_t stagedSeen = 0;
    int levels = 0, shops = 0;
    int endings[3] = {};
    std::vector<std::string> lastMoves;
    int nextMoveIn = 60;

    while (gameTime < kGameSecondsPerSeed) {
        double stayed = 0;
        if (--nextMoveIn <= 0) {
            lastMoves.push_back(play(stayed));
            if (lastMoves.size() > 12) lastMoves.erase(lastMoves.begin());
            nextMoveIn = 2 + upTo(chance() < 0.3 ? 120 : 30);
        }
        step();
        gameTime += kFrame;
        if (director.isEndRequested()) {
            restartTheApp();
            lastActivity = gameTime;
            stagedSeen = stagedScenes().size();
            continue;
        }

        // Activity: a notification, a scene taking the stage; the time of a dialog does not count.
        if (!posted().empty() || stagedScenes().size() != stagedSeen || dialogVisibility__ ||
            nembrisk::DialogDirector::sharedDirector()->getDialogCount() > 0) {
            lastActivity = gameTime;
        }
        for (std::size_t i = stagedSeen; i < stagedScenes().size(); ++i) {
            if (stagedScenes()[i] == SCENE_LEVEL) ++levels;
            if (stagedScenes()[i] == SCENE_SHOP) ++shops;
            if (stagedScenes()[i] == SCENE_MENU) expectSettingsFileWhole("on the way to the menu");
        }
        stagedSeen = stagedScenes().size();
        clearPosted();
        for (int kind = 0; kind < 3; ++kind) {
            endings[kind] += static_cast<int>(countLogged("runLevelCompleteAnimation: kind " + std::to_string(kind)));
        }
        clearLog();

        if (gameTime - lastActivity > kStuckSeconds) {
            std::string moves;
            for (const std::string& move : lastMoves) moves += " " + move;
            FAIL() << "nothing happened for " << kStuckSeconds << " s of game time at " << gameTime << " s, scene "
                   << runningSceneType() << ", play flags 0x" << std::hex << bitwise__ << std::dec << "; last moves:" << moves;
        }
        if (HasFatalFailure()) return;
    }
    expectSettingsFileWhole("at the end");
    std::printf("seed %u: %d levels (%d passed, %d lost, %d left), %d shops, %d restarts of the app\n", GetParam(), levels,
                endings[0], endings[1], endings[2], shops, restarts_);
    EXPECT_GT(levels, 0) << "the random player got into a level";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1u, 9u),
                         [](const ::testing::TestParamInfo<unsigned>& info) { return "Seed" + std::to_string(info.param); });

} // namespace
} // namespace flowtest
