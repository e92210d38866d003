/*
 * Derives whole seconds and milliseconds from one virtual microsecond reading, so a clock need
 * only supply that and the hour. Callers share a process-wide pointer that falls back to a
 * function-local real clock while it is null. The manual clock stands still until advanced and
 * ignores zero or negative steps.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>

namespace engine {

namespace {
RealClock& realClock()
{
    static RealClock clock;
    return clock;
}
Clock* gCurrent = nullptr;
} // namespace

int64_t Clock::nowSeconds() const
{
    const int64_t us = nowMicroseconds();
    // Integer division truncates toward zero, so a negative time is negated and rounded up: -1 µs
    // gives -((1 + 999999) / 1000000) = -1, not 0.
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

int64_t Clock::nowMilliseconds() const
{
    const int64_t us = nowMicroseconds();
    const int64_t seconds = nowSeconds();
    return seconds * 1000 + (us - seconds * 1000000) / 1000;
}

Clock& Clock::current()
{
    if (gCurrent) return *gCurrent;
    return realClock();
}

void Clock::setCurrent(Clock* clock) { gCurrent = clock; }

int64_t RealClock::nowMicroseconds() const
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

int RealClock::localHour() const
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

ManualClock::ManualClock(int64_t epochSeconds) : epochSeconds_(epochSeconds) {}

int64_t ManualClock::nowMicroseconds() const
{
    // Round to the nearest microsecond so that 60 steps of 1/60 s land exactly on a whole second.
    return epochSeconds_ * 1000000 + static_cast<int64_t>(std::llround(offsetSeconds_ * 1e6));
}

int ManualClock::localHour() const
{
    if (hourOverride_ >= 0) return hourOverride_ % 24;
    // Before 1970 the remainder is negative; adding a day corrects it: -3600 becomes 82800, hour
    // 23.
    const int64_t secondsOfDay = ((nowSeconds() % 86400) + 86400) % 86400;
    return static_cast<int>(secondsOfDay / 3600);
}

void ManualClock::advance(double seconds)
{
    if (seconds > 0) offsetSeconds_ += seconds;
}

} // namespace engine
