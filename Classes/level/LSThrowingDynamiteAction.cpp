/*
 * Throws a stick of dynamite in three stages, each started by the call-back that ends the one
 * before: execute moves the stick from the pool into the level scene and flies it, dynamiteBlowUp
 * plays the explosion and frees the claw, and finishDynamiteBlowUp clears the surroundings and
 * removes the stick. The game action itself is done by its second update, while the stages carry
 * on as engine actions on the stick. The pool, claw and miner come through the setters; the level
 * scene is fetched in init.
 */
#include "Classes/level/LSThrowingDynamiteAction.h"

#include <cmath>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/Trace.h"

LSThrowingDynamiteAction* LSThrowingDynamiteAction::create()
{
    return engine::createAutoreleased<LSThrowingDynamiteAction>();
}

bool LSThrowingDynamiteAction::init()
{
    levelScene_ = LevelScene::sharedScene();
    return GameAction::init();
}

void LSThrowingDynamiteAction::update(float phase)
{
    if (phase != kPhaseBegin) {
        NEMBRISK_TRACE("done");
        _done = true;
        return;
    }
    execute();
}

void LSThrowingDynamiteAction::execute()
{
    if (minerSpr_) minerSpr_->runAnimation(MinerSprite::THROW);
    engine::Sprite* stick = dynamitePoolNode_ ? dynamitePoolNode_->getLast() : nullptr;
    if (!stick || !levelScene_) {
        // The flag is cleared on this path too, so a throw without a stick does not leave the play
        // state stuck in pulling.
        bitwise__ &= ~PLAY_PULLING_OBJECT;
        return;
    }
    const engine::RefPtr<engine::Sprite> held(stick);  // the pool lets go of it next
    dynamitePoolNode_->removeLast();

    const float width = engine::Director::getInstance().getWinSize().width;
    stick->setPosition(kThrowStartXFraction * width, kThrowStartY);
    stick->setFlipX(true);
    levelScene_->addChild(stick, kStickZOrder);

    // The target is fixed at the moment of the throw and does not follow the catch. With nothing
    // caught it is the claw's own origin; without a claw the stick stays where it is.
    engine::Vec2 target = stick->getPosition();
    if (clawNode_) {
        LevelObject* caught = clawNode_->getPulledLevelObjSpr();
        target = clawNode_->convertToWorldSpace(caught ? caught->getPosition() : engine::Vec2());
    }
    // The stick is hidden for 0.3 s while the miner's throw plays, then flies for 0.2 s, so it
    // blows up half a second after the tap is handled.
    stick->runAction(engine::Sequence::create({
        engine::FadeOut::create(0),
        engine::DelayTime::create(0.3f),
        engine::FadeIn::create(0),
        engine::MoveTo::create(0.2f, target),
        engine::CallFuncN::create([this](engine::Node* node) { dynamiteBlowUp(static_cast<engine::Sprite*>(node)); }, this),
    }));
    // One stick per catch.
    bitwise__ &= ~PLAY_PULLING_OBJECT;
}

void LSThrowingDynamiteAction::dynamiteBlowUp(engine::Sprite* stick)
{
    stick->stopAllActions();
    if (engine::Animation* explosion = TNTSprite::getAnimation()) {
        stick->runAction(engine::Sequence::create({
            engine::Animate::create(explosion),
            engine::CallFuncN::create([this](engine::Node* node) { finishDynamiteBlowUp(static_cast<engine::Sprite*>(node)); }, this),
        }));
    } else {
        // Without an animation the last stage must still run, since it is what takes the stick out
        // of the scene.
        stick->runAction(engine::CallFuncN::create([this](engine::Node* node) { finishDynamiteBlowUp(static_cast<engine::Sprite*>(node)); }, this));
    }
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kExplosionSound, false);

    if (!clawNode_) return;
    if (LevelObject* caught = clawNode_->getPulledLevelObjSpr()) {
        // Must come before the catch is cleared below, because it reads the catch from the claw
        // again.
        checkingAchievementCondition();
        caught->setVisible(false);
        clawNode_->setPulledLevelObjSpr(nullptr);
    }
    // Ends the running reel-in first, so that it does not move the claw alongside the new pull.
    // That pull takes 0.8 of the calculated time: 2 s would become 1.6 s.
    clawNode_->stopAllActions();
    clawNode_->pullByTime(clawNode_->calculatePullDuration() * kEmptyPullFactor);
    if (minerSpr_) minerSpr_->runAnimation(MinerSprite::PULL_LIGHT);
}

void LSThrowingDynamiteAction::finishDynamiteBlowUp(engine::Sprite* stick)
{
    const engine::Vec2 blast = stick->getPosition();
    engine::Array* objects = Level::sharedLevel()->getObjects();
    for (std::size_t i = 0; i < objects->count(); ++i) {
        auto* object = dynamic_cast<LevelObject*>(objects->objectAtIndex(i));
        // Hidden objects count as gone, so one already destroyed is not hit twice.
        if (!object || !object->isVisible()) continue;
        const engine::Vec2 at = object->getParent() ? object->getParent()->convertToWorldSpace(object->getPosition()) : object->getPosition();
        const float dx = at.x - blast.x;
        const float dy = at.y - blast.y;
        // The edge is outside the blast: offsets of 18 and 24 give exactly 30 and spare the
        // object, while 17 and 24 give about 29.4 and hit it.
        if (std::sqrt(dx * dx + dy * dy) >= kBlastRadius) continue;
        object->setVisible(false);
        if (auto* tnt = dynamic_cast<TNTSprite*>(object); tnt && !tnt->isBlowed()) tnt->blowUp(levelScene_);
    }
    stick->removeFromParent();
}

void LSThrowingDynamiteAction::checkingAchievementCondition()
{
    LevelObject* caught = clawNode_ ? clawNode_->getPulledLevelObjSpr() : nullptr;
    if (!caught) return;
    QVPersistence* counters = QVPersistence::sharedInstance();
    if (caught->getTag() == LEVEL_OBJECT_STONE) counters->setStoneDestroyedCounter(counters->getStoneDestroyedCounter() + 1);
    // Read after the increment, so a stone that raises the count from 29 to 30 is reported at
    // once.
    const int destroyed = counters->getStoneDestroyedCounter();
    if (destroyed == 1 || destroyed == 30 || destroyed == 100) {
        ProjectUtils::checkAchievement(ACHIEVEMENT_STONE_DESTROYED, destroyed, SHOP_ITEM_NONE);
    }
}
