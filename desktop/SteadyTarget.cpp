/*
 * Judges a button ready by counting successive looks that find its middle at exactly the same
 * screen point.
 */
#include "desktop/SteadyTarget.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace desktop {

bool SteadyTarget::isSteady(const engine::Node* node)
{
    if (!node || !node->isVisible()) {
        still_ = 0;
        return false;
    }
    const engine::Vec2 at = middleOnScreen(*node);
    // A move restarts the count at 0, so true comes on the tenth unchanged look after it.
    still_ = at == at_ ? still_ + 1 : 0;
    at_ = at;
    return still_ >= kStillFrames;
}

engine::Vec2 SteadyTarget::middleOnScreen(const engine::Node& node)
{
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void SteadyTarget::tap(engine::TouchDispatcher& touches, engine::Vec2 point)
{
    // Both phases carry touch id 0, making them one finger.
    touches.queueTouch(engine::TouchPhase::Began, 0, point);
    touches.queueTouch(engine::TouchPhase::Ended, 0, point);
}

} // namespace desktop
