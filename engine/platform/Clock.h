#pragma once
// All time the engine and the game read comes from the current Clock. The real clock reads the
// system; the manual clock is moved by its owner (headless runs: exactly 1/60 s per frame).
#include <cstdint>
#include <ctime>
#include <limits>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time since the Unix epoch, in microseconds.
    virtual int64_t nowMicroseconds() const = 0;
    // The local hour of the day, 0-23.
    virtual int localHour() const = 0;
    // The calendar date and time of `seconds` since the Unix epoch where the clock is: the
    // system's local time (the manual clock counts in UTC, as its hour does).
    virtual std::tm calendarTime(int64_t seconds) const;

    // Every clock counts microseconds in an int64_t, on every target (time_t and long are 32 bits on
    // some phones, and are not what it counts in): the latest moment it can hold is INT64_MAX µs,
    // 9223372036854.775807 s since 1970 (the year 294247). kLatestWholeSecond is the last whole
    // second held.
    static constexpr int64_t kLatestMicroseconds = std::numeric_limits<int64_t>::max();
    static constexpr int64_t kMicrosecondsPerSecond = 1000000;
    static constexpr int64_t kLatestWholeSecond = kLatestMicroseconds / kMicrosecondsPerSecond;
    // True when a clock at `fromMicroseconds` (0 or later) can move `seconds` on and still hold the
    // moment, with a few milliseconds to spare for the rounding of a double.
    static bool canAdvance(int64_t fromMicroseconds, double seconds);

    int64_t nowSeconds() const;       // whole seconds, rounded down
    int64_t nowMilliseconds() const;  // seconds × 1000 + microseconds / 1000

    // The clock every part of the process reads. Never null: starts as the real clock.
    static Clock& current();
    // Installs `clock` (not owned) as the current clock; null restores the real clock.
    static void setCurrent(Clock* clock);
};

class RealClock final : public Clock {
public:
    int64_t nowMicroseconds() const override;
    int localHour() const override;
};

class ManualClock final : public Clock {
public:
    // An epoch outside 0 to kLatestWholeSecond is taken as the nearest of the two (logged).
    explicit ManualClock(int64_t epochSeconds = kDefaultEpoch);

    int64_t nowMicroseconds() const override;
    int localHour() const override;
    std::tm calendarTime(int64_t seconds) const override;

    // Moves the clock forward; the offset is kept apart from the epoch so that steps of 1/60 s
    // stay exact to well under a microsecond over hours of game time. A step past the latest moment
    // the clock holds stops it just short of that moment (one log line) instead of overflowing:
    // hosts refuse runs that would get there.
    void advance(double seconds);
    double secondsSinceEpochStart() const { return offsetSeconds_; }
    // Fixes the hour that localHour() reports (-1: derive it from the time, in UTC).
    void setHourOverride(int hour) { hourOverride_ = hour; }

    // 2026-01-01 12:00:00 UTC: a fixed, ordinary moment for deterministic runs.
    static constexpr int64_t kDefaultEpoch = 1767268800;

private:
    int64_t epochSeconds_;
    double offsetSeconds_ = 0;
    int hourOverride_ = -1;
    bool reachedItsEnd_ = false;
};

} // namespace engine
