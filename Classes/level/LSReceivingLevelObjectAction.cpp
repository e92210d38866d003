/*
 * Turns the object in the claw into its reward. The work is done in the first frame: a bag is
 * opened, counters advance, and then either money is paid or a bag's gift is handed over. Exactly
 * how the claw gets free depends on that split: money goes out as a flying-money notification,
 * while dynamite and strength post the resume message themselves after a short delay. Those
 * delayed steps run on the level scene's nodes, because this action is finished by its next frame.
 */
#include "Classes/level/LSReceivingLevelObjectAction.h"

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "Classes/state/Statistics.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "foundation/Trace.h"

namespace {

// Stick won from a bag: where it appears, and its flight to the pool.
constexpr float kBagStickScale = 0.25f;
constexpr float kBagStickRotation = 20;
// Also the flight's target when there is no pool, so the stick then stays in place but its
// callback still runs.
const engine::Vec2 kBagStickStart(160, 284);
constexpr float kStrengthResumeDelay = 0.7f;
constexpr float kMouseOwnValue = 2;  // a mouse worth more carries a diamond

// The first of `thresholds` that `count` equals, or 0.
int reachedThreshold(int count, std::initializer_list<int> thresholds)
{
    for (int threshold : thresholds) {
        if (count == threshold) return threshold;
    }
    return 0;
}

void reportWhenReached(ACHIEVEMENT_TYPE type, int count, std::initializer_list<int> thresholds)
{
    if (int reached = reachedThreshold(count, thresholds)) ProjectUtils::checkAchievement(type, reached, SHOP_ITEM_NONE);
}

} // namespace

LSReceivingLevelObjectAction* LSReceivingLevelObjectAction::create()
{
    return engine::createAutoreleased<LSReceivingLevelObjectAction>();
}

bool LSReceivingLevelObjectAction::init()
{
    levelScene_ = LevelScene::sharedScene();
    level_ = Level::sharedLevel();
    return GameAction::init();
}

// The first call does everything and any later phase only marks the action as done.
void LSReceivingLevelObjectAction::update(float phase)
{
    if (phase != kPhaseBegin) {
        NEMBRISK_TRACE("done");
        _done = true;
        return;
    }
    // Ends the waiting animation that the finished pull has just started, before a new pose is
    // chosen.
    if (minerSprite_) minerSprite_->stopAllActions();
    // The pool found in the scene replaces the one given by the setter, which counts only when
    // there is no scene.
    if (levelScene_) dynamitePoolNode_ = dynamic_cast<DynamitePoolNode*>(levelScene_->getChildByTag(LevelScene::kDynamitePoolTag));
    if (clawNode_ && clawNode_->getPulledLevelObjSpr()) execute();
}

void LSReceivingLevelObjectAction::execute()
{
    if (!pulledLvlObjSpr_) return;
    float amount = 0;
    if (auto* bag = dynamic_cast<TreasureBagSprite*>(pulledLvlObjSpr_)) {
        // The result is either one of two item codes or an amount of money, so the codes must be
        // tested before the number is used as a sum.
        const int item = bag->randomItem();
        if (item == TreasureBagSprite::kItemDynamite) {
            receiveDynamite();
            ProjectUtils::checkAchievement(ACHIEVEMENT_SPECIAL, 4, SHOP_ITEM_NONE);
        } else if (item == TreasureBagSprite::kItemStrength) {
            receiveStrength();
            ProjectUtils::checkAchievement(ACHIEVEMENT_SPECIAL, 3, SHOP_ITEM_NONE);
        } else {
            amount = static_cast<float>(item);
            if (amount == 800) ProjectUtils::checkAchievement(ACHIEVEMENT_SPECIAL, 2, SHOP_ITEM_NONE);
        }
    }
    // A plain object pays its value alone; a bag's money is added to whatever value the bag itself
    // has.
    amount += pulledLvlObjSpr_->getValue();
    // Runs before the early return, so that bags without money take part in the counters too.
    checkingAchievementCondition();
    // A bag that gave dynamite or strength pays nothing; those two let the claw go themselves.
    if (amount <= 0) return;

    // The total is raised before the notification, so the flight that it starts finds the new sum
    // in Level.
    level_->changeMoney(amount);
    engine::NotificationCenter::getInstance().postNotification("flying-money-notification", engine::Float::create(amount));

    Statistics* statistics = Statistics::sharedInstance();
    // The mouse and its diamond are booked apart: a catch worth 602 gives 2 to the mouse and 600
    // to the diamond.
    if (dynamic_cast<MouseSprite*>(pulledLvlObjSpr_) && amount > kMouseOwnValue) {
        statistics->countMoneyForEachLevelObject(LEVEL_OBJECT_MOUSE, static_cast<int>(kMouseOwnValue));
        statistics->countMoneyForEachLevelObject(LEVEL_OBJECT_DIAMOND, static_cast<int>(amount - kMouseOwnValue));
    } else {
        // The object's tag is its kind, and here it selects the statistics entry that gets the
        // money.
        statistics->countMoneyForEachLevelObject(static_cast<LEVEL_OBJECT>(pulledLvlObjSpr_->getTag()), static_cast<int>(amount));
    }

    // 500 and more pleases the miner and less than 50 saddens him. Amounts from 50 up to 500 set
    // no pose here.
    if (amount >= kHappyAmount) {
        miner(MinerSprite::HAPPY);
    } else if (amount < kSadAmount) {
        miner(MinerSprite::SAD);
    }
}

