// From launch through the two splash screens, headless, as a player would see it.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/app/SplashScenes.h"
#include "GameFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {

// Drives the game headless from launch through both splash screens and on to the menu, moving time
// by frames and reading the running scene's tag. RecordingPlatform stands in for the host and
// writes banner requests into a vector the fixture owns, so it has to be installed before
// launchGame. The broken-file cases build on the same fixture: they point the resource root at a
// shadow tree and swap the menu factory before launch, then put both back in TearDown, since both
// are process-wide state.
class RecordingPlatform : public HostPlatform {
public:
    explicit RecordingPlatform(std::vector<std::pair<int, bool>>* banners) : banners_(banners) {}
    void locateBannerAds(int placement, bool show) override { banners_->emplace_back(placement, show); }

private:
    std::vector<std::pair<int, bool>>* banners_;
};

class SplashTest : public gametest::GameTest {
protected:
    engine::Scene* running() { return engine::Director::getInstance().getRunningScene(); }
    // The layer the running scene's file built.
    template <class T>
    T* runningLayer()
    {
        engine::Scene* scene = running();
        // A scene with no children gives null here rather than calling front() on an empty list.
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        // Null as well when the first child is of another class, so a non-null result proves both
        // that a layer exists and what type it is.
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    std::vector<std::pair<int, bool>> banners;
};

TEST_F(SplashTest, TheMakersSplashThenTheGamesEachForThreeSeconds)
{
    // Installed before launch so that a banner request made during start-up is recorded too.
    HostPlatform::setCurrent(std::make_unique<RecordingPlatform>(&banners));
    launchGame(1136, 640);
    step();
    ASSERT_EQ(running()->getTag(), SCENE_COMPANY_SPLASH);
    auto* maker = runningLayer<CompanySplashScene>();
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->getChildByTag(CompanySplashScene::kPictureTag), nullptr);
    // The window is 1136 x 640 and the design height 320, so the visible width is 1136 * 320 / 640
    // = 568; against the 480-wide picture that is a factor of about 1.183.
    EXPECT_NEAR(maker->getChildByTag(CompanySplashScene::kPictureTag)->getScaleX(), 568.0f / 480.0f, 1e-4f)
        << "stretched from the 480-wide design to the window";
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().spriteFrameByName("english-btn-0.png"), nullptr)
        << "the sheets wait for the game splash";

    // Stops just short of the 3 s mark. The next 0.1 s crosses it, and 0.7 s more lets the fade
    // finish, after which the running scene is the game splash and no longer the transition.
    runFor(2.95);
    EXPECT_EQ(running()->getTag(), SCENE_COMPANY_SPLASH);
    runFor(0.1);
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(running()), nullptr) << "fading at 3 s";
    runFor(0.7);
    ASSERT_EQ(running()->getTag(), SCENE_GAME_SPLASH);
    auto* game = runningLayer<GameSplashScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(game->getChildByTag(GameSplashScene::kPictureTag)->getScaleX(), 568.0f / 480.0f, 1e-4f);
    // Compares the whole list, so a second request, or one that shows a banner, fails as well.
    EXPECT_EQ(banners, (std::vector<std::pair<int, bool>>{{0, false}})) << "no banner on the splash";

    // The sheets are there for every scene from now on.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"english-btn-0.png", "thai-btn-1.png", "dynamite.png", "tnt-explosion-8.png"}) {
        EXPECT_NE(frames.spriteFrameByName(frame), nullptr) << frame;
    }
}

namespace fs = std::filesystem;

// An empty scene in place of the real menu, so the tests end at the hand-over without building the
// menu's own content.
engine::Scene* menuStandIn() { return engine::Scene::create(); }

// A resource root that links to the real tree except for the scene files in `replaced`: each is
// written with its text, or left out when it has none.
std::string shadowResources(const std::string& folder, const std::map<std::string, std::optional<std::string>>& replaced)
{
    const fs::path real(QZ_RESOURCE_DIR);
    const fs::path root = fs::path(folder) / "resources";
    // ccb is a real directory, not a link, because single files in it are replaced or left out;
    // writing through a linked directory would change the real tree.
    fs::create_directories(root / "ccb");
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        // Creating a link throws if the name already exists, so the folder must not hold an
        // earlier shadow tree.
        if (entry.path().filename() != "ccb") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "ccb")) {
        // A replaced name gets no link. With one, the write below would follow it and overwrite
        // the real scene file.
        if (!replaced.count(entry.path().filename().string())) fs::create_symlink(entry.path(), root / "ccb" / entry.path().filename());
    }
    for (const auto& [name, text] : replaced) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is returned. A nullopt writes nothing, which makes the file missing.
        if (text) std::ofstream(root / "ccb" / name) << *text;
    }
    return root.string();
}

