#pragma once
// What the scheduler keeps of a node in the node itself: where its update entry is and its timers,
// so that scheduling and unscheduling look nothing up and allocate nothing for the update. Only the
// Scheduler reads and writes it.
#include <cstdint>

namespace engine {

struct TimerList;

struct ScheduleSlots {
    int32_t update = -1;           // its entry in the scheduler's update list; -1: none
    TimerList* timers = nullptr;   // its timers; null: none
    bool pausedMark = false;       // paused: what it schedules starts paused
};

} // namespace engine
