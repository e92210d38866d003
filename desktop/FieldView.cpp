/*
 * Copies the claw's angle, swing, state and transforms into a plain view; a missing claw, or one
 * without a parent, gives false and leaves the view unchanged.
 */
#include "desktop/FieldView.h"

#include "Classes/rig/ClawNode.h"
#include "engine/core/Director.h"

namespace desktop {

bool lookAtClaw(const ClawNode* claw, ClawView& view)
{
    if (!claw || !claw->getParent()) return false;
    view.angle = claw->getRotation();
    view.swingsNegative = claw->getSwingDirection();
    view.state = claw->getState();
    view.home = claw->getHome();
    view.halfWidth = engine::Director::getInstance().getWinSize().width / 2;
    view.parentToWorld = claw->getParent()->nodeToWorldTransform();
    view.clawToParent = claw->nodeToParentTransform();
    return true;
}

} // namespace desktop
