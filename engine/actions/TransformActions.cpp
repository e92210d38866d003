/*
 * Each action here takes a reading of the node when it starts and from then on computes every
 * value from that reading and the progress. init stores only the goal or the change, so one action
 * can be started again from another state, and clone copies the settings without the reading.
 * Values are set outright, not added frame by frame: errors do not pile up, but a change made to
 * the same property by other code during the action is overwritten at the next update.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

using actiondetail::noReverse;

// ---- MoveTo ----------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position)
{
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read here and not in init, because the node may have moved between the making and the start
    // of the action.
    start_ = target->getPosition();
}

// The end lands exactly at progress 1; an eased progress beyond 1 (elastic, back) overshoots.
void MoveTo::update(float progress)
{
    if (!target_) return;
    target_->setPosition(progress == 1 ? end_ : start_ + (end_ - start_) * progress);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

MoveTo* MoveTo::reverse() const { return noReverse<MoveTo>("MoveTo"); }

// ---- MoveBy ----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float progress)
{
    // Two of these running on one node do not add up: each sets the position from its own start,
    // and the last to update wins.
    if (target_) target_->setPosition(start_ + delta_ * progress);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

// The new action starts from where the node is then: +5 takes 10 to 15, and the reverse takes 15
// back to 10.
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

// ---- ScaleTo ---------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress)
{
    if (!target_) return;
    // The end is set directly because start + (end - start) can be off by a rounding error in
    // float. Any other progress, also one beyond 1, goes through the formula below.
    if (progress == 1) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * progress);
    target_->setScaleY(startY_ + (endY_ - startY_) * progress);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleTo* ScaleTo::reverse() const { return noReverse<ScaleTo>("ScaleTo"); }

// ---- ScaleBy ---------------------------------------------------------------

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY)
{
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

// The factor applies to the scale found here, so playing the action twice multiplies twice: a
// factor of 2 takes 1 to 2 and then to 4.
void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float progress)
{
    if (!target_) return;
    // The way from start to start × factor is covered linearly: from 2 with a factor of 3,
    // progress 0.5 gives 4 and progress 1 gives 6.
    target_->setScaleX(startX_ + (startX_ * factorX_ - startX_) * progress);
    target_->setScaleY(startY_ + (startY_ * factorY_ - startY_) * progress);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const
{
    // A single zero factor is enough to refuse, since its reciprocal does not exist. Otherwise a
    // factor of 4 reverses into 0.25, which takes 8 back to 2.
    if (factorX_ == 0 || factorY_ == 0) return noReverse<ScaleBy>("ScaleBy to zero");
    return create(duration_, 1 / factorX_, 1 / factorY_);
}

// ---- RotateTo --------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees)
{
    end_ = degrees;
    return initWithDuration(duration);
}

float RotateTo::shortestTurn(float from, float to)
{
    // Shifting by 180 before the wrap and back after it centres the result on zero. From 350 to
    // 10: -340 + 180 = -160, made positive as 200, less 180 gives +20. A half turn from 0 to 180
    // wraps to 0 and comes out as -180, so it goes the negative way.
    float turn = std::fmod(to - from + 180.0f, 360.0f);
    // fmod keeps the sign of its first argument, so a negative remainder has to be lifted into [0,
    // 360).
    if (turn < 0) turn += 360.0f;
    return turn - 180.0f;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    turn_ = shortestTurn(start_, end_);
}

void RotateTo::update(float progress)
{
    // On the way the angle may leave the usual range: from 350 with a turn of 20 it runs towards
    // 370. Progress 1 then sets the requested 10, the same direction, so the node is not left with
    // the extra full turn.
    if (target_) target_->setRotation(progress == 1 ? end_ : start_ + turn_ * progress);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateTo* RotateTo::reverse() const { return noReverse<RotateTo>("RotateTo"); }

// ---- RotateBy --------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees)
{
    turn_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress)
{
    // The turn is not wrapped, so 720 degrees gives two full rotations.
    if (target_) target_->setRotation(start_ + turn_ * progress);
}

RotateBy* RotateBy::clone() const { return create(duration_, turn_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -turn_); }

} // namespace engine
