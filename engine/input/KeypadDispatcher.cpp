/*
 * Keeps a list of delegates in order of registration and calls each one for a key press. The list
 * stays fixed while a dispatch runs: changes asked for meanwhile wait in a second list, which the
 * outermost dispatch applies in the order they were made. Host presses are only counted until the
 * frame drains them.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Ref* owner)
{
    if (!delegate) return;
    // The change holds the owner, so a delegate waiting to be added stays alive until then.
    Pending change{true, false, {delegate, owner}};
    if (dispatchDepth_ > 0) {
        pending_.push_back(std::move(change));
    } else {
        apply(change);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    Pending change{false, false, {delegate, nullptr}};
    if (dispatchDepth_ > 0) {
        pending_.push_back(std::move(change));
    } else {
        apply(change);
    }
}

void KeypadDispatcher::removeAllDelegates()
{
    Pending change{false, true, {}};
    if (dispatchDepth_ > 0) {
        pending_.push_back(std::move(change));
    } else {
        apply(change);
    }
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const
{
    return std::any_of(delegates_.begin(), delegates_.end(), [delegate](const Entry& e) { return e.delegate == delegate; });
}

void KeypadDispatcher::apply(Pending& change)
{
    if (change.all) {
        // Owners are released only after the member list is empty, so a destructor that calls back
        // here finds nothing left to remove.
        std::vector<Entry> removed;
        removed.swap(delegates_);
        return;
    }
    if (change.add) {
        if (!hasDelegate(change.entry.delegate)) delegates_.push_back(std::move(change.entry));
        return;
    }
    auto it = std::find_if(delegates_.begin(), delegates_.end(),
                           [&](const Entry& e) { return e.delegate == change.entry.delegate; });
    if (it != delegates_.end()) {
        // Keeps the owner alive until the erase has finished; its release may run code that
        // changes this list.
        Entry removed = std::move(*it);
        delegates_.erase(it);
    }
}

void KeypadDispatcher::dispatch(bool back)
{
    ++dispatchDepth_;
    for (std::size_t i = 0; i < delegates_.size(); ++i) {
        if (back) {
            delegates_[i].delegate->keyBackClicked();
        } else {
            delegates_[i].delegate->keyMenuClicked();
        }
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) {
        // Applying a change may release an owner whose destructor queues more, so this repeats
        // until none are left.
        while (!pending_.empty()) {
            std::vector<Pending> batch;
            batch.swap(pending_);
            for (Pending& change : batch) apply(change);
        }
    }
}

void KeypadDispatcher::dispatchQueued()
{
    while (queuedBacks_ > 0) {
        // Taken off before the gate is asked, so a dropped press is used up too. With two queued,
        // if the first one's handler shuts the gate, the second is dropped.
        --queuedBacks_;
        if (!inputGate_ || inputGate_()) dispatchBack();
    }
}

} // namespace engine
