// Start-up, background and foreground, as the host drives them.
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "GameFixture.h"
#include "engine/audio/NullAudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/StringResource.h"

namespace {

class StartupTest : public gametest::GameTest {
protected:
    // The base fixture is set up first; the recording player is then borrowed from it, so no test
    // here deletes it.
    void SetUp() override
    {
        GameTest::SetUp();
        audio = &recordedAudio();
    }
    // Position of the first log line containing `text`, or -1.
    long logIndex(const std::string& text) const
    {
        // Matches a part of a line and stops at the first hit, so a text logged twice reports its
        // earlier place.
        for (std::size_t i = 0; i < logLines().size(); ++i) {
            if (logLines()[i].find(text) != std::string::npos) return static_cast<long>(i);
        }
        return -1;
    }
    // Keeps the order of the calls, so a test can compare a whole sequence and notice an extra
    // call as well as a missing one.
    std::vector<std::string> audioCallNames() const
    {
        std::vector<std::string> names;
        for (const engine::AudioCall& call : audio->calls()) names.push_back(call.name);
        return names;
    }
    engine::NullAudioPlayer* audio = nullptr;
};

TEST_F(StartupTest, ConfiguresTheEngineAndTheServicesInOrder)
{
    // A marker path set before the launch: if start-up added to the list instead of replacing it,
    // the marker would still be there in the comparison below.
    engine::FileUtils::getInstance().setSearchPaths({"engine-default"});
    launchGame(1136, 640);

    const std::vector<std::string> steps = {
        "File = GameApplication.cpp Func = applicationDidFinishLaunching: start-up",
        "ScreenSize is: 1136.000000 640.000000",
        "Resource ipadhd",
        "StringResource start initializing...",
        "Language count = 5",
        "Initialized Successful",
    };
    // A missing line has index -1, which is never greater than the previous index. The one
    // assertion in the loop therefore catches both an absent step and one logged too early.
    long previous = -1;
    for (const std::string& line : steps) {
        const long index = logIndex(line);
        ASSERT_GT(index, previous) << line;
        previous = index;
    }

    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{"spine", "sound", "ccb", "font", "particles", "resources-ipadhd"}))
        << "the list replaces the engine's paths";
    EXPECT_EQ(director.getContentScaleFactor(), 4.0f);
    EXPECT_EQ(director.getDesignResolutionSize().width, 480.0f);
    EXPECT_EQ(director.getDesignResolutionSize().height, 320.0f);
    EXPECT_EQ(director.getResolutionPolicy(), engine::ResolutionPolicy::FixedHeight);
    // The height is fixed at 320 and the width follows the window: 1136 * 320 / 640 = 568.
    EXPECT_NEAR(director.getWinSize().width, 568.0f, 0.01f);
    EXPECT_EQ(director.getWinSize().height, 320.0f);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);

    // The string table is ready before the sound layer preloads its ten effects.
    EXPECT_EQ(audio->countCalls("preloadEffect"), 10u);
    // The first call of the whole audio log is the first preload, so nothing else has reached the
    // player before it.
    EXPECT_EQ(audio->calls().front().file, "cut-scene.mp3");
    EXPECT_EQ(nembrisk::StringResource::sharedInstance()->getDefaultLanguageCode(), "english");

    step();
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getTag(), SCENE_COMPANY_SPLASH);
}

TEST_F(StartupTest, TheStoredLanguageChoosesTheStringTable)
{
    // The language is stored before the launch because start-up picks the default string table
    // from it.
    QVPersistence::sharedInstance()->setLanguageCode("thai");
    launchGame();
    EXPECT_EQ(nembrisk::StringResource::sharedInstance()->getString("day")->getString(), "กลางวัน");
}

TEST_F(StartupTest, TheContentScaleIsFourOnEveryScreen)
{
    // A 4:3 window changes the width alone: 1024 * 320 / 768 = 426.67 units, with the same content
    // scale as the wide one.
    launchGame(1024, 768);
    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getContentScaleFactor(), 4.0f);
    EXPECT_NEAR(director.getWinSize().width, 426.67f, 0.01f);
}

TEST_F(StartupTest, ASecondSurfaceCreatesNothingNew)
{
    launchGame();
    // The application and the running scene are kept as pointers, to show by identity that the
    // second surface leaves both in place.
    engine::Application* first = engine::Application::getInstance();
    ASSERT_NE(first, nullptr);
    step();
    engine::Scene* running = engine::Director::getInstance().getRunningScene();

    // A surface made while the application exists counts as a return to the foreground: start-up
    // is still logged once, and the foreground notice is posted once.
    engine::onSurfaceCreated(1136, 640);
    step();
    EXPECT_EQ(engine::Application::getInstance(), first);
    EXPECT_EQ(countLogged("applicationDidFinishLaunching"), 1u);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), running);
    EXPECT_EQ(countPosted("engine-come-to-foreground"), 1u);
}

