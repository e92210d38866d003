#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"

namespace engine {

using actiondetail::childProgress;
using actiondetail::kTimeTolerance;

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return createAutoreleased<Sequence>(actions.begin(), actions.size());
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

bool Sequence::init(FiniteTimeAction* const* actions, std::size_t count)
{
    if (std::find(actions, actions + count, nullptr) != actions + count) {
        log("engine: Sequence got a null action; no sequence made");
        return false;
    }
    for (Part& kept : inlineParts_) kept = Part{};
    moreParts_.clear();
    if (count > kInlineParts) moreParts_.resize(count - kInlineParts);
    partCount_ = count;
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Part& part = i < kInlineParts ? inlineParts_[i] : moreParts_[i - kInlineParts];
        part.action = actions[i];
        part.start = total;
        total += std::max(0.0f, actions[i]->getDuration());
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
    if (current_ < partCount_ && currentStarted_) part(current_).action->stop();
    currentStarted_ = false;
    current_ = partCount_;
    ActionInterval::stop();
}

void Sequence::update(float progress)
{
    const unsigned run = run_;
    const double time = progress >= 1 ? duration_ : static_cast<double>(progress) * duration_;
    while (current_ < partCount_) {
        const Part& running = part(current_);
        FiniteTimeAction* child = running.action.get();
        if (!currentStarted_) {
            child->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double childDuration = std::max(0.0f, child->getDuration());
        const double localTime = time - running.start;
        if (progress < 1 && localTime < childDuration - kTimeTolerance) {
            child->update(childProgress(localTime, childDuration));
            return;
        }
        child->update(1);
        if (run != run_) return;  // the child's call-back stopped or restarted this sequence
        child->stop();
        currentStarted_ = false;
        ++current_;
    }
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(partCount_);
    for (std::size_t i = 0; i < partCount_; ++i) copies.push_back(part(i).action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(partCount_);
    for (std::size_t i = partCount_; i-- > 0;) {
        FiniteTimeAction* back = part(i).action->reverse();
        if (!back) return nullptr;  // the part has logged why
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace engine
