#include "Classes/rig/ClawNode.h"

#include <cmath>
#include <cstdlib>

#include "Classes/core/GameConfig.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Drawing order of the parts: left half and the front part over what the claw holds (5), the right
// half under it, the rope behind everything.
constexpr int kLeftClawZ = 10;
constexpr int kRightClawZ = 1;
constexpr int kRopeZ = -1;
constexpr int kFrontPartZ = 11;

engine::Node* reorderedChild(engine::Node* parent, int tag, int zOrder)
{
    engine::Node* child = parent->getChildByTag(tag);
    if (child) parent->reorderChild(child, zOrder);
    else engine::log("ClawNode: the scene file gives the claw no part with tag %d", tag);
    return child;
}

} // namespace

engine::Vec2* ClawNode::points = nullptr;

void ClawNode::onEnter()
{
    engine::Node::onEnter();
    // One buffer for the life of the program, shared by every claw.
    if (!points) points = new engine::Vec2[3];

    leftClawSpr_ = dynamic_cast<engine::Sprite*>(reorderedChild(this, kLeftClawTag, kLeftClawZ));
    rightClawSpr_ = dynamic_cast<engine::Sprite*>(reorderedChild(this, kRightClawTag, kRightClawZ));
    rope_ = reorderedChild(this, kRopeTag, kRopeZ);
    frontPart_ = reorderedChild(this, kFrontPartTag, kFrontPartZ);

    home_ = getPosition();
    windowSize_ = engine::Director::getInstance().getWinSize();
    swing();
    scheduleUpdate();
}

void ClawNode::onExit()
{
    stopAllActions();
    if (rope_) rope_->stopAllActions();
    engine::Node::onExit();
}

void ClawNode::start()
{
    home_ = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    state_ = SCAN;
}

void ClawNode::swing()
{
    // The playing loop may swing the claw twice in a row (a second "resume-after-pull" when a
    // dynamite stick lands after the claw is home): two swings would fight over the angle.
    while (getActionByTag(kSwingActionTag)) stopActionByTag(kSwingActionTag);
    state_ = SCAN;
    randomSwingPos();
    if (swingTowardsNegative_) swingRight();
    else swingLeft();
}

void ClawNode::randomSwingPos()
{
    // Three draws, in this order: the side, the sign of the angle, the angle.
    swingTowardsNegative_ = lrand48() % 2 == 1;
    const int sign = lrand48() % 2 == 0 ? 1 : -1;
    setRotation(static_cast<float>(sign * (lrand48() % 75)));
}

void ClawNode::swingLeft()
{
    swingTowardsNegative_ = false;
    runSwing(halfSwing(kMaxSwingDegrees, fullSwingLeft_, [this] { swingRight(); }));
}

void ClawNode::swingRight()
{
    swingTowardsNegative_ = true;
    runSwing(halfSwing(-kMaxSwingDegrees, fullSwingRight_, [this] { swingLeft(); }));
}

engine::Action* ClawNode::halfSwing(float towards, engine::RefPtr<engine::Action>& fullSwing, std::function<void()> then)
{
    const bool fromTheOtherEnd = getRotation() == -towards;
    // From one end to the other the swing is always the same: it is built once and run again, so
    // a swinging claw allocates nothing. The call-back holds no reference to the claw, which holds
    // the action.
    if (fromTheOtherEnd && fullSwing) return fullSwing.get();
    const float seconds = std::fabs(towards - getRotation()) / kSwingDegreesPerSecond;
    engine::Action* swing = engine::Sequence::create({
        engine::DelayTime::create(kSwingPauseSeconds),
        engine::RotateTo::create(seconds, towards),
        engine::CallFunc::create(std::move(then)),
    });
    if (fromTheOtherEnd) fullSwing = swing;
    return swing;
}

void ClawNode::runSwing(engine::Action* halfSwing)
{
    halfSwing->setTag(kSwingActionTag);
    runAction(halfSwing);
}

