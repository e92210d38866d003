#pragma once
// Runs actions one after another, exactly in time: the sequence walks its children by its own
// time (progress × total duration). A child that reaches its duration gets update(1) and stop(),
// and the next child starts in the same frame with the time left over, so no frame is lost at a
// boundary. Instant children run in the frame the sequence reaches them, several in a row all in
// that frame. At progress 1 every remaining child is finished. Stopping the sequence stops the
// running child.
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null, with a log line, when any action is null (a failed create or reverse upstream).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions) { return init(actions.data(), actions.size()); }
    bool init(FiniteTimeAction* const* actions, std::size_t count);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Sequence* clone() const override;
    // The reversed children in reverse order; null if a child has no reverse.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return partCount_; }
    FiniteTimeAction* getAction(std::size_t index) const { return part(index).action.get(); }

    Sequence() = default;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start = 0;   // its start in the sequence's time
    };
    // The parts of short sequences (most) live in the sequence itself: a frame's step reads no
    // other object to reach the running part.
    static constexpr std::size_t kInlineParts = 4;

    const Part& part(std::size_t i) const { return i < kInlineParts ? inlineParts_[i] : moreParts_[i - kInlineParts]; }

    std::size_t current_ = 0;         // the first part not finished yet
    std::size_t partCount_ = 0;
    bool currentStarted_ = false;
    unsigned run_ = 0;                // changes at every start and stop: a call-back may do either
    Part inlineParts_[kInlineParts];
    std::vector<Part> moreParts_;
};

} // namespace engine
