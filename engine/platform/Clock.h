#pragma once
// All time the engine and the game read comes from the current Clock. The real clock reads the
// system; the manual clock is moved by its owner (headless runs: exactly 1/60 s per frame).
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time since the Unix epoch, in microseconds.
    virtual int64_t nowMicroseconds() const = 0;
    // The local hour of the day, 0-23.
    virtual int localHour() const = 0;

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
    explicit ManualClock(int64_t epochSeconds = kDefaultEpoch);

    int64_t nowMicroseconds() const override;
    int localHour() const override;

    // Moves the clock forward; the offset is kept apart from the epoch so that steps of 1/60 s
    // stay exact to well under a microsecond over hours of game time.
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
};

} // namespace engine
