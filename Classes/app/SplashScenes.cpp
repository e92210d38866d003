#include "Classes/app/SplashScenes.h"

#include "Classes/core/GameTypes.h"
#include "Classes/core/ScreenFit.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AssetProblems.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"

namespace {

constexpr float kSplashSeconds = 3.0f;
constexpr const char* kSpriteSheets[] = {"general-sheet.plist", "level-sheet.plist", "explosion-sheet.plist", "scenery-sheet.plist"};

// The splash's scene from its file. When the file is missing or broken (the reader has logged
// why), or builds some other class, a blank splash of the right class stands in: its timer still
// moves the game on, and the game splash still loads the sheets.
template <class Splash>
engine::Scene* openTaggedScene(const char* file, SCENE_TYPE type)
{
    engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene(file);
    const bool built = scene && scene->getChildrenCount() == 1 && dynamic_cast<Splash*>(scene->getChildren().front());
    if (!built) {
        engine::logAssetProblem("%s: %s; a blank splash stands in", file, scene ? "the scene file builds no splash" : "the scene file did not load");
        scene = engine::Scene::create();
        if (!scene) return nullptr;
        scene->addChild(Splash::create());
    }
    scene->setTag(type);
    return scene;
}

} // namespace

engine::Scene* CompanySplashScene::scene()
{
    return openTaggedScene<CompanySplashScene>("CompanySplashScene", SCENE_COMPANY_SPLASH);
}

void CompanySplashScene::onEnter()
{
    engine::Layer::onEnter();
    scheduleOnce("nextScene", [this](float dt) { nextScene(dt); }, kSplashSeconds);
    stretchToWindowWidth(this, kPictureTag);
}

void CompanySplashScene::nextScene(float)
{
    ProjectUtils::attachAdsThenReplaceScene(SCENE_GAME_SPLASH);
}

engine::Scene* GameSplashScene::scene()
{
    return openTaggedScene<GameSplashScene>("GameSplashScene", SCENE_GAME_SPLASH);
}

void GameSplashScene::loadSpriteSheets()
{
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSpriteSheets) cache.addSpriteFramesWithFile(sheet);
}

void GameSplashScene::onEnter()
{
    engine::Layer::onEnter();
    scheduleOnce("nextScene", [this](float dt) { nextScene(dt); }, kSplashSeconds);
    stretchToWindowWidth(this, kPictureTag);
    loadSpriteSheets();
    ProjectUtils::locateBannerAds(0, false);
}

void GameSplashScene::nextScene(float)
{
    ProjectUtils::attachAdsThenReplaceScene(SCENE_MENU);
}
