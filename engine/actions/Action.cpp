/*
 * Holds the default behaviour of actions and the timing of interval and instant ones. Starting an
 * action resets its state, and each step passes a progress to update, which subclasses override to
 * do the work.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target)
{
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

Action* Action::clone() const
{
    log("engine: this action has no copy");
    return nullptr;
}

Action* Action::reverse() const
{
    log("engine: this action has no reverse");
    return nullptr;
}

bool ActionInterval::initWithDuration(float duration)
{
    duration_ = duration;
    elapsed_ = 0;
    firstStep_ = true;
    return true;
}

// The flag keeps a zero-length action from being done before its first step.
bool ActionInterval::isDone() const { return !firstStep_ && elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void ActionInterval::step(float dt)
{
    if (firstStep_) {
        firstStep_ = false;
        // The first frame's time is not counted: with duration 1 and steps of 0.5, update gets 0,
        // 0.5 and 1.
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    const float progress = duration_ > 0 ? static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)) : 1.0f;
    update(progress);
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    done_ = true;
    update(1);
}

} // namespace engine
