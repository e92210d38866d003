#pragma once
// Runs actions on their targets. Each frame, targets are visited in the order they first got an
// action, and each target's actions in the order they were run. An action that is done after its
// step is stopped and removed. Actions run during the pass start stepping on the next frame;
// actions removed during the pass are skipped at once. A target with running actions is retained.
// Removing a target's actions outside the pass costs what that target has, not what every target
// has: its place in the order is left empty and swept out once such places outnumber the others.
#include <unordered_map>
#include <unordered_set>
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
    struct Element {
        Node* target = nullptr;           // retained while the element exists
        std::vector<Action*> actions;     // retained; null marks a removed slot
        std::size_t liveActions = 0;
        bool paused = false;
        bool vacated = false;             // its target is gone; the place in order_ awaits a sweep
    };

    Element* findElement(const Node* target) const;
    void removeSlot(Element& element, std::size_t index);
    // After the pass: every element's empty slots, and the elements left without actions.
    void compact();
    // Outside the pass: the one element a removal touched.
    void compactElement(Element& element);
    void releasePending();

    std::vector<Element*> order_;                          // first-action order
    std::unordered_map<const Node*, Element*> byTarget_;
    std::vector<Element*> sparePool_;                      // recycled elements: no allocation in steady state
    std::vector<Action*> pendingRelease_;
    std::vector<Node*> pendingTargetRelease_;
    std::unordered_set<const Node*> pausedTargets_;
    std::size_t vacated_ = 0;                              // vacated elements still in order_
    int updateDepth_ = 0;
    bool needsCompaction_ = false;
};

} // namespace engine
