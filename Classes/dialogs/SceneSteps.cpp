/*
 * The steps here keep no state of their own: what they change lives in the scene passed in, in the
 * dialog director and in the notification centre. takeStage and leaveStage form a pair around a
 * scene's life, the first registering it with the director and the second undoing that before the
 * pointer goes stale.
 */
#include "Classes/dialogs/SceneSteps.h"

#include "Classes/dialogs/DialogSteps.h"
#include "Classes/state/PlayState.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/TextureCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "foundation/DialogDirector.h"
#include "foundation/SceneFileUtils.h"

namespace scenesteps {

engine::Scene* openFullScreenScene(const char* file, int type)
{
    engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene(file);
    if (scene) scene->setTag(type);
    return scene;
}

void takeStage(engine::Layer* scene)
{
    scene->setTouchMode(engine::TouchMode::AllAtOnce);
    scene->setTouchEnabled(true);
    scene->setKeypadEnabled(true);
    nembrisk::DialogDirector::sharedDirector()->setParentScene(scene);
}

void leaveStage(engine::Layer* scene)
{
    engine::NotificationCenter::getInstance().removeAllObservers(scene);
    // The application may have destroyed the dialog director before the last scene goes.
    nembrisk::DialogDirector::forgetDestroyedParentScene(scene);
}

void showImageFile(engine::Sprite* sprite, const char* file)
{
    if (!sprite) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(file)) {
        sprite->setDisplayFrame(engine::SpriteFrame::create(texture));
    }
}

bool answeredBeforeExitQuestion(bool leaving)
{
    // The dialog is looked at before `leaving`, so an open one still closes on the way out.
    if (dialogVisibility__) {
        dialogsteps::closeTopDialog();
        return true;
    }
    return leaving;
}

} // namespace scenesteps
