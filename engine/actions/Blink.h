#pragma once
// Blinks a node `times` times over the duration: at progress t it is visible when
// fmod(t, 1/times) > (1/times)/2. The node gets its visibility from before the start back at stop.
#include "engine/actions/Action.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Blink* clone() const override;
    Blink* reverse() const override;  // blinking is the same both ways

    unsigned getTimes() const { return times_; }

    Blink() = default;

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

} // namespace engine
