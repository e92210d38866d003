#include "Classes/app/SplashScenes.h"

#include "Classes/core/ScreenFit.h"
#include "Classes/core/GameTypes.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"

namespace {

constexpr float kSplashSeconds = 3.0f;
constexpr const char* kSpriteSheets[] = {"general-sheet.plist", "level-sheet.plist", "explosion-sheet.plist", "scenery-sheet.plist",
                                          "menu-sheet.plist", "shop-sheet.plist"};

engine::Scene* openTaggedScene(const char* file, SCENE_TYPE type)
{
    engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene(file);
    if (scene) scene->setTag(type);
    return scene;
}

} // namespace

engine::Scene* CompanySplashScene::scene()
{
    return openTaggedScene("CompanySplashScene", SCENE_COMPANY_SPLASH);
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
    return openTaggedScene("GameSplashScene", SCENE_GAME_SPLASH);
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
