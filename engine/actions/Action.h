#pragma once
// The action machinery. An action is started on a target node, stepped once per frame with the
// frame time, and removed when it reports done.
//
// Interval actions turn time into progress: the first step has progress 0, later steps add the
// frame time; progress is elapsed / duration clamped to [0, 1], and the action is done when
// elapsed >= duration. A duration of 0 finishes at the first step with progress 1.
// Instant actions do their work at their first step (update(1)).
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called when the action is removed from its target, finished or not.
    virtual void stop();
    virtual void step(float dt);
    // Progress in [0, 1] (interval actions) or 1 (instant actions).
    virtual void update(float progress);
    // A new, not-started copy (autoreleased); null, with a log line, where an action has none.
    virtual Action* clone() const;
    // A new action that plays this one backwards (autoreleased); null, with a log line, where there is none.
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    // The node the action was first started on; stays set after stop.
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;          // not retained: the action manager retains running targets
    Node* originalTarget_ = nullptr;
    int tag_ = -1;

private:
    friend class ActionManager;
    Node* managedTarget_ = nullptr;   // the node whose running actions the manager keeps it with
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }
    bool isFirstStep() const { return firstStep_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    double elapsed_ = 0;
    bool firstStep_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool done_ = false;
};

} // namespace engine