void ClawNode::dig()
{
    state_ = DIG;
    stopAllActions();

    const engine::Vec2 move = shotMove(getRotation(), home_.y, windowSize_.width / 2);
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    digDuration_ = length / kDigSpeed;

    engine::Action* shot = engine::MoveBy::create(digDuration_, move);
    shot->setTag(kDigActionTag);
    runAction(shot);

    if (rope_) {
        const float ropeHeight = rope_->getContentSize().height;
        if (ropeHeight > 0) rope_->runAction(engine::ScaleTo::create(digDuration_, 1, (length + ropeHeight) / ropeHeight));
    }

    shotSeconds_ = 0;
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kShotSound, false);
}

engine::Vec2 ClawNode::shotMove(float rotationDegrees, float pivotHeight, float halfWidth)
{
    const float angle = rotationDegrees / 180 * kPi;
    float down = pivotHeight;
    float across = -engine::pmath::tan(angle) * down;
    if (std::fabs(across) > halfWidth) {
        // A steep shot ends at the side of the screen, higher up.
        across = across > 0 ? halfWidth : -halfWidth;
        down = std::fabs(across / engine::pmath::tan(angle));
    }
    return {across, -down};
}

void ClawNode::update(float dt)
{
    if (state_ != DIG) return;
    const engine::Vec2& at = getPosition();
    // A shot whose move has run its course has reached the edge even when the pivot is not
    // exactly in the middle of the window (the side test assumes it is).
    const bool leftPlayfield =
        at.x <= 1 - home_.x || at.y <= 1 - home_.y || at.x >= home_.x - 1 || !getActionByTag(kDigActionTag);
    if (leftPlayfield) {
        pullByWeight(engine::Float::create(1.0f));
        engine::NotificationCenter::getInstance().postNotification("miss-dig-notification");
        return;
    }
    // This frame counts once the test is done: so the shot has one frame time for each frame
    // begun since it was fired, as a clock read at each frame's start would have it, whether it
    // ends here as a miss or in a later frame's actions as a catch.
    shotSeconds_ += dt;
}

void ClawNode::pullByWeight(engine::Float* weight)
{
    stopActionByTag(kDigActionTag);
    float load = (weight ? weight->getValue() : 1.0f) - Level::sharedLevel()->getStrengthPowerUp();
    // Whatever the strength (or a bag's negative weight), nothing comes back faster than a miss.
    if (load < 1) load = 1;
    pullByTime(static_cast<float>(shotSeconds_) * load * kPullTimeFactor);
    pullSound_ = QVSoundMusic::sharedSoundMusic()->playEffect(config::kPullSound, true);
}

void ClawNode::pullByTime(float seconds)
{
    state_ = PULL;
    runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, {0, 0}),
        engine::CallFunc::create([this] { finishPull(); }, this),
    }));
    if (rope_) {
        rope_->stopAllActions();
        rope_->runAction(engine::ScaleTo::create(seconds, 1, 1));
    }
}

float ClawNode::calculatePullDuration() const
{
    return getPosition().length() / kDigSpeed;
}

void ClawNode::finishPull()
{
    if (pullSound_ != kNoSound) {
        engine::AudioPlayer::shared().stopEffect(pullSound_);
        // Forget it, so a later pull that plays no sound of its own does not stop this one again.
        pullSound_ = kNoSound;
    }
    state_ = WAIT;
    engine::NotificationCenter::getInstance().postNotification("finish-pull");
}

void ClawNode::grip()
{
    if (leftClawSpr_) leftClawSpr_->runAction(engine::RotateTo::create(kGripSeconds, -kGripDegrees));
    if (rightClawSpr_) rightClawSpr_->runAction(engine::RotateTo::create(kGripSeconds, kGripDegrees));
}

void ClawNode::degrip()
{
    if (leftClawSpr_) leftClawSpr_->runAction(engine::RotateTo::create(kGripSeconds, 0));
    if (rightClawSpr_) rightClawSpr_->runAction(engine::RotateTo::create(kGripSeconds, 0));
}

engine::Vec2* ClawNode::getCollisionPolygon()
{
    if (!points) points = new engine::Vec2[3];
    for (int i = 0; i < 3; ++i) points[i] = convertToWorldSpace(kCatchTriangle[i]);
    return points;
}
