/*
 * Plays an inner action over and over, a set number of times or without end. Both classes split
 * elapsed time into rounds and, at each round's end, give the inner action update(1), stop() and a
 * new start, so one long frame can finish several rounds. Call-backs inside the inner action may
 * stop or restart the repeat in the middle of an update; run_ changes on each start and stop, and
 * the loops compare it with a saved copy to notice.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"

namespace engine {

using actiondetail::childProgress;
using actiondetail::kTimeTolerance;

// ---- Repeat ----------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) return actiondetail::nullInner<Repeat>("Repeat");
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    inner_ = action;
    times_ = times;
    // A negative inner duration counts as 0. Three rounds of 0.5 s make 1.5 s.
    return initWithDuration(std::max(0.0f, action->getDuration()) * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++run_;
    finishedRounds_ = 0;
    // With zero times the inner action is never started, so neither update() nor stop() may touch
    // it.
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop()
{
    ++run_;
    if (innerRunning_) {
        // Cleared before the inner stop, so a nested call to stop() would not stop the inner
        // action twice.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float progress)
{
    const unsigned run = run_;
    const double roundDuration = std::max(0.0f, inner_->getDuration());
    const double time = progress >= 1 ? duration_ : static_cast<double>(progress) * duration_;
    while (innerRunning_) {
        const double localTime = time - roundDuration * finishedRounds_;
        // With rounds of 0.5 s, three times and progress 0.8, time is 1.2: two rounds finish and
        // the third is 0.2 s in. At progress 1 the test is skipped, so rounding cannot leave a
        // round unplayed. Rounds of zero length fail the test too and all play in one update.
        if (progress < 1 && localTime < roundDuration - kTimeTolerance) {
            inner_->update(childProgress(localTime, roundDuration));
            return;
        }
        inner_->update(1);
        if (run != run_) return;  // a call-back stopped or restarted this repeat
        inner_->stop();
        if (++finishedRounds_ >= times_) {
            // The inner action is already stopped, and later updates do nothing until a restart,
            // even if an ease brings the progress back below 1.
            innerRunning_ = false;
            return;
        }
        inner_->startWithTarget(target_);
    }
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;  // the inner action has logged why
}

// ---- RepeatForever ---------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) return actiondetail::nullInner<RepeatForever>("RepeatForever");
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    ++run_;
    roundTime_ = 0;
    // The first step drops its dt, so the first round begins at time 0 however long that frame
    // was.
    firstStep_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    ++run_;
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    if (!target_) return;
    const unsigned run = run_;
    if (firstStep_) {
        firstStep_ = false;
        roundTime_ = 0;
    } else {
        roundTime_ += dt;
    }
    const double roundDuration = std::max(0.0f, inner_->getDuration());
    // Handled apart because the loop below would never end: subtracting a zero duration does not
    // reduce roundTime_.
    if (roundDuration <= 0) {
        // Nothing to carry: an empty round plays once a frame.
        inner_->update(1);
        if (run != run_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    while (roundTime_ >= roundDuration - kTimeTolerance) {
        inner_->update(1);
        if (run != run_) return;  // a call-back stopped or restarted this action
        inner_->stop();
        // Carries the surplus over so the rhythm does not drift: 1.2 s with rounds of 0.5 s plays
        // two ends and leaves 0.2 s. A round may end slightly early by the tolerance, hence the
        // floor at 0.
        roundTime_ = std::max(0.0, roundTime_ - roundDuration);
        inner_->startWithTarget(target_);
    }
    inner_->update(childProgress(roundTime_, roundDuration));
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;  // the inner action has logged why
}

} // namespace engine
