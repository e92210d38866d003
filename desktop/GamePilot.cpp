/*
 * Plays by looking at the running scene before each frame and passing the frame to the pilot for
 * that screen. The menu and shop pilots live as long as this object and are told when their screen
 * arrives, while each level gets a new AutoPlayer. Once stopped_ is set, nothing is tapped again.
 */
#include "desktop/GamePilot.h"

#include "Classes/core/GameTypes.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "desktop/MemoryUse.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
// The layer a scene file put under the scene, of the given class.
template <class Layer>
Layer* layerOf(engine::Scene* scene)
{
    for (engine::Node* child : scene->getChildren()) {
        // Looks at direct children only and takes the first match.
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
}
} // namespace

GamePilot::GamePilot(std::optional<int> levelLimit) : levelLimit_(levelLimit) {}

void GamePilot::beforeFrame(engine::TouchDispatcher& touches)
{
    if (stopped_) return;
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // A different scene pointer means arrival. A null scene is remembered too, so whatever follows
    // it counts as arrived.
    const bool arrived = scene != scene_;
    scene_ = scene;
    if (!scene) return;
    // A developer's layout (--level, the menu's level box) comes without the level's tag.
    const int tag = layerOf<LevelScene>(scene) ? SCENE_LEVEL : scene->getTag();
    switch (tag) {
    case SCENE_MENU:
        if (arrived) menu_.enter();
        if (MenuScene* menu = layerOf<MenuScene>(scene)) menu_.beforeFrame(*menu, touches);
        break;
    case SCENE_SHOP:
        if (arrived) shop_.enter();
        if (ShopScene* shop = layerOf<ShopScene>(scene)) shop_.beforeFrame(*shop, touches);
        break;
    case SCENE_LEVEL:
        if (arrived) levelBegins();
        if (level_) level_->beforeFrame(touches);
        break;
    default:
        break;   // splashes and transitions
    }
}

void GamePilot::levelBegins()
{
    // The old player goes first, so level_ stays empty if the limit is reached below.
    level_.reset();
    const int level = Level::sharedLevel()->getCurLevel();
    if (level % kMemoryLevelStep == 0) {
        const MemoryUse use = MemoryUse::now();
        engine::log("autoplay: memory at the start of level %d: VmHWM %ld kB, VmRSS %ld kB", level, use.peakKilobytes,
                    use.residentKilobytes);
    }
    // With a limit of 2, two levels get a player and the third arrival stops the bot. A limit of 0
    // stops it at the first level.
    if (levelLimit_ && levelsStarted_ >= *levelLimit_) {
        engine::log("autoplay: %d level%s played, the bot stops at level %d", levelsStarted_, levelsStarted_ == 1 ? "" : "s",
                    level);
        stopped_ = true;
        return;
    }
    ++levelsStarted_;
    level_ = std::make_unique<AutoPlayer>();
}

} // namespace desktop