// One way a scene file can fail. The first field becomes the test's name, so it must be unique and
// made of letters, digits or underscores; a text of nullopt means the file is absent; the last
// field is the part of a log line that must appear.
struct BrokenSplash {
    const char* what;
    const char* file;
    std::optional<std::string> text;
    const char* logLine;
};

// Covers absent files, unusable JSON and a valid file of the wrong class. The number 1e400 is
// correct JSON syntax but lies beyond the largest double, about 1.8e308, and it is logged
// differently from the truncated text.
const BrokenSplash kBrokenSplashes[] = {
    {"MakerSplashMissing", "CompanySplashScene.scene", std::nullopt, "CompanySplashScene: the scene file did not load"},
    {"MakerSplashWithANumberBeyondADouble", "CompanySplashScene.scene",
     R"({"version": 1e400, "root": {"class": "CompanySplashScene"}})", "scene file CompanySplashScene.scene: not readable JSON"},
    {"MakerSplashOfAnotherClass", "CompanySplashScene.scene", R"({"version": 1, "root": {"class": "Layer"}})",
     "CompanySplashScene: the scene file builds no splash"},
    {"GameSplashMissing", "GameSplashScene.scene", std::nullopt, "GameSplashScene: the scene file did not load"},
    {"GameSplashTruncated", "GameSplashScene.scene", R"({"version": 1, "root": {"cla)", "scene file GameSplashScene.scene: not valid JSON"},
};

class BrokenSplashTest : public SplashTest, public ::testing::WithParamInterface<BrokenSplash> {
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves only the test body, and TearDown still runs, so later tests get
        // the real menu factory and resource root back either way.
        ProjectUtils::setSceneFactory(SCENE_MENU, savedMenu_);
        SplashTest::TearDown();
        engine::FileUtils::getInstance().setResourceRoot(QZ_RESOURCE_DIR);
    }
    ProjectUtils::SceneFactory savedMenu_ = nullptr;
};

TEST_P(BrokenSplashTest, ASplashWhoseFileIsMissingOrBrokenStillLeadsOnToTheNextScene)
{
    const BrokenSplash& c = GetParam();
    engine::FileUtils::getInstance().setResourceRoot(shadowResources(dataDir(), {{c.file, c.text}}));
    // The call returns the factory it replaces, which is kept for TearDown. Like the resource
    // root, it is set before launch so that the whole run sees it.
    savedMenu_ = ProjectUtils::setSceneFactory(SCENE_MENU, &menuStandIn);
    launchGame(1136, 640);
    step();
    ASSERT_NE(running(), nullptr) << "there is always a stage";
    EXPECT_EQ(running()->getTag(), SCENE_COMPANY_SPLASH);

    // Covers the 3 s wait and the fade that follows, so the tag read next is the new scene's and
    // not the transition's.
    runFor(3.8);
    ASSERT_EQ(running()->getTag(), SCENE_GAME_SPLASH) << "the maker splash hands over after 3 s, whatever its file";
    EXPECT_NE(runningLayer<GameSplashScene>(), nullptr);
    EXPECT_NE(engine::SpriteFrameCache::getInstance().spriteFrameByName("english-btn-0.png"), nullptr)
        << "the game splash loads the sheets even without its file";

    runFor(3.8);
    EXPECT_EQ(running()->getTag(), SCENE_MENU) << "the game splash hands over to the menu after 3 s, whatever its file";
    // Checked last because a game splash file is not loaded until the maker splash has handed
    // over.
    EXPECT_TRUE(logged(c.logLine)) << "the log says which file failed";
}

// Names each case by its first field, so a failure report shows the kind of broken file instead of
// an index.
INSTANTIATE_TEST_SUITE_P(EachSplash, BrokenSplashTest, ::testing::ValuesIn(kBrokenSplashes),
                         [](const ::testing::TestParamInfo<BrokenSplash>& info) { return std::string(info.param.what); });

} // namespace
