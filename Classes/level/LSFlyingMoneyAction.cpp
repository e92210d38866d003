/*
 * Flies the money just earned as a label to the read-out, then counts the total up and announces
 * what it has reached. The begin phase of update creates the label and starts its sequence, whose
 * call-back finishFlyingMoney does the rest and posts the notification that ends the pull. The
 * level's money must already include money_ by then. Two bits kept in the level stop the goal and
 * the high score from being announced again on later pulls.
 */
#include "Classes/level/LSFlyingMoneyAction.h"

#include <cstdio>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/Trace.h"
#include "foundation/actions/ScoreFromTo.h"

namespace {

constexpr int kFlyingLabelZOrder = 11;
constexpr float kFlyingLabelFontSize = 16;
constexpr float kReadOutY = 280;

engine::CallFunc* playSound(const char* file)
{
    QVSoundMusic* sound = QVSoundMusic::sharedSoundMusic();
    // Only the pointer is captured and the string is made when the call-back runs, so the file
    // name must outlive the sequence, as a constant does.
    return engine::CallFunc::create([sound, file] { sound->playEffectNotLoop(engine::String::create(file)); }, sound);
}

} // namespace

LSFlyingMoneyAction* LSFlyingMoneyAction::create()
{
    return engine::createAutoreleased<LSFlyingMoneyAction>();
}

bool LSFlyingMoneyAction::init()
{
    levelScene_ = LevelScene::sharedScene();
    level_ = Level::sharedLevel();
    return GameAction::init();
}

void LSFlyingMoneyAction::update(float phase)
{
    // The flight runs as actions on the label, so a phase other than the begin phase marks this
    // action done without asking whether the label has arrived.
    if (phase != kPhaseBegin) {
        NEMBRISK_TRACE("done");
        _done = true;
        return;
    }
    initFlyingMoneyLabel();
    execute();
}

void LSFlyingMoneyAction::initFlyingMoneyLabel()
{
    engine::Label* label = engine::Label::create("", "font/Marker Felt.ttf", kFlyingLabelFontSize);
    // Invisible until the sequence's FadeIn, because the text and the position are set only in
    // execute.
    label->setOpacity(0);
    label->setColor(engine::Color3B{255, 255, 0});
    // It flies over the field and the banner: a dark outline keeps it readable on both.
    label->enableOutline(engine::Color3B{59, 36, 17}, 1.5f);
    if (engine::Scene* running = engine::Director::getInstance().getRunningScene()) running->addChild(label, kFlyingLabelZOrder);
    flyingMoneyLabel_ = label;
}

void LSFlyingMoneyAction::execute()
{
    windowSize_ = engine::Director::getInstance().getWinSize();
    char text[32];
    std::snprintf(text, sizeof text, "$%.0f", static_cast<double>(money_));
    flyingMoneyLabel_->setString(text);

    engine::Vec2 start(windowSize_.width / 2, windowSize_.height / 2);
    if (clawNode_) {
        // The object still hangs from the claw.
        if (LevelObject* held = clawNode_->getPulledLevelObjSpr()) start = clawNode_->convertToWorldSpace(held->getPosition());
        else start = clawNode_->convertToWorldSpace(engine::Vec2());
    }
    flyingMoneyLabel_->setPosition(start);
    // The sprite's position is in its parent's space, hence the conversion through the parent.
    // Without a placed sprite this is the point the first move already reached, so the last move
    // stays on the spot.
    const engine::Vec2 readOut = passGoalSpr_ && passGoalSpr_->getParent()
                                     ? passGoalSpr_->getParent()->convertToWorldSpace(passGoalSpr_->getPosition())
                                     : engine::Vec2(0.3f * windowSize_.width, kReadOutY);
    // The moves, scalings and pause before the till sound take 0.4 + 0.2 + 0.1 + 0.2 = 0.9 s. The
    // last move adds 0.2 s, so finishFlyingMoney runs after about 1.1 s, while the label is still
    // visible.
    flyingMoneyLabel_->runAction(engine::Sequence::create({
        engine::FadeIn::create(0),
        playSound(config::kCoinSound),
        engine::MoveTo::create(0.4f, engine::Vec2(0.3f * windowSize_.width, kReadOutY)),
        engine::ScaleTo::create(0.2f, 1.5f),
        engine::DelayTime::create(0.1f),
        engine::ScaleTo::create(0.2f, 1.0f),
        playSound(config::kTillSound),
        engine::MoveTo::create(0.2f, readOut),
        engine::CallFunc::create([this] { finishFlyingMoney(); }, this),
        engine::FadeOut::create(0.2f),
    }));
}