TEST_F(StartupTest, ComingBackAfterThirtySecondsReportsThemAndResumesSound)
{
    launchGame();
    step();
    audio->playBackgroundMusic("menu-bg.mp3", true);
    // The music is switched off in the settings and paused in the player, yet returning has to
    // resume it. The order matters: the log is cleared last, so it holds nothing but the calls
    // made by the two application events.
    QVPersistence::sharedInstance()->setMusicEnabled(false);
    audio->pauseBackgroundMusic();  // the player paused the music from the options
    audio->clearCalls();
    auto* app = engine::Application::getInstance();

    app->applicationDidEnterBackground();
    // Read after the application has gone to the background. Half a minute and five steps later
    // the count must be the same.
    const uint64_t frames = engine::Director::getInstance().getTotalFrames();
    advanceClock(30);
    step(5);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), frames) << "no frames while in the background";

    app->applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    EXPECT_EQ(audioCallNames(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects",
                                                           "resumeBackgroundMusic", "resumeAllEffects"}));
    EXPECT_EQ(audio->getMusicState(), engine::MusicState::Playing) << "the music switch is not consulted";
    ASSERT_EQ(countPosted("app-goto-foreground"), 1u);
    // The notice carries the time away as a Double object; the cast gives null if the payload is
    // missing or of another type.
    auto* away = dynamic_cast<engine::Double*>(lastPostedObject("app-goto-foreground"));
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->getValue(), 30.0);
}

// Time away is the difference of two whole-second clock readings, not a rounded duration. Counted
// from a whole second at launch, the first absence runs from 0.5 to 1.4 and gives 1 - 0 = 1. The
// second runs from 2.0 to 2.9 and gives 2 - 2 = 0, though both last 0.9 s.
TEST_F(StartupTest, TimeAwayCountsWholeSeconds)
{
    launchGame();
    auto* app = engine::Application::getInstance();
    // 0.9 s that cross a second boundary, then 0.9 s that do not.
    advanceClock(0.5);
    app->applicationDidEnterBackground();
    advanceClock(0.9);
    app->applicationWillEnterForeground();
    advanceClock(0.6);
    app->applicationDidEnterBackground();
    advanceClock(0.9);
    app->applicationWillEnterForeground();

    std::vector<double> reported;
    for (const Posted& post : posted()) {
        // The name is compared first, since it decides what type the payload has; the static cast
        // relies on that.
        if (post.name == "app-goto-foreground") reported.push_back(static_cast<engine::Double*>(post.object.get())->getValue());
    }
    EXPECT_EQ(reported, (std::vector<double>{1.0, 0.0}));
}

TEST_F(StartupTest, TheApplicationTakesTheSharedStateWithIt)
{
    launchGame();
    // Money is changed first so that a level state surviving the tear-down would be seen; a fresh
    // one starts at 0.
    Level::sharedLevel()->changeMoney(500);
    engine::destroyApplication();
    EXPECT_EQ(Level::sharedLevel()->getMoney(), 0.0f) << "a fresh level state after tear-down";
    // The key is one that a loaded table answers, so the empty string shows that the table itself
    // is gone.
    EXPECT_EQ(nembrisk::StringResource::sharedInstance()->getString("about")->getString(), "") << "a fresh string table";
}

} // namespace

namespace {

TEST_F(StartupTest, GoingToTheBackgroundSavesAChangeThatAnEarlierSaveCouldNotWrite)
{
    launchGame();
    step();
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    const std::filesystem::path file = store.filePath();
    std::filesystem::remove(file);
    // A directory with an entry inside now stands at the settings file's path, so the file cannot
    // be written or put in its place.
    std::filesystem::create_directories(file / "in-the-way");
    QVPersistence::sharedInstance()->setHighScore(4321);  // this save fails
    // The way is free again, but no setting is changed after this. What reaches the file below has
    // to come from the save made on going to the background.
    std::filesystem::remove_all(file);

    engine::Application::getInstance()->applicationDidEnterBackground();
    // Reading the file again replaces the values in memory; without it the score would be found
    // there even if it had never been written.
    store.reload();  // what a process started after this one would read
    EXPECT_EQ(QVPersistence::sharedInstance()->getHighScore(), 4321) << "the player's high score reached the file";
    engine::Application::getInstance()->applicationWillEnterForeground();
}

} // namespace
