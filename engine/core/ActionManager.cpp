#include "engine/core/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Vacated places are swept out outside a pass once there are more than this many, and more than live ones.
constexpr std::size_t kSparseSlack = 64;
// How many places ahead the frame's walk asks the memory for a target's slots, and (once those
// have come) for the target's first action and the target's own state, which its actions change.
constexpr std::size_t kSlotsAhead = 8;
constexpr std::size_t kActionAhead = 4;
constexpr std::size_t kActionBytes = 2 * kCacheLine;
constexpr std::size_t kTargetBytes = 2 * kCacheLine;
} // namespace

ActionManager::ActionManager()
{
    order_.reserve(256);
    pendingRelease_.reserve(256);
    pendingTargetRelease_.reserve(64);
}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    ActionSlots& slots = target->actionSlots_;
    if (paused) slots.pausedMark = true;
    if (slots.place < 0) {
        slots.place = static_cast<int32_t>(order_.size());
        slots.paused = slots.pausedMark;
        target->retain();
        order_.push_back(target);
    }
    action->retain();
    slots.append(action);
    ++slots.live;
    action->managedTarget_ = target;
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Node& target, std::size_t index)
{
    ActionSlots& slots = target.actionSlots_;
    Action* action = slots.slot(index);
    if (!action) return;
    slots.slot(index) = nullptr;
    --slots.live;
    needsCompaction_ = true;
    // Run twice on one target, it is still managed by its other slot.
    bool stillHere = false;
    for (std::size_t i = 0; i < slots.slots && !stillHere; ++i) stillHere = slots.slot(i) == action;
    if (!stillHere && action->managedTarget_ == &target) action->managedTarget_ = nullptr;
    action->stop();
    // Released after the pass: the action may be the one whose step is running right now.
    pendingRelease_.push_back(action);
    if (updateDepth_ == 0) compactTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    // The target whose slots hold it (never a gone node: the manager retains it meanwhile).
    if (!action || !action->managedTarget_) return;
    Node& target = *action->managedTarget_;
    ActionSlots& slots = target.actionSlots_;
    for (std::size_t i = 0; i < slots.slots; ++i) {
        if (slots.slot(i) == action) {
            removeSlot(target, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (!target) return;
    ActionSlots& slots = target->actionSlots_;
    for (std::size_t i = 0; i < slots.slots; ++i) {
        if (slots.slot(i) && slots.slot(i)->getTag() == tag) {
            removeSlot(*target, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (!target || target->actionSlots_.place < 0) return;
    ActionSlots& slots = target->actionSlots_;
    ++updateDepth_;  // hold compaction until every slot is cleared
    for (std::size_t i = 0; i < slots.slots; ++i) {
        if (slots.slot(i)) removeSlot(*target, i);
    }
    --updateDepth_;
    // Outside the pass only this target has anything to sweep.
    if (updateDepth_ == 0) compactTarget(*target);
}

void ActionManager::removeAllActions()
{
    ++updateDepth_;
    for (std::size_t e = 0; e < order_.size(); ++e) {
        Node* target = order_[e];
        if (!target) continue;
        ActionSlots& slots = target->actionSlots_;
        for (std::size_t i = 0; i < slots.slots; ++i) {
            if (slots.slot(i)) removeSlot(*target, i);
        }
        slots.pausedMark = false;
    }
    --updateDepth_;
    if (updateDepth_ == 0) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (!target) return nullptr;
    const ActionSlots& slots = target->actionSlots_;
    for (std::size_t i = 0; i < slots.slots; ++i) {
        Action* action = slots.slot(i);
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    return target ? target->actionSlots_.live : 0;
}

void ActionManager::pauseTarget(Node* target)
{
    ActionSlots& slots = target->actionSlots_;
    slots.pausedMark = true;
    if (slots.place >= 0) slots.paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    ActionSlots& slots = target->actionSlots_;
    slots.pausedMark = false;
    if (slots.place >= 0) slots.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const { return target->actionSlots_.pausedMark; }

void ActionManager::update(float dt)
{
    ++updateDepth_;
    const std::size_t count = order_.size();
    for (std::size_t e = 0; e < count; ++e) {
        // The targets a few places on are fetched from memory while these step.
        if (e + kSlotsAhead < count) {
            if (const Node* ahead = order_[e + kSlotsAhead]) prefetchBytes(&ahead->actionSlots_, sizeof(ActionSlots));
        }
        if (e + kActionAhead < count) {
            if (const Node* ahead = order_[e + kActionAhead]) {
                prefetchBytes(ahead, kTargetBytes);
                if (const Action* first = ahead->actionSlots_.first[0]) prefetchBytes(first, kActionBytes);
            }
        }
        // The target is retained while it has a place, so it outlives whatever its actions do;
        // the list may grow (and move) meanwhile: indexed, never held.
        Node* target = order_[e];
        if (!target) continue;  // a vacated place
        ActionSlots& slots = target->actionSlots_;
        if (slots.paused || slots.live == 0) continue;
        const std::size_t actionCount = slots.slots;
        for (std::size_t i = 0; i < actionCount; ++i) {
            Action* action = slots.slot(i);
            if (!action) continue;
            action->step(dt);
            // The step may have removed this action (stopAction from a call-back) or paused the target.
            if (slots.slot(i) == action && action->isDone()) removeSlot(*target, i);
            if (slots.paused) break;
        }
    }
    --updateDepth_;
    if (updateDepth_ == 0 && needsCompaction_) compact();
}

void ActionManager::vacate(Node& target)
{
    ActionSlots& slots = target.actionSlots_;
    slots.clear();
    order_[static_cast<std::size_t>(slots.place)] = nullptr;
    slots.place = -1;
    pendingTargetRelease_.push_back(&target);
}

void ActionManager::compact()
{
    needsCompaction_ = false;
    // Drop empty slots and targets left without actions, keeping first-action order.
    std::size_t kept = 0;
    for (std::size_t e = 0; e < order_.size(); ++e) {
        Node* target = order_[e];
        if (!target) continue;
        ActionSlots& slots = target->actionSlots_;
        if (slots.live == 0) {
            slots.clear();
            slots.place = -1;
            pendingTargetRelease_.push_back(target);
            continue;
        }
        slots.closeGaps();
        slots.place = static_cast<int32_t>(kept);
        order_[kept++] = target;
    }
    order_.resize(kept);
    vacated_ = 0;
    releasePending();
}

void ActionManager::compactTarget(Node& target)
{
    needsCompaction_ = false;
    ActionSlots& slots = target.actionSlots_;
    if (slots.place >= 0 && slots.live == 0) {
        // Its target leaves the order now (a later action for it starts a new place at the end);
        // the place itself is swept out with the next whole compaction.
        vacate(target);
        ++vacated_;
    } else {
        slots.closeGaps();
    }
    if (vacated_ > kSparseSlack && vacated_ > order_.size() / 2) {
        // Sweeping the vacated places keeps the walk of each frame proportional to the live ones.
        std::size_t kept = 0;
        for (Node* other : order_) {
            if (!other) continue;
            other->actionSlots_.place = static_cast<int32_t>(kept);
            order_[kept++] = other;
        }
        order_.resize(kept);
        vacated_ = 0;
    }
    releasePending();
}

void ActionManager::releasePending()
{
    // Releasing may destroy actions and targets, whose destructors may call back into this manager:
    // the bookkeeping above is complete before the first release.
    ++updateDepth_;
    while (!pendingRelease_.empty() || !pendingTargetRelease_.empty()) {
        while (!pendingRelease_.empty()) {
            Action* action = pendingRelease_.back();
            pendingRelease_.pop_back();
            action->release();
        }
        while (!pendingTargetRelease_.empty()) {
            Node* target = pendingTargetRelease_.back();
            pendingTargetRelease_.pop_back();
            target->release();
        }
    }
    --updateDepth_;
    if (needsCompaction_) compact();
}

} // namespace engine
