/*
 * Puts a level on the stage, moves it on frame by frame and reads back what it showed and posted.
 * A test writes its layouts first and then starts the level, because the scene is built from the
 * files found at that moment. Starting into play is the plain start followed by the whole intro.
 * The functions that measure seconds run frames themselves; those that count or read look at what
 * has already happened. State shared between tests is put back on the way out, after the level has
 * left the stage.
 */
#include "level_fixture.h"

#include <filesystem>
#include <fstream>

#include "Classes/app/SplashScenes.h"
#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"

namespace leveltest {

void LevelTest::SetUp()
{
    GameTest::SetUp();
    launchGame();
    // The test's folder goes first, so its layout wins over a shipped one of the same name. The
    // game's own paths must follow, or the shipped art would not be found.
    std::vector<std::string> paths{dataDir()};
    paths.insert(paths.end(), config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    engine::FileUtils::getInstance().setSearchPaths(paths);
    GameSplashScene::loadSpriteSheets();
    // Most stories are not the player's first level (that one opens the instruction dialog).
    QVPersistence::sharedInstance()->setRunLevelFirstTime(false);
}

void LevelTest::TearDown()
{
    DebugOptionScene::setShowDebugDraw(false);
    DebugOptionScene::setShowAutoTestBtn(false);
    LevelScene::sLevel.reset();
    // The level leaves the stage while the game's shared state still exists, as on the desktop.
    engine::Director::getInstance().reset();
    // These globals outlive the director, and a flag left set would reach the next test.
    bitwise__ = 0;
    dialogVisibility__ = false;
    GameTest::TearDown();
}

void LevelPictureTest::TearDown()
{
    ProjectUtils::setSceneFactory(SCENE_SHOP, nullptr);
    ProjectUtils::setSceneFactory(SCENE_MENU, nullptr);
    engine::Director::getInstance().reset();
    LevelTest::TearDown();
    engine::text::uninstall();
    camera_.close();
}

bool LevelPictureTest::openWindow(enginetest::WindowSize size)
{
    // TearDown uninstalls the module even when the camera does not open, since the test framework
    // runs it after a failed SetUp too.
    engine::text::install();
    return camera_.open(size, std::filesystem::path(QZ_SCREENSHOT_DIR) / "level", "level screenshot");
}

void LevelTest::writeLayout(const std::string& name, const std::string& objects)
{
    std::filesystem::create_directories(dataDir() + "/ccb");
    // The list goes in as it stands, its nodes separated by commas; an empty string gives a layout
    // without objects.
    std::ofstream(dataDir() + "/ccb/Level" + name + ".scene")
        << R"({"version": 1, "root": {"class": "Node", "children": [)" << objects << "]}}";
}

LevelScene* LevelTest::startLevel(const std::string& name)
{
    Level::sharedLevel()->resetGame();
    engine::Scene* scene = LevelScene::scene(name.c_str());
    if (!scene) return nullptr;
    engine::Director::getInstance().replaceScene(scene);
    step();
    return LevelScene::sharedScene();
}

// Runs 5.5 s in one go, then single frames until the flag drops, so play starts on the same frame
// however the steps add up. The instruction dialog would hold the intro; SetUp keeps it away.
LevelScene* LevelTest::startPlaying(const std::string& name)
{
    LevelScene* scene = startLevel(name);
    runFor(kIntroSeconds - 0.5);
    while (bitwise__ & PLAY_INTRO_RUNNING) step();
    step();
    return scene;
}

LevelScene* LevelTest::level() const
{
    return LevelScene::sharedScene();
}

std::string LevelTest::timeShown() const
{
    engine::Label* label = level() ? level()->getTimeLabel() : nullptr;
    return label ? label->getString() : "(no time label)";
}

std::size_t LevelTest::countPostedWith(const std::string& name, int value) const
{
    std::size_t count = 0;
    for (const Posted& post : posted()) {
        auto* integer = dynamic_cast<engine::Integer*>(post.object.get());
        if (post.name == name && integer && integer->getValue() == value) ++count;
    }
    return count;
}

int LevelTest::lastPostedInteger(const std::string& name) const
{
    auto* integer = dynamic_cast<engine::Integer*>(lastPostedObject(name));
    // -1 stands both for no post and for an object that is not an integer.
    return integer ? integer->getValue() : -1;
}

double LevelTest::secondsUntilPosted(const std::string& name, double limit)
{
    // Earlier posts are counted first, so only a new one ends the wait.
    const std::size_t before = countPosted(name);
    const double start = now();
    while (now() - start < limit) {
        step();
        if (countPosted(name) > before) return now() - start;
    }
    return -1;
}

double LevelTest::secondsUntilScene(int sceneType, double limit)
{
    const double start = now();
    while (now() - start < limit) {
        // A frame runs before the first look, so the answer is never 0, even if that scene is
        // already up.
        step();
        engine::Scene* running = engine::Director::getInstance().getRunningScene();
        if (running && running->getTag() == sceneType) return now() - start;
    }
    return -1;
}

std::string object(const std::string& kind, float x, float y, const std::string& extra)
{
    // Numbers are written with six decimals: x = 40 becomes 40.000000. The extras follow as raw
    // JSON members.
    std::string node = R"({"class": ")" + kind + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]";
    if (!extra.empty()) node += ", " + extra;
    return node + "}";
}

} // namespace leveltest