float LSFlyingMoneyAction::countStepSeconds(float amount)
{
    // An amount of 50 uses the small-amount step; 100 and more, as well as zero or less, use the
    // ordinary one.
    return amount > 0 && amount < 100 ? kSmallAmountStepSeconds : kStepSeconds;
}

// Gives the threshold to report for a total: 30000 gives 25000, and 0 means there is nothing to
// report. The values returned must equal those listed for ACHIEVEMENT_MONEY in the slot table,
// which is searched for an exact match.
int LSFlyingMoneyAction::moneyAchievementFor(float m)
{
    if (5000 < m && m < 25000) return 5000;
    if (25000 < m && m < 100000) return 25000;
    if (100000 < m && m < 500000) return 100000;
    if (500000 < m && m < 2500000) return 500000;
    if (m > 2500000) return 2500000;
    return 0;
}

void LSFlyingMoneyAction::finishFlyingMoney()
{
    stepTime_ = countStepSeconds(money_);
    const float total = level_->getMoney();
    if (moneyLabel_) {
        // The total already holds the new money, so the count starts below it: with a total of
        // 1250 and 250 earned it runs from 1000 to 1250.
        moneyLabel_->runAction(nembrisk::ScoreFromTo::createWithFixedStepTime(stepTime_, static_cast<int>(total - money_), static_cast<int>(total)));
    }
    checkingAchievementCondition();
    if (total >= level_->getGoal() && !(level_->getBitwise() & BIT_GOAL_ANNOUNCED)) showGoalReached();

    const int highScore = QVPersistence::sharedInstance()->getHighScore();
    // The record must be beaten, not just equalled, and a stored high score of 0 brings no
    // celebration, so a first game is not interrupted by one.
    if (total > static_cast<float>(highScore) && !(level_->getBitwise() & BIT_NEW_HIGH_SCORE) && highScore > 0) {
        celebrateNewHighScore();
    }
    // Posted last and on every path through this method, so whoever waits for it goes on whether
    // or not anything was announced.
    engine::NotificationCenter::getInstance().postNotification("resume-after-pull-notification");
}

void LSFlyingMoneyAction::checkingAchievementCondition()
{
    if (int threshold = moneyAchievementFor(level_->getMoney())) {
        ProjectUtils::checkAchievement(ACHIEVEMENT_MONEY, threshold, SHOP_ITEM_NONE);
    }
}

void LSFlyingMoneyAction::showGoalReached()
{
    engine::log("Pass level goal!!!");
    if (passGoalSpr_) {
        passGoalSpr_->setVisible(true);
        passGoalSpr_->runAction(engine::Sequence::create({
            engine::FadeTo::create(0.5f, 128),
            engine::DelayTime::create(1),
            engine::FadeTo::create(0.5f, 0),
        }));
        // Runs beside the fade sequence, turning the sprite 10 degrees every 0.2 s, or 50 degrees
        // a second.
        passGoalSpr_->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 10)));
    }
    // Or-ed in so that the other bits, such as the high score's, survive.
    level_->setBitwise(level_->getBitwise() | BIT_GOAL_ANNOUNCED);
}

void LSFlyingMoneyAction::celebrateNewHighScore()
{
    engine::log("New High Score!!!");
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    engine::SkeletonAnimation* celebration =
        engine::SkeletonAnimation::createWithFile("spine/High-score-zantor.json", "High-score-zantor.atlas", kCelebrationScale);
    if (running && celebration) {
        celebration->setAnimation(0, "New-high-score", false);
        celebration->setTimeScale(kCelebrationTimeScale);
        engine::Node* holder = engine::Node::create();
        // Uses the window size stored by execute, which has to run first.
        holder->setPosition(windowSize_.width / 2, windowSize_.height / 2);
        holder->addChild(celebration);
        running->addChild(holder);
    }
    // Set even when the animation could not be loaded, so later pulls don't try again.
    level_->setBitwise(level_->getBitwise() | BIT_NEW_HIGH_SCORE);
}
