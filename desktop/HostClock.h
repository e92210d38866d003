#pragma once
// The clock of windowed runs: the real time, with the local hour fixed when the command line asks.
#include "engine/platform/Clock.h"

namespace desktop {

class HostRealClock final : public engine::Clock {
public:
    int64_t nowMicroseconds() const override { return real_.nowMicroseconds(); }
    int localHour() const override { return hourOverride_ >= 0 ? hourOverride_ : real_.localHour(); }
    // -1: the real local hour.
    void setHourOverride(int hour) { hourOverride_ = hour; }

private:
    engine::RealClock real_;
    int hourOverride_ = -1;
};

} // namespace desktop
