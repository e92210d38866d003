#pragma once
// Repetition. Repeat plays an action a number of times, exactly in time like a sequence of
// copies: at each boundary the action gets update(1) and stop(), and is started again in the same
// frame with the time left over. RepeatForever plays an interval action again and again by the
// frame time, carrying leftover time into the next round; it is never done.
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Null, with a log line, when `action` is null. Zero times does nothing.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;  // the reversed action, as many times; null without one

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

    Repeat() = default;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned finishedRounds_ = 0;
    bool innerRunning_ = false;
    unsigned run_ = 0;  // changes at every start and stop: a call-back may do either
};

class RepeatForever : public Action {
public:
    // Null, with a log line, when `action` is null.
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;  // the reversed action, forever; null without one

    ActionInterval* getInnerAction() const { return inner_.get(); }

    RepeatForever() = default;

private:
    RefPtr<ActionInterval> inner_;
    double roundTime_ = 0;  // time into the current round
    bool firstStep_ = true;
    unsigned run_ = 0;
};

} // namespace engine
