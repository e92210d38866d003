// Opening scene files by name, with the game's own classes registered.
#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/app/SplashScenes.h"
#include "GameFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"

namespace {

using nembrisk::SceneFileUtils;

class SceneFilesTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        // The test's own folder goes behind the shipped ones, so a shipped file of the same name
        // is found first and the real scenes are the ones opened.
        paths.push_back(std::string(QZ_TEST_DATA_DIR) + "/game");
        engine::FileUtils::getInstance().setSearchPaths(paths);
        GameApplication().registerLoaders();
    }
};

TEST_F(SceneFilesTest, OpenSceneWrapsTheFilesRootInANewScene)
{
    engine::Scene* scene = SceneFileUtils::sharedUtils()->openScene("GameSplashScene");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    // A plain node would also count as one child, so the cast is what proves that the registered
    // loader was used for the root.
    auto* layer = dynamic_cast<GameSplashScene*>(scene->getChildren().front());
    ASSERT_NE(layer, nullptr) << "the registered loader builds the game's class";
    EXPECT_NE(layer->getChildByTag(GameSplashScene::kPictureTag), nullptr);
}

TEST_F(SceneFilesTest, OpenNodeGivesTheRootItself)
{
    // The cast would fail on a wrapping scene, so it shows that openNode adds nothing around the
    // root.
    EXPECT_NE(dynamic_cast<CompanySplashScene*>(SceneFileUtils::sharedUtils()->openNode("CompanySplashScene")), nullptr);
}

TEST_F(SceneFilesTest, AClassWithoutALoaderOrAMissingFileGivesNothing)
{
    // Both failures give null but log different names: the class that has no loader in the first
    // case, the file that was not found in the second.
    EXPECT_EQ(SceneFileUtils::sharedUtils()->openNode("UnregisteredDialog"), nullptr);
    EXPECT_TRUE(logged("PopupDialog"));
    EXPECT_EQ(SceneFileUtils::sharedUtils()->openScene("NoSuchScene"), nullptr);
    EXPECT_TRUE(logged("NoSuchScene"));
}

} // namespace
