#pragma once
// Tweens of a node's content size. The By action adds a change to the size the node has when the
// action starts; the To action goes from that size to a fixed end.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace nembrisk {

class ChangingContentSizeBy : public engine::ActionInterval {
public:
    static ChangingContentSizeBy* create(float duration, const engine::Size& delta);
    bool initWithDuration(float duration, const engine::Size& delta);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ChangingContentSizeBy* clone() const override;
    // The opposite change over the same time.
    ChangingContentSizeBy* reverse() const override;

    ChangingContentSizeBy() = default;

protected:
    engine::Size _delta;
    engine::Size _startSize;  // the target's content size at the start
};

// Its change is worked out at each start, so its reverse (inherited) undoes the change of the
// last start.
class ChangingContentSizeTo : public ChangingContentSizeBy {
public:
    static ChangingContentSizeTo* create(float duration, const engine::Size& endSize);
    bool initWithDuration(float duration, const engine::Size& endSize);

    void startWithTarget(engine::Node* target) override;
    ChangingContentSizeTo* clone() const override;

    ChangingContentSizeTo() = default;

private:
    engine::Size _endSize;
};

} // namespace nembrisk
