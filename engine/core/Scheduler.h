#pragma once
// Per-frame update callbacks and interval timers, by target.
//
// Within a frame, update callbacks run first (by priority, then in order of scheduling), then
// timers fire (targets in the order they first got a timer). Anything scheduled during a phase
// starts with the next frame; anything unscheduled during a phase is skipped at once.
// The scheduler does not retain targets: a node unschedules everything when it is destroyed.
//
// Cost: finding a target's entries is a hash look-up, and removed entries are only marked; they
// are swept out after a frame's pass, or once they outnumber the live ones, so that scheduling or
// unscheduling one target costs the same however many others there are (a scene of thousands of
// nodes is built and torn down in time proportional to its size).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    // A target has at most one update callback; scheduling it again only changes the priority.
    void scheduleUpdate(Ref* target, int priority, Callback callback, bool paused);
    void unscheduleUpdate(Ref* target);

    // `repeat` + 1 firings, or without end for kRepeatForever. An existing key of the same target
    // only gets the new interval.
    void schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(const Ref* target, const std::string& key) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // A paused target keeps its timers and update callback but none of them advance.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void runUpdates(float dt);
    void runTimers(float dt);

private:
    struct Timer {
        std::string key;
        std::unique_ptr<Callback> callback;  // on the heap, so it stays put while the list grows
        float interval = 0;
        float delay = 0;
        unsigned repeat = 0;    // firings left after the first; kRepeatForever for ever
        unsigned fired = 0;
        double elapsed = 0;
        bool waitingForDelay = false;
        bool removed = false;
    };
    struct TimerTarget {
        Ref* target = nullptr;
        bool paused = false;
        bool removed = false;
        std::vector<Timer> timers;
    };
    struct UpdateEntry {
        Ref* target = nullptr;
        int priority = 0;
        unsigned sequence = 0;
        Callback callback;
        bool paused = false;
        bool removed = false;
    };

    TimerTarget* findTimerTarget(const Ref* target);
    const TimerTarget* findTimerTarget(const Ref* target) const;
    UpdateEntry* findUpdate(const Ref* target);
    void markTimerRemoved(TimerTarget& entry, Timer& timer);
    // The target leaves the timer order (it is swept out later); `target` stays in pausedTargets_.
    void dropTimerTarget(TimerTarget& entry);
    void compactTimers();
    void compactUpdates();
    // Outside the passes: sweeps the marked entries out once they outnumber the live ones.
    void compactIfSparse();

    // Entries on the heap, so that they stay put while the lists grow or are swept (the indexes
    // point at them).
    std::vector<std::unique_ptr<TimerTarget>> timerTargets_;
    std::unordered_map<const Ref*, TimerTarget*> timerIndex_;  // the live ones
    std::size_t removedTimerTargets_ = 0;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::unordered_map<const Ref*, UpdateEntry*> updateIndex_;  // the live ones
    std::size_t removedUpdates_ = 0;
    // Every paused target, whether or not it has timers yet: what it schedules later starts paused.
    std::unordered_set<const Ref*> pausedTargets_;
    unsigned nextSequence_ = 0;
    bool inTimerPhase_ = false;
    bool inUpdatePhase_ = false;
    bool timersNeedCompaction_ = false;
    // Entries whose place in the priority order is stale (appended during the pass, or re-prioritised).
    bool updatesNeedSort_ = false;
};

} // namespace engine
