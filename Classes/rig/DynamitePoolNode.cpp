/*
 * Keeps the row of dynamite sprites in two places, the child list that shows them and sticks_ that
 * remembers their order, and changes both together. Only removal touches the level's count; add()
 * leaves it alone.
 */
#include "Classes/rig/DynamitePoolNode.h"

#include "Classes/state/Level.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"

bool DynamitePoolNode::init()
{
    if (!engine::Node::init()) return false;
    sticks_ = engine::Array::create();
    return true;
}

void DynamitePoolNode::add()
{
    engine::Sprite* stick = engine::Sprite::createWithSpriteFrameName("dynamite.png");
    if (!stick) {
        // Keep the row and the count in step: an empty sprite stands in for the missing picture.
        engine::log("DynamitePoolNode: no sprite frame dynamite.png");
        stick = engine::Sprite::create();
    }
    stick->setScale(kStickScale);
    stick->setRotation(kStickRotation);
    // The pool fades in and out as a whole.
    stick->setCascadeOpacityEnabled(true);
    sticks_->addObject(stick);
    addChild(stick);
    // The count already includes the new stick: the first lands at 1 * 10 - 10 = 0, the third at
    // 20.
    stick->setPositionX(static_cast<float>(sticks_->count()) * kStickSpacing - kStickSpacing);
}

engine::Sprite* DynamitePoolNode::getLast() const
{
    return static_cast<engine::Sprite*>(sticks_->lastObject());
}

void DynamitePoolNode::removeLast()
{
    engine::Sprite* stick = getLast();
    if (!stick) return;
    // Holds the sprite while the child list and sticks_ both let go of it.
    stick->retain();
    stick->autorelease();
    removeChild(stick, false);
    Level* level = Level::sharedLevel();
    level->setDynamiteCount(level->getDynamiteCount() > 0 ? level->getDynamiteCount() - 1 : 0);
    // Cannot wrap below zero, since an empty row has returned above.
    sticks_->removeObjectAtIndex(sticks_->count() - 1);
}

engine::Rect DynamitePoolNode::getRect() const
{
    return engine::Rect(getPositionX() - 20, getPositionY() - 30, 100, 60);
}

std::size_t DynamitePoolNode::getStickCount() const
{
    return sticks_->count();
}
