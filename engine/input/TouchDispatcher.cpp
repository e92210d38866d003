/*
 * Queues the host's touches, turns each into a lasting Touch object found by its id, and offers it
 * to the targeted handlers and then the standard ones. A targeted handler's claims are kept with
 * its entry and decide who hears the later moves and the end. Both handler lists stay fixed while
 * a dispatch runs; changes wait in a pending list until the outermost dispatch returns. Claims are
 * plain pointers, so they have to be gone before the Touch they point to is released.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

TouchDispatcher::TouchDispatcher()
{
    // Room set aside up front so that ordinary play seldom allocates during a frame; the lists
    // still grow past these sizes.
    targeted_.reserve(64);
    standard_.reserve(64);
    queue_.reserve(64);
    dispatching_.reserve(64);
    remaining_.reserve(16);
    single_.reserve(1);
}

void TouchDispatcher::insertHandler(Handler handler)
{
    handler.sequence = nextSequence_++;
    auto& list = handler.targeted ? targeted_ : standard_;
    // The upper bound places a newcomer after its equals: adding priority 0 to -1, 0, 5 puts it
    // between the 0 and the 5.
    auto position = std::upper_bound(list.begin(), list.end(), handler, [](const Handler& a, const Handler& b) {
        return a.priority < b.priority;
    });
    list.insert(position, std::move(handler));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority, Ref* owner)
{
    addDelegate(delegate, priority, false, false, owner);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches, Ref* owner)
{
    addDelegate(delegate, priority, true, swallowsTouches, owner);
}

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool targeted, bool swallows, Ref* owner)
{
    if (!delegate) return;
    if (dispatchDepth_ > 0) {
        // The pending entry holds the owner, so the delegate is still alive when it is added after
        // the dispatch.
        pending_.push_back({targeted ? Pending::Kind::AddTargeted : Pending::Kind::AddStandard, delegate, owner, priority, swallows});
        return;
    }
    // The check covers both lists, so a delegate is registered once, as one kind; a second add is
    // ignored and leaves its priority as it was.
    if (hasDelegate(delegate)) return;
    Handler handler;
    handler.delegate = delegate;
    handler.owner = owner;
    handler.priority = priority;
    handler.targeted = targeted;
    handler.swallows = swallows;
    insertHandler(std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    if (!delegate) return;
    if (dispatchDepth_ > 0) {
        // The handler stays in its list, with its owner held, until the dispatch ends, so it can
        // still be called for the touch in progress.
        pending_.push_back({Pending::Kind::Remove, delegate, nullptr, 0, false});
        return;
    }
    removeNow(delegate);
}

void TouchDispatcher::removeNow(TouchDelegate* delegate)
{
    // Move the owners out before releasing: a release may destroy the owner, which removes itself.
    std::vector<Handler> removed;
    for (auto* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end();) {
            if (it->delegate == delegate) {
                // The claims go with the entry: a delegate removed and added again hears nothing
                // more of a touch it had claimed before.
                removed.push_back(std::move(*it));
                it = list->erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TouchDispatcher::removeAllDelegates()
{
    if (dispatchDepth_ > 0) {
        pending_.push_back({Pending::Kind::RemoveAll, nullptr, nullptr, 0, false});
        return;
    }
    // The locals release the owners on return, when the member lists are already empty, so a
    // destructor that removes its delegate finds nothing to do.
    std::vector<Handler> targeted;
    std::vector<Handler> standard;
    targeted.swap(targeted_);
    standard.swap(standard_);
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const
{
    auto matches = [delegate](const Handler& h) { return h.delegate == delegate; };
    return std::any_of(targeted_.begin(), targeted_.end(), matches) ||
           std::any_of(standard_.begin(), standard_.end(), matches);
}

// Runs at depth zero, so the calls below act at once instead of queueing again. Order matters: a
// remove followed by an add registers the delegate afresh behind its equals, while an add followed
// by a remove leaves it out.
void TouchDispatcher::applyPending()
{
    while (!pending_.empty()) {
        std::vector<Pending> batch;
        // Releasing an owner here may run code that asks for further changes; the swap keeps this
        // loop's batch untouched and the outer loop picks up what is new.
        batch.swap(pending_);
        for (Pending& change : batch) {
            switch (change.kind) {
            case Pending::Kind::AddStandard:
            case Pending::Kind::AddTargeted:
                addDelegate(change.delegate, change.priority, change.kind == Pending::Kind::AddTargeted,
                            change.swallows, change.owner);
                break;
            case Pending::Kind::Remove:
                removeNow(change.delegate);
                break;
            case Pending::Kind::RemoveAll:
                removeAllDelegates();
                break;
            }
        }
    }
}

void TouchDispatcher::touches(const TouchSet& set, TouchPhase phase)
{
    if (!dispatchEvents_ || set.empty()) return;
    ++dispatchDepth_;
    // A handler may dispatch again from inside its call; the nested call gets its own set.
    TouchSet nestedRemaining;
    // The outermost call reuses the member's storage; a nested one must not, as the outer call may
    // still be reading its own set.
    TouchSet& remaining = dispatchDepth_ == 1 ? remaining_ : nestedRemaining;
    // A copy, so that swallowed touches can be erased from it while the loop below walks the
    // original set.
    remaining.assign(set.begin(), set.end());

    for (Touch* touch : set) {
        for (std::size_t i = 0; i < targeted_.size(); ++i) {
            Handler& handler = targeted_[i];
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                if (handler.delegate->touchBegan(touch)) {
                    // Several handlers can claim the same touch as long as none before them
                    // swallows it.
                    targeted_[i].claimed.push_back(touch);
                    claimed = true;
                }
            } else {
                auto& owned = handler.claimed;
                auto it = std::find(owned.begin(), owned.end(), touch);
                if (it != owned.end()) {
                    claimed = true;
                    // The claim is dropped before the handler is called, because the callback may
                    // change the claims (through clearTouches, for instance) and make the iterator
                    // invalid.
                    if (phase != TouchPhase::Moved) owned.erase(it);
                    if (phase == TouchPhase::Moved) handler.delegate->touchMoved(touch);
                    else if (phase == TouchPhase::Ended) handler.delegate->touchEnded(touch);
                    else handler.delegate->touchCancelled(touch);
                }
            }
            // Swallowing takes effect only with a claim. For touches A and B, a swallowing handler
            // that claims just A hides A from the handlers after it, and the standard ones receive
            // only B.
            if (claimed && targeted_[i].swallows) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
    }

    // Reached once the targeted handlers have seen every touch of the set, so standard handlers
    // get one call with all that is left, or none when everything was swallowed.
    if (!remaining.empty()) {
        for (std::size_t i = 0; i < standard_.size(); ++i) {
            TouchDelegate* delegate = standard_[i].delegate;
            switch (phase) {
            case TouchPhase::Began: delegate->touchesBegan(remaining); break;
            case TouchPhase::Moved: delegate->touchesMoved(remaining); break;
            case TouchPhase::Ended: delegate->touchesEnded(remaining); break;
            case TouchPhase::Cancelled: delegate->touchesCancelled(remaining); break;
            }
        }
    }
    --dispatchDepth_;
    // Nested calls leave the pending changes alone, since an outer loop is still walking the lists
    // by index.
    if (dispatchDepth_ == 0) applyPending();
}

Touch* TouchDispatcher::touchForId(int id, bool create)
{
    for (auto& touch : activeTouches_) {
        if (touch->getID() == id) return touch.get();
    }
    if (!create) return nullptr;
    // The location is a placeholder; dispatchQueued calls begin with the real one straight away.
    activeTouches_.emplace_back(Touch::create(id, {}));
    return activeTouches_.back().get();
}

void TouchDispatcher::queueTouch(TouchPhase phase, int id, const Vec2& location)
{
    queue_.push_back({phase, id, location});
}

void TouchDispatcher::dispatchQueued()
{
    if (queue_.empty()) return;
    // Touches queued by a handler during the loop land in the other buffer and wait for the next
    // call.
    dispatching_.swap(queue_);
    for (const QueuedTouch& event : dispatching_) {
        Touch* touch = touchForId(event.id, event.phase == TouchPhase::Began);
        if (!touch) continue;  // a move or end with no begin
        if (event.phase == TouchPhase::Began) {
            touch->begin(event.location);
        } else {
            // Done even when the touch is then dropped, so the previous location and delta stay
            // right if the gate opens again while the finger is down.
            touch->moveTo(event.location);
        }
        // A handler may call clearTouches, which lets go of the active list's reference; this one
        // keeps the Touch valid to the end of the turn.
        RefPtr<Touch> keep(touch);
        const bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled;
        // Asked again for each event, so a tap that shuts the gate stops the touches queued behind
        // it.
        if (dispatchEvents_ && (!inputGate_ || inputGate_())) {
            single_.assign(1, touch);
            touches(single_, event.phase);
        } else if (ends) {
            // No handler hears this end, so the claims are removed here; otherwise they would
            // point to a released Touch, whose address a later one could reuse.
            forgetClaims(touch);
        }
        if (ends) {
            activeTouches_.erase(std::remove(activeTouches_.begin(), activeTouches_.end(), keep), activeTouches_.end());
        }
    }
    dispatching_.clear();
}

void TouchDispatcher::forgetClaims(const Touch* touch)
{
    for (Handler& handler : targeted_) {
        handler.claimed.erase(std::remove(handler.claimed.begin(), handler.claimed.end(), touch), handler.claimed.end());
    }
}

// Handlers are not told. A finger still down is unknown from here on, and its moves and end are
// skipped until it begins again.
void TouchDispatcher::clearTouches()
{
    queue_.clear();
    for (Handler& handler : targeted_) handler.claimed.clear();
    activeTouches_.clear();
}

} // namespace engine
