#pragma once
// Waits a number of seconds of wall-clock time. The time passes while the action is not stepped
// (a paused scene), and the delay ends at the first step after it has run out.
#include <cstdint>

#include "foundation/actions/GameAction.h"

namespace nembrisk {

class GameDelayTime : public GameAction {
public:
    static GameDelayTime* create(float duration);

    void startWithTarget(engine::Node* target) override;
    void update(float phase) override;
    GameDelayTime* clone() const override;
    // A copy: waiting has no direction.
    GameDelayTime* reverse() const override;

    virtual float getDuration() const;
    virtual void setDuration(float duration);

    GameDelayTime() = default;

private:
    float _duration = 0;     // seconds
    int64_t _startTime = 0;  // wall-clock milliseconds at the begin call
};

} // namespace nembrisk
