#pragma once
// Runs actions on their targets. Each frame, targets are visited in the order they first got an
// action, and each target's actions in the order they were run. An action that is done after its
// step is stopped and removed. Actions run during the pass start stepping on the next frame;
// actions removed during the pass are skipped at once. A target with running actions is retained.
// A target's actions are kept in the target itself (ActionSlots): finding them costs nothing, and
// removing a target's actions outside the pass costs what that target has, not what every target
// has: its place in the order is left empty and swept out once such places outnumber the others.
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    // Retains the action and starts it on `target`. With `paused`, the target is paused (as a node
    // off the stage is); a paused target's actions, new ones included, do not step until it resumes.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    void removeSlot(Node& target, std::size_t index);
    // After the pass: every target's empty slots, and the targets left without actions.
    void compact();
    // Outside the pass: the one target a removal touched.
    void compactTarget(Node& target);
    // Leaves the order at once (its place is swept out later).
    void vacate(Node& target);
    void releasePending();

    std::vector<Node*> order_;                // first-action order; null: a vacated place
    std::vector<Action*> pendingRelease_;
    std::vector<Node*> pendingTargetRelease_;
    std::size_t vacated_ = 0;                 // vacated places still in order_
    int updateDepth_ = 0;
    bool needsCompaction_ = false;
};

} // namespace engine
