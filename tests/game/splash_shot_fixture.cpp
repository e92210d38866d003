/*
 * Builds the stage that dialogs are pictured on and takes it down again. openSplash() goes from
 * search paths and loaders through the caller's hook and the text module to the renderer, and then
 * runs the splash scene, whose first child becomes the dialogs' parent. A failed step returns
 * null, with what was set up so far left for TearDown().
 */
#include "splash_shot_fixture.h"

#include <string>
#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/app/SplashScenes.h"
#include "Classes/core/GameConfig.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "foundation/DialogDirector.h"

namespace gametest {

SplashShotTest::SplashShotTest() = default;
// Defined here, where SdlRenderer is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
SplashShotTest::~SplashShotTest() = default;

void SplashShotTest::TearDown()
{
    nembrisk::DialogDirector::destroySharedDirector();
    GameTest::TearDown();
    target.reset();
}

engine::Layer* SplashShotTest::openSplash(const std::function<void()>& beforeText)
{
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    engine::FileUtils::getInstance().setSearchPaths(paths);
    GameApplication().registerLoaders();
    if (beforeText) beforeText();
    engine::text::install();
    engine::Director& stage = engine::Director::getInstance();
    stage.setFrameSize({1024, 768});
    target = engine::SdlRenderer::createOffscreen(1024, 768);
    if (!target) return nullptr;
    stage.setRenderer(target.get());

    engine::Scene* splash = runScene(GameSplashScene::scene());
    if (!splash) return nullptr;
    auto* layer = dynamic_cast<engine::Layer*>(splash->getChildren().front());
    if (!layer) return nullptr;
    nembrisk::DialogDirector::sharedDirector()->setParentScene(layer);
    return layer;
}

} // namespace gametest
