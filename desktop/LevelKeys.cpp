/*
 * Turns places in the level's scene graph into world points that can be tapped. runningLevel()
 * finds the level, isPlaying() tells whether keys should act on it, and levelTaps() reads the
 * nodes' positions afresh at each call, so nothing is stored between calls.
 */
#include "desktop/LevelKeys.h"

#include "Classes/level/LSPlayerPlayingAction.h"
#include "Classes/level/LevelScene.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/state/PlayState.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "foundation/DialogDirector.h"

namespace desktop {

LevelScene* runningLevel()
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return nullptr;
    // Only the scene's direct children are searched; a level nested deeper would not be found.
    for (engine::Node* child : scene->getChildren()) {
        if (auto* level = dynamic_cast<LevelScene*>(child)) return level;
    }
    return nullptr;
}

bool isPlaying(const LevelScene& level)
{
    return level.isRunning() && !dialogVisibility__ && !nembrisk::DialogDirector::sharedDirector()->getCurrentDialog();
}

LevelTaps levelTaps(const LevelScene& level)
{
    LevelTaps taps;
    const engine::Size& size = level.getContentSize();
    // The point is given in the level's own units and converted, so it follows the level's
    // position and scale.
    taps.shoot = level.convertToWorldSpace({size.width / 2, LSPlayerPlayingAction::kShootLineY / 2});
    if (auto* pool = dynamic_cast<DynamitePoolNode*>(level.getChildByTag(LevelScene::kDynamitePoolTag))) {
        // The pool's touch area is in its parent's space, as the playing loop tests it.
        const engine::Rect area = pool->getRect();
        taps.dynamite = level.convertToWorldSpace({area.getMidX(), area.getMidY()});
    }
    // The first control button among the level's direct children is taken as the pause button, so
    // child order matters here.
    for (engine::Node* child : level.getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
            const engine::Size& buttonSize = button->getContentSize();
            taps.pause = button->convertToWorldSpace({buttonSize.width / 2, buttonSize.height / 2});
            break;
        }
    }
    return taps;
}

} // namespace desktop
