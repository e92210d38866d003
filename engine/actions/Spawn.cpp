/*
 * Drives all parts from one shared time, each part leaving the group when that time reaches its
 * own duration. startWithTarget starts every part at once, update moves those still running, and
 * stop ends whatever is left. The running flag of a part decides whether it still gets calls, and
 * the run counter tells update that a call-back has ended or restarted the run it was looping
 * over.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine {

using actiondetail::childProgress;
using actiondetail::kTimeTolerance;

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("engine: Spawn got a null action; no spawn made");
        return false;
    }
    parts_.clear();
    parts_.reserve(actions.size());
    // Starting from 0 gives an empty spawn, or one with only negative durations, a duration of 0.
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        parts_.push_back({action, false});
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++run_;
    for (Part& part : parts_) {
        part.action->startWithTarget(target);
        part.running = true;
    }
}

void Spawn::stop()
{
    ++run_;
    for (Part& part : parts_) {
        if (!part.running) continue;
        // Cleared before the call, so if the part's stop leads back into this method the part is
        // not stopped twice.
        part.running = false;
        part.action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress)
{
    const unsigned run = run_;
    const double time = progress >= 1 ? duration_ : static_cast<double>(progress) * duration_;
    for (Part& part : parts_) {
        if (!part.running) continue;
        const double partDuration = std::max(0.0f, part.action->getDuration());
        // With parts of 1 s and 3 s, progress 0.5 is time 1.5: the short part is finished and the
        // long one is driven at 1.5 of 3. At progress 1 every part still running is finished,
        // whatever rounding did to the times.
        if (progress < 1 && time < partDuration - kTimeTolerance) {
            part.action->update(childProgress(time, partDuration));
            // After a restart the flags describe the new run, so the rest of this loop must not
            // act on them.
            if (run != run_) return;
            continue;
        }
        part.action->update(1);
        if (run != run_) return;  // the part's call-back stopped or restarted this spawn
        part.running = false;
        part.action->stop();
    }
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(parts_.size());
    for (const Part& part : parts_) copies.push_back(part.action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(parts_.size());
    for (const Part& part : parts_) {
        FiniteTimeAction* back = part.action->reverse();
        if (!back) return nullptr;  // the part has logged why
        // Parts of 1 s and 3 s began together, so backwards they must end together: the 1 s part
        // gets a lead of 2 s and the 3 s part none. The delay keeps the total at 3 s.
        const float lead = duration_ - back->getDuration();
        if (lead > 0) back = Sequence::createWithTwoActions(DelayTime::create(lead), back);
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace engine
