#pragma once
// Runs actions side by side for the longest one's duration. A shorter action gets update(1) and
// stop() once, in the frame the spawn's time reaches its end, and is not updated after.
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null, with a log line, when any action is null.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Spawn* clone() const override;
    // Each child reversed, the shorter ones delayed so that all end together as they began;
    // null if a child has no reverse.
    Spawn* reverse() const override;

    Spawn() = default;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool running = false;  // started and not finished
    };
    std::vector<Part> parts_;
    unsigned run_ = 0;  // changes at every start and stop: a call-back may do either
};

} // namespace engine
