/*
 * Copies what shapes a claw's shot from the live node into a ClawView, so that other angles can be
 * tried and two frames compared without touching the node again.
 */
#include "desktop/FieldView.h"

#include "Classes/rig/ClawNode.h"
#include "engine/core/Director.h"

namespace desktop {

bool lookAtClaw(const ClawNode* claw, ClawView& view)
{
    // The parent is needed below for the world transform; on false, `view` keeps its old contents.
    if (!claw || !claw->getParent()) return false;
    view.angle = claw->getRotation();
    view.swingsNegative = claw->getSwingDirection();
    view.state = claw->getState();
    view.home = claw->getHome();
    view.halfWidth = engine::Director::getInstance().getWinSize().width / 2;
    view.parentToWorld = claw->getParent()->nodeToWorldTransform();
    view.clawToParent = claw->nodeToParentTransform();
    view.anchor = claw->getAnchorPointInPoints();
    // A node that ignores its anchor is placed by its corner, so the anchor is added back.
    view.origin = claw->isIgnoreAnchorPointForPosition() ? claw->getPosition() + view.anchor : claw->getPosition();
    view.scaleX = claw->getScaleX();
    view.scaleY = claw->getScaleY();
    return true;
}

engine::AffineTransform clawToParentAt(const ClawView& view, float degrees)
{
    const engine::AffineTransform turn = engine::AffineTransform::rotation(degrees);
    engine::AffineTransform t{turn.a * view.scaleX, turn.b * view.scaleX, turn.c * view.scaleY, turn.d * view.scaleY, 0, 0};
    // Puts the anchor on `origin`: at 0 degrees with scale 2, anchor x 3 and origin x 10, tx is 10
    // - 6 = 4, and 2 * 3 + 4 is 10 again.
    t.tx = view.origin.x - (t.a * view.anchor.x + t.c * view.anchor.y);
    t.ty = view.origin.y - (t.b * view.anchor.x + t.d * view.anchor.y);
    return t;
}

bool sameShotGeometry(const ClawView& a, const ClawView& b)
{
    const engine::AffineTransform& p = a.parentToWorld;
    const engine::AffineTransform& q = b.parentToWorld;
    // Exact comparison; the parent's tx and ty are left out.
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && a.home == b.home &&
           a.halfWidth == b.halfWidth && a.origin == b.origin && a.anchor == b.anchor && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY;
}

} // namespace desktop
