#pragma once
// Counts the number a label shows from one integer to another over a duration: the money label
// counting up after a paid catch. On a node that is not a label it does nothing.
#include "engine/actions/Action.h"

namespace nembrisk {

class ScoreFromTo : public engine::ActionInterval {
public:
    static ScoreFromTo* create(float duration, int from, int to);
    // `stepTime` seconds per unit counted: the duration grows with the distance. Expects to >= from.
    static ScoreFromTo* createWithFixedStepTime(float stepTime, int from, int to);
    bool initWithDuration(float duration, int from, int to);

    // Shows from + (to - from) × t, truncated toward zero.
    void update(float t) override;
    ScoreFromTo* clone() const override;
    // Counts back from `to` to `from` over the same time.
    ScoreFromTo* reverse() const override;

    int getFrom() const { return _from; }
    int getTo() const { return _to; }

    ScoreFromTo() = default;

private:
    int _from = 0;
    int _to = 0;
};

} // namespace nembrisk