void LSReceivingLevelObjectAction::receiveDynamite()
{
    if (levelScene_) {
        engine::Sprite* stick = engine::Sprite::createWithSpriteFrameName("dynamite.png");
        // An empty sprite stands in for a missing frame, because the flight's callback is what
        // frees the claw.
        if (!stick) stick = engine::Sprite::create();
        stick->setScale(kBagStickScale);
        stick->setRotation(kBagStickRotation);
        stick->setPosition(kBagStickStart);
        levelScene_->addChild(stick);
        const engine::Vec2 poolPosition = dynamitePoolNode_ ? dynamitePoolNode_->getPosition() : kBagStickStart;
        DynamitePoolNode* pool = dynamitePoolNode_;
        // Two tracks run side by side. The look takes 0.1 + 0.2 + 0.5 + 0.1 = 0.9 seconds; the
        // move ends at 0.3 + 0.5 = 0.8, just as the fade-out begins, so the pool gains its stick
        // while the flying one vanishes.
        stick->runAction(engine::Spawn::create({
            engine::Sequence::create({
                engine::FadeIn::create(0.1f),
                engine::ScaleTo::create(0.2f, 0.5f),
                engine::ScaleTo::create(0.5f, kBagStickScale),
                engine::FadeOut::create(0.1f),
            }),
            engine::Sequence::create({
                engine::DelayTime::create(0.3f),
                engine::MoveTo::create(0.5f, poolPosition),
                engine::CallFunc::create([this, pool] {
                    if (pool) pool->add();
                    resumePull();
                }, this),
            }),
        }));
    } else {
        resumePull();
    }
    // The stock grows at once and does not wait for the stick to land; the pool's picture follows
    // in the callback.
    level_->setDynamiteCount(level_->getDynamiteCount() + 1);
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kHighValueSound, false);
}

void LSReceivingLevelObjectAction::receiveStrength()
{
    miner(MinerSprite::STRONG);
    if (levelScene_) {
        // The delay leaves time to see the strong pose before the claw swings again. It runs on
        // the scene, since this action will not last that long.
        levelScene_->runAction(engine::Sequence::create({
            engine::DelayTime::create(kStrengthResumeDelay),
            engine::CallFunc::create([this] { resumePull(); }, this),
        }));
    } else {
        resumePull();
    }
    // Drinks add up: two of them raise the power by 18.
    level_->setStrengthPowerUp(level_->getStrengthPowerUp() + kStrengthPerDrink);
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kHighValueSound, false);
}

void LSReceivingLevelObjectAction::resumePull()
{
    engine::NotificationCenter::getInstance().postNotification("resume-after-pull-notification");
}

void LSReceivingLevelObjectAction::checkingAchievementCondition()
{
    QVPersistence* counters = QVPersistence::sharedInstance();
    const int kind = pulledLvlObjSpr_->getTag();
    // This is the object's own value. Money drawn from a bag is not in it and does not help the
    // run of valuable catches below.
    const float value = pulledLvlObjSpr_->getValue();
    if (kind == LEVEL_OBJECT_GOLD) counters->setGoldCounter(counters->getGoldCounter() + 1);
    if (kind == LEVEL_OBJECT_DIAMOND) counters->setDiamondCounter(counters->getDiamondCounter() + 1);
    reportWhenReached(ACHIEVEMENT_GOLD, counters->getGoldCounter(), {20, 250, 1000});
    reportWhenReached(ACHIEVEMENT_DIAMOND, counters->getDiamondCounter(), {10, 150, 500});

    const int powerUps = level_->getBitwise();
    if (kind == LEVEL_OBJECT_STONE && (powerUps & BIT_ROCK_BOOK)) {
        counters->setStoneWithBoosterCounter(counters->getStoneWithBoosterCounter() + 1);
    }
    if (kind == LEVEL_OBJECT_DIAMOND && (powerUps & BIT_DIAMOND_POLISH)) {
        counters->setDiamondWithBoosterCounter(counters->getDiamondWithBoosterCounter() + 1);
    }
    // Both counters report to the same achievement but are never summed: 29 stones and 29 diamonds
    // do not make the threshold of 30.
    reportWhenReached(ACHIEVEMENT_BOOSTER, counters->getStoneWithBoosterCounter(), {1, 30, 100});
    reportWhenReached(ACHIEVEMENT_BOOSTER, counters->getDiamondWithBoosterCounter(), {1, 30, 100});

    if (value >= kValuableThing) {
        // The run is kept in the counters because each catch gets a new action. A catch under 500
        // sets it back to 0, and so does the fifth valuable one, after which a new run can start.
        const int inARow = counters->getFiveValuableThingsCounter() + 1;
        counters->setFiveValuableThingsCounter(inARow);
        if (inARow == kValuableThingsInARow) {
            ProjectUtils::checkAchievement(ACHIEVEMENT_FIVE_VALUABLE_THINGS, 1, SHOP_ITEM_NONE);
            counters->setFiveValuableThingsCounter(0);
        }
    } else {
        counters->setFiveValuableThingsCounter(0);
    }
}

void LSReceivingLevelObjectAction::miner(int pose)
{
    if (minerSprite_) minerSprite_->runAnimation(pose);
}
