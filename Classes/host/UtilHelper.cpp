/*
 * Keeps one helper object, made on first use, that swaps the running scene for one picked by a
 * boxed integer. After the tear-down a new request makes a fresh helper.
 */
#include "Classes/host/UtilHelper.h"

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {
UtilHelper* sharedUtilHelper = nullptr;
} // namespace

UtilHelper* UtilHelper::sharedHelper()
{
    if (!sharedUtilHelper) sharedUtilHelper = new UtilHelper();
    return sharedUtilHelper;
}

void UtilHelper::destroySharedHelper()
{
    if (!sharedUtilHelper) return;
    sharedUtilHelper->release();
    sharedUtilHelper = nullptr;
}

void UtilHelper::replaceScene(engine::Ref* boxedSceneType)
{
    // A null argument or one that is not a boxed integer gives a null type, so it takes the same
    // exit as a type that yields no scene, and is logged as -1.
    const auto* type = dynamic_cast<engine::Integer*>(boxedSceneType);
    engine::Scene* scene = type ? ProjectUtils::createScene(type->getValue()) : nullptr;
    if (!scene) {
        // The running scene stays: a blank screen would strand the player.
        engine::log("UtilHelper: no scene to replace the running one with (scene type %d)", type ? type->getValue() : -1);
        return;
    }
    engine::Director::getInstance().replaceScene(engine::TransitionFade::create(config::kSceneFadeSeconds, scene));
}
