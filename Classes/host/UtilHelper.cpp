/*
 * Carries out a scene change by type: it checks that the frame is still free, builds the scene and
 * hands it to the director inside a fade. One instance, made on first use, serves both the direct
 * call and the delayed call-back from ProjectUtils.
 */
#include "Classes/host/UtilHelper.h"

#include <cstdio>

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
    // Cleared so that a later sharedHelper call makes a new helper instead of returning the
    // released one.
    sharedUtilHelper = nullptr;
}

void UtilHelper::replaceScene(engine::Ref* boxedSceneType)
{
    const auto* type = dynamic_cast<engine::Integer*>(boxedSceneType);
    // A null or differently typed box becomes -1, for which createScene returns null, so the
    // running scene stays.
    replaceSceneWithType(type ? type->getValue() : -1);
}

bool UtilHelper::replaceSceneWithType(int type)
{
    char what[48];
    std::snprintf(what, sizeof what, "the scene of type %d", type);
    if (!ProjectUtils::maySceneChange(what)) return false;
    engine::Scene* scene = ProjectUtils::createScene(type);
    if (!scene) {
        // The running scene stays: a blank screen would strand the player.
        engine::log("UtilHelper: no scene to replace the running one with (scene type %d)", type);
        return false;
    }
    return engine::Director::getInstance().replaceScene(engine::TransitionFade::create(config::kSceneFadeSeconds, scene));
}
