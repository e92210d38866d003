#include "Classes/rig/MiningMachineNode.h"

#include "Classes/rig/ClawNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/rig/MinerSprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace {

// Drawing order of a catch on the claw: between the claw's right half and its left half.
constexpr int kCatchZ = 5;

} // namespace

void MiningMachineNode::onEnter()
{
    engine::Node::onEnter();
    windowSize_ = engine::Director::getInstance().getWinSize();
}

void MiningMachineNode::miner(int pose)
{
    if (minerSpr_) minerSpr_->runAnimation(pose);
}

void MiningMachineNode::appear()
{
    setVisible(true);
    runAction(engine::MoveTo::create(kAppearSeconds, {windowSize_.width / 2, getPositionY()}));
    miner(MinerSprite::APPEAR);
}

void MiningMachineNode::disappear()
{
    engine::Director::getInstance().getTouchDispatcher().removeAllDelegates();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kDisappearDelay),
        engine::MoveTo::create(kDisappearSeconds, {windowSize_.width + kOffScreenRight, getPositionY()}),
    }));
    miner(MinerSprite::DISAPPEAR);
    if (!clawNode_) return;

    if (LevelObject* object = clawNode_->getPulledLevelObjSpr()) {
        engine::Node* stage = getParent();
        if (clawNode_->getState() == ClawNode::PULL && stage && object->getParent()) {
            // On its way up the catch falls off the claw and out of the bottom of the screen.
            const engine::RefPtr<LevelObject> held(object);
            const engine::Vec2 world = object->getParent()->convertToWorldSpace(object->getPosition());
            object->removeFromParentAndCleanup(false);
            object->setPosition(stage->convertToNodeSpace(world));
            stage->addChild(object);
            object->runAction(engine::MoveBy::create(kDropSeconds, {0, -windowSize_.height}));
        } else {
            object->setVisible(false);
        }
        clawNode_->setPulledLevelObjSpr(nullptr);
    }
    clawNode_->stopAllActions();
    clawNode_->pullByTime(kLevelEndPullSeconds);
}

void MiningMachineNode::dig()
{
    miner(MinerSprite::DIG);
    if (clawNode_) clawNode_->dig();
}

void MiningMachineNode::pull(LevelObject* object)
{
    if (!object || !clawNode_) return;
    const float load = object->getWeight() - Level::sharedLevel()->getStrengthPowerUp();
    miner(load >= kHeavyPullWeight ? MinerSprite::PULL_HEAVY : MinerSprite::PULL_LIGHT);
    clawNode_->stopAllActions();
    const engine::RefPtr<LevelObject> held(object);
    // The playing loop takes it off the level first; a catch still lying there moves over whole.
    if (object->getParent()) object->removeFromParentAndCleanup(false);
    clawNode_->addChild(object, kCatchZ);
    clawNode_->setPulledLevelObjSpr(object);
    clawNode_->grip();
    // Asked again: a treasure bag draws a new weight each time.
    clawNode_->pullByWeight(engine::Float::create(object->getWeight()));
    object->playSound();
    object->stickClaw(clawNode_);
}

void MiningMachineNode::resumeScan()
{
    if (clawNode_) clawNode_->degrip();
}
