// Every scene file the game ships builds with the game's own classes, names only sprite frames
// that its sheets hold and only files that exist.
#include <string>
#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/app/SplashScenes.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneValidator.h"
#include "support/EngineFixture.h"

namespace {

class ShippedScenesTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }

    // "Name=Kind" for each class the game registers, its kind told by its loader's base.
    static std::vector<std::string> gameClasses()
    {
        GameApplication application;
        application.registerLoaders();
        std::vector<std::string> classes;
        engine::RefPtr<engine::NodeLoaderLibrary> base = engine::NodeLoaderLibrary::createWithBaseKinds();
        for (const auto& [name, loader] : engine::NodeLoaderLibrary::sharedLibrary()->getLoaders()) {
            if (base->getNodeLoader(name)) continue;
            const char* kind = "Node";
            if (dynamic_cast<engine::LayerLoader*>(loader.get())) kind = "Layer";
            else if (dynamic_cast<engine::SpriteLoader*>(loader.get())) kind = "Sprite";
            classes.push_back(name + "=" + kind);
        }
        // The maker's popup registers its own loader when it opens; the game does not.
        classes.push_back("PopupDialog=Layer");
        return classes;
    }
};

TEST_F(ShippedScenesTest, EverySceneFileValidatesAgainstTheGameAndItsAssets)
{
    engine::SceneValidationOptions options;
    options.classes = gameClasses();
    ASSERT_FALSE(options.classes.empty());
    for (const char* sheet : {"general-sheet.plist", "level-sheet.plist", "explosion-sheet.plist", "scenery-sheet.plist",
                              "menu-sheet.plist", "shop-sheet.plist"}) {
        const std::string path = engine::FileUtils::getInstance().fullPathForFilename(sheet);
        ASSERT_FALSE(path.empty()) << sheet;
        options.frameSheets.push_back(path);
    }
    options.checkFiles = true;

    const engine::SceneValidationReport report = engine::validateSceneFolder(QZ_RESOURCE_DIR, options);
    EXPECT_GE(report.filesChecked, 2u);
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

} // namespace
