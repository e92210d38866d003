#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Vacated places are swept out outside a pass once there are more than this many, and more than live ones.
constexpr std::size_t kSparseSlack = 64;
} // namespace

ActionManager::ActionManager()
{
    order_.reserve(256);
    byTarget_.reserve(256);
    pendingRelease_.reserve(256);
    pendingTargetRelease_.reserve(64);
}

ActionManager::~ActionManager()
{
    removeAllActions();
    for (Element* element : sparePool_) delete element;
}

ActionManager::Element* ActionManager::findElement(const Node* target) const
{
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    if (paused) pausedTargets_.insert(target);
    Element* element = findElement(target);
    if (!element) {
        if (!sparePool_.empty()) {
            element = sparePool_.back();
            sparePool_.pop_back();
        } else {
            element = new Element();
            element->actions.reserve(4);
        }
        element->target = target;
        element->paused = pausedTargets_.count(target) > 0;
        target->retain();
        order_.push_back(element);
        byTarget_[target] = element;
    }
    action->retain();
    element->actions.push_back(action);
    ++element->liveActions;
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element& element, std::size_t index)
{
    Action* action = element.actions[index];
    if (!action) return;
    element.actions[index] = nullptr;
    --element.liveActions;
    needsCompaction_ = true;
    action->stop();
    // Released after the pass: the action may be the one whose step is running right now.
    pendingRelease_.push_back(action);
    if (updateDepth_ == 0) compactElement(element);
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    Node* target = action->getTarget() ? action->getTarget() : action->getOriginalTarget();
    Element* element = findElement(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] == action) {
            removeSlot(*element, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = findElement(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeSlot(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = findElement(target);
    if (!element) return;
    ++updateDepth_;  // hold compaction until every slot is cleared
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i]) removeSlot(*element, i);
    }
    --updateDepth_;
    // Outside the pass only this element has anything to sweep.
    if (updateDepth_ == 0) compactElement(*element);
}

void ActionManager::removeAllActions()
{
    ++updateDepth_;
    for (std::size_t e = 0; e < order_.size(); ++e) {
        Element* element = order_[e];
        for (std::size_t i = 0; i < element->actions.size(); ++i) {
            if (element->actions[i]) removeSlot(*element, i);
        }
    }
    --updateDepth_;
    pausedTargets_.clear();
    if (updateDepth_ == 0) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Element* element = findElement(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    const Element* element = findElement(target);
    return element ? element->liveActions : 0;
}

void ActionManager::pauseTarget(Node* target)
{
    pausedTargets_.insert(target);
    if (Element* element = findElement(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    pausedTargets_.erase(target);
    if (Element* element = findElement(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const { return pausedTargets_.count(target) > 0; }

void ActionManager::update(float dt)
{
    ++updateDepth_;
    const std::size_t elementCount = order_.size();
    for (std::size_t e = 0; e < elementCount; ++e) {
        Element* element = order_[e];
        if (element->paused || element->liveActions == 0) continue;  // vacated places have none
        const std::size_t actionCount = element->actions.size();
        for (std::size_t i = 0; i < actionCount; ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            action->step(dt);
            // The step may have removed this action (stopAction from a call-back) or paused the target.
            if (element->actions[i] == action && action->isDone()) removeSlot(*element, i);
            if (element->paused) break;
        }
    }
    --updateDepth_;
    if (updateDepth_ == 0 && needsCompaction_) compact();
}

void ActionManager::compact()
{
    needsCompaction_ = false;
    // Drop empty slots and empty elements, keeping first-action order.
    std::size_t kept = 0;
    for (std::size_t e = 0; e < order_.size(); ++e) {
        Element* element = order_[e];
        if (element->vacated) {
            element->vacated = false;
            sparePool_.push_back(element);
            continue;
        }
        if (element->liveActions == 0) {
            element->actions.clear();
            byTarget_.erase(element->target);
            pendingTargetRelease_.push_back(element->target);
            element->target = nullptr;
            sparePool_.push_back(element);
            continue;
        }
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        order_[kept++] = element;
    }
    order_.resize(kept);
    vacated_ = 0;
    releasePending();
}

void ActionManager::compactElement(Element& element)
{
    needsCompaction_ = false;
    if (element.liveActions == 0) {
        // Its target leaves the order now (a later action for it starts a new place at the end);
        // the place itself is swept out with the next whole compaction.
        element.actions.clear();
        byTarget_.erase(element.target);
        pendingTargetRelease_.push_back(element.target);
        element.target = nullptr;
        element.vacated = true;
        ++vacated_;
    } else {
        auto& actions = element.actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    if (vacated_ > kSparseSlack && vacated_ > order_.size() / 2) {
        // Sweeping the vacated places keeps the walk of each frame proportional to the live ones.
        std::size_t kept = 0;
        for (Element* other : order_) {
            if (other->vacated) {
                other->vacated = false;
                sparePool_.push_back(other);
            } else {
                order_[kept++] = other;
            }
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
