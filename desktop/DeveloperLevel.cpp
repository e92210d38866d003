/*
 * Starts a named level directly: the sheets are loaded and the game reset before the scene is
 * built, and a null scene leaves the running one in place.
 */
#include "desktop/DeveloperLevel.h"

#include "Classes/app/SplashScenes.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

bool startDeveloperLevel(const std::string& name, float money)
{
    GameSplashScene::loadSpriteSheets();
    Level::sharedLevel()->resetGame();
    Level::sharedLevel()->changeMoney(money);
    engine::Scene* scene = LevelScene::scene(name.c_str());
    if (!scene) return false;
    engine::Director::getInstance().replaceScene(scene);
    return true;
}

} // namespace desktop
