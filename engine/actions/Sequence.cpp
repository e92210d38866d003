/*
 * Turns one overall progress into calls on the child whose turn it is. init works out when each
 * child begins, startWithTarget only rewinds the cursor, and update starts, drives and finishes
 * children as the cursor moves on. Within a run the cursor never goes back, so a falling progress
 * does not replay a finished child. The run counter lets update notice that a call-back has
 * stopped or restarted the sequence under it.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"

namespace engine {

using actiondetail::childProgress;
using actiondetail::kTimeTolerance;

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    // The explicit vector picks the other overload; passing the list on as it is would call this
    // one again without end.
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    // Checked before any member changes, so a refused init leaves the object as it was.
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("engine: Sequence got a null action; no sequence made");
        return false;
    }
    children_.assign(actions.begin(), actions.end());
    startTimes_.clear();
    startTimes_.reserve(actions.size());
    // Summed in double so that rounding does not build up over many children. Children of 1 s and
    // 2 s get the starts 0 and 1 and a total of 3; a negative duration counts as 0.
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        startTimes_.push_back(total);
        total += std::max(0.0f, action->getDuration());
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++run_;
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    ++run_;
    if (current_ < children_.size() && currentStarted_) children_[current_]->stop();
    currentStarted_ = false;
    // Past the last child, so an update after the stop finds nothing to run until the next start.
    current_ = children_.size();
    ActionInterval::stop();
}

void Sequence::update(float progress)
{
    const unsigned run = run_;
    const double time = progress >= 1 ? duration_ : static_cast<double>(progress) * duration_;
    while (current_ < children_.size()) {
        FiniteTimeAction* child = children_[current_].get();
        if (!currentStarted_) {
            child->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double childDuration = std::max(0.0f, child->getDuration());
        const double localTime = time - startTimes_[current_];
        // With children of 1 s and 2 s, progress 0.5 is time 1.5: the first child is finished, and
        // the second starts and is driven at 0.5 of its 2 s. Progress 1 skips the time test, so
        // rounding cannot leave a last child unfinished.
        if (progress < 1 && localTime < childDuration - kTimeTolerance) {
            child->update(childProgress(localTime, childDuration));
            return;
        }
        child->update(1);
        // The cursor and the started flag now belong to another run; going on would stop or skip a
        // child of that run.
        if (run != run_) return;  // the child's call-back stopped or restarted this sequence
        child->stop();
        currentStarted_ = false;
        ++current_;
    }
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const auto& child : children_) copies.push_back(child->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(children_.size());
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) return nullptr;  // the part has logged why
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace engine
