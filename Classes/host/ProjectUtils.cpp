/*
 * Routes the game between full-screen scenes through a table of factories indexed by scene type,
 * and holds small lookups for frame names and dialog slides. A change by type starts in
 * attachAdsThenReplaceScene and goes on in UtilHelper, which comes back to maySceneChange and
 * createScene before the director gets the new scene. The factory table and the banner flag are
 * static, so every caller shares them.
 */
#include "Classes/host/ProjectUtils.h"

#include <array>

#include "Classes/core/GameConfig.h"
#include "Classes/host/UtilHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "foundation/Trace.h"

bool ProjectUtils::alreadyAttachAds_ = false;

namespace {

// Each full-screen scene's factory, by scene type (3 is not used). The application fills the
// table at start-up (GameApplication::registerScenes), so routing needs none of the scenes.
std::array<ProjectUtils::SceneFactory, 6> sceneFactories = {};

// The types accepted are 0, 1, 2, 4 and 5. The test is made on the signed value, so the -1 that
// UtilHelper passes for an unusable box is refused before the cast to size_t could turn it into a
// huge index.
bool isSceneType(int type)
{
    return type >= 0 && type < static_cast<int>(sceneFactories.size()) && type != 3;
}

} // namespace

engine::Scene* ProjectUtils::createScene(int type)
{
    if (!isSceneType(type)) return nullptr;
    SceneFactory factory = sceneFactories[static_cast<std::size_t>(type)];
    if (!factory) {
        // Every scene type has its factory once the application is installed.
        engine::logAssetProblem("ProjectUtils: no scene is made for scene type %d", type);
        return nullptr;
    }
    engine::Scene* scene = factory();
    if (!scene) {
        engine::logAssetProblem("ProjectUtils: the scene of type %d could not be made", type);
        return nullptr;
    }
    // Tagged whatever the factory did, so the tag agrees with the table even for a factory that
    // sets none.
    scene->setTag(type);
    return scene;
}

// The returned factory can be passed back in to restore the slot. A null factory empties it, and
// createScene then logs and returns null for that type.
ProjectUtils::SceneFactory ProjectUtils::setSceneFactory(SCENE_TYPE type, SceneFactory factory)
{
    if (!isSceneType(type)) return nullptr;
    SceneFactory previous = sceneFactories[static_cast<std::size_t>(type)];
    sceneFactories[static_cast<std::size_t>(type)] = factory;
    return previous;
}

bool ProjectUtils::maySceneChange(const char* what)
{
    if (engine::Director::getInstance().canReplaceScene()) return true;
    engine::log("ProjectUtils: a scene change is already asked for in this frame; %s is refused", what);
    return false;
}

bool ProjectUtils::attachAdsThenReplaceScene(SCENE_TYPE type)
{
    // Read before the call because only a change from false to true during this very call earns
    // the delay. On later calls the flag is already true and the scene changes at once.
    const bool attachedBefore = alreadyAttachAds_;
    attachAdsView();
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* running = director.getRunningScene();
    if (!attachedBefore && alreadyAttachAds_ && running) {
        // The banner has just been attached: give the new view a second to settle.
        UtilHelper* helper = UtilHelper::sharedHelper();
        running->runAction(engine::Sequence::create({
            engine::DelayTime::create(config::kAdsSettleSeconds),
            engine::CallFuncO::create([helper](engine::Ref* boxedType) { helper->replaceScene(boxedType); },
                                      engine::Integer::create(type), helper),
        }));
        // The change is only scheduled at this point: the frame check and the building of the
        // scene happen in UtilHelper when the delay ends.
        return true;
    }
    return UtilHelper::sharedHelper()->replaceSceneWithType(type);
}

bool ProjectUtils::replaceSceneAtOnce(const char* what, const std::function<engine::Scene*()>& build)
{
    // Building a scene registers it with the shared services: not while another scene waits.
    if (!maySceneChange(what)) return false;
    engine::Scene* scene = build();
    // A null scene stops the expression here, so the director is not called with it.
    return scene && engine::Director::getInstance().replaceScene(scene);
}

const char* ProjectUtils::getLevelObjectFrameName(LEVEL_OBJECT kind)
{
    // Indexed by the enum's value, so the names must stay in LEVEL_OBJECT order. A new kind needs
    // its name here as well: an entry left out would be a null pointer, not the fallback text.
    static constexpr const char* kFrames[LEVEL_OBJECT_KIND_COUNT] = {
        "diamond-0.png", "gold-0-0.png", "treasure-bag.png", "skull.png", "bone-2.png", "stone-0.png", "mouse-0.png", "TNT-fragment.png",
    };
    const int index = static_cast<int>(kind);
    return index >= 0 && index < LEVEL_OBJECT_KIND_COUNT ? kFrames[index] : "wrong-frame-name";
}

const char* ProjectUtils::getLanguageBtnFrameNamePrefix(const std::string& code)
{
    static constexpr std::array<std::pair<const char*, const char*>, 5> prefixes = {{
        {"english", "english-btn"},
        {"vietnamese", "vietnamese-btn"},
        {"turkish", "turkish-btn"},
        {"russian", "russian-btn"},
        {"thai", "thai-btn"},
    }};
    for (const auto& [languageCode, prefix] : prefixes) {
        if (code == languageCode) return prefix;
    }
    return "wrong-language-btn-frame-name-prefix";
}

engine::ActionInterval* ProjectUtils::getDialogInTransition()
{
    const engine::Size win = engine::Director::getInstance().getWinSize();
    return engine::EaseElasticOut::create(engine::MoveTo::create(1.0f, engine::Vec2(win.width / 2, win.height / 2)), 1.0f);
}

engine::ActionInterval* ProjectUtils::getDialogOutTransition()
{
    const engine::Size win = engine::Director::getInstance().getWinSize();
    // In a window 800 wide and 480 high the target is (1200, 240), half a window past the right
    // edge, which hides a dialog centred on its position and no wider than the window.
    return engine::EaseElasticIn::create(engine::MoveTo::create(1.0f, engine::Vec2(win.width * 3 / 2, win.height / 2)), 1.0f);
}
