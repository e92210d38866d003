/*
 * Returns the director's overlay node, creating one on first use so that later callers share it.
 */
#include "desktop/overlay/TopLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace desktop {

engine::Node* topLayer()
{
    engine::Director& director = engine::Director::getInstance();
    if (!director.getOverlayNode()) director.setOverlayNode(engine::Node::create());
    return director.getOverlayNode();
}

} // namespace desktop
