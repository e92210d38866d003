#pragma once
// What the touch widgets (menus, buttons, edit boxes) ask before they take a touch.
#include "engine/scene/Node.h"

namespace engine {

// Whether a node can be seen: it and every ancestor are visible.
inline bool isVisibleWithAncestors(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Whether a point in world space falls on the node's bounding box (judged in its parent's space).
inline bool isWorldPointOnNode(const Node* node, const Vec2& worldPoint)
{
    const Node* parent = node->getParent();
    const Vec2 point = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return node->boundingBox().containsPoint(point);
}

} // namespace engine
