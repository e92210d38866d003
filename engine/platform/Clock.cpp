#include "engine/platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sys/time.h>

#include "engine/base/Log.h"

// The real clock reads the system's time_t: 32 bits of it run out in January 2038. Every build but
// a 32-bit phone's has 64 (32-bit ARM Linux asks glibc for it: cmake/toolchains/debian-armhf.cmake);
// Android's 32-bit libc has no 64-bit time_t (docs/engine.md).
#if !defined(__ANDROID__)
static_assert(sizeof(std::time_t) >= 8, "a 32-bit time_t: build with -D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64");
#endif

namespace engine {

namespace {
// A double near 2^63 µs is exact only to a few thousand µs: what a check lets pass must still fit
// after the clock's own rounding.
constexpr int64_t kRoundingRoomMicroseconds = 8192;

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

bool Clock::canAdvance(int64_t fromMicroseconds, double seconds)
{
    if (fromMicroseconds < 0 || !(seconds >= 0)) return false;
    const int64_t room = kLatestMicroseconds - fromMicroseconds - kRoundingRoomMicroseconds;
    const double span = std::ceil(seconds * static_cast<double>(kMicrosecondsPerSecond));
    // Compared as doubles first: a span of 2^63 µs or more has no int64_t.
    return room >= 0 && span <= static_cast<double>(room) && static_cast<int64_t>(span) <= room;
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

std::tm Clock::calendarTime(int64_t seconds) const
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

int RealClock::localHour() const
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

ManualClock::ManualClock(int64_t epochSeconds) : epochSeconds_(std::clamp<int64_t>(epochSeconds, 0, kLatestWholeSecond))
{
    if (epochSeconds_ != epochSeconds) {
        log("clock: an epoch of %lld s is beyond what the clock holds; it starts at %lld s", static_cast<long long>(epochSeconds),
            static_cast<long long>(epochSeconds_));
    }
}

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

std::tm ManualClock::calendarTime(int64_t seconds) const
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    return utc;
}

void ManualClock::advance(double seconds)
{
    if (!(seconds > 0)) return;
    const int64_t epochMicroseconds = epochSeconds_ * kMicrosecondsPerSecond;
    if (canAdvance(epochMicroseconds, offsetSeconds_ + seconds)) {
        offsetSeconds_ += seconds;
        return;
    }
    // Whole seconds short of the end, so that the rounding in nowMicroseconds() stays inside it.
    const int64_t roomSeconds = (kLatestMicroseconds - epochMicroseconds) / kMicrosecondsPerSecond - 1;
    offsetSeconds_ = std::max(offsetSeconds_, static_cast<double>(std::max<int64_t>(roomSeconds, 0)));
    if (!reachedItsEnd_) log("clock: the manual clock has reached the latest moment it can hold and stops there");
    reachedItsEnd_ = true;
}

} // namespace engine
