#include "desktop/DeveloperLevel.h"

#include "Classes/app/SplashScenes.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"

namespace desktop {

bool startDeveloperLevel(const std::string& name, float money)
{
    // As the menu's level box: at once, without a transition.
    return ProjectUtils::replaceSceneAtOnce("the developer's level", [&name, money] {
        GameSplashScene::loadSpriteSheets();
        Level::sharedLevel()->resetGame();
        Level::sharedLevel()->changeMoney(money);
        return LevelScene::scene(name.c_str());
    });
}

} // namespace desktop
