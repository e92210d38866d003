#pragma once
// Per-frame update calls and interval timers, by node.
//
// Within a frame, update calls run first (by priority, then in order of scheduling), then timers
// fire (targets in the order they first got a timer). Anything scheduled during a phase starts with
// the next frame; anything unscheduled during a phase is skipped at once.
// The scheduler does not retain targets: a node unschedules everything when it is destroyed.
//
// Cost: what the scheduler keeps of a node is found in the node (ScheduleSlots), and removed
// entries are only marked; they are swept out after a frame's pass, or once they outnumber the live
// ones, so that scheduling or unscheduling one target costs the same however many others there are
// (a scene of thousands of nodes is built and torn down in time proportional to its size). The
// update entries lie side by side in one list, which the frame walks in order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// One node's timers (the scheduler's own record).
struct TimerList {
    struct Timer {
        std::string key;
        std::unique_ptr<std::function<void(float)>> callback;  // on the heap, so it stays put while the list grows
        float interval = 0;
        float delay = 0;
        unsigned repeat = 0;    // firings left after the first; kRepeatForever for ever
        unsigned fired = 0;
        double elapsed = 0;
        bool waitingForDelay = false;
        bool removed = false;
    };
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<Timer> timers;
};

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    // Calls target->update(dt) every frame. A target has one update; scheduling it again only
    // changes the priority.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    // `repeat` + 1 firings, or without end for kRepeatForever. An existing key of the same target
    // only gets the new interval.
    void schedule(Node* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();

    // A paused target keeps its timers and update but none of them advance.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void runUpdates(float dt);
    void runTimers(float dt);

private:
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        unsigned sequence = 0;
        bool paused = false;
        bool removed = false;
    };

    void markTimerRemoved(TimerList::Timer& timer);
    // The target leaves the timer order (it is swept out later).
    void dropTimerTarget(TimerList& entry);
    void compactTimers();
    void compactUpdates();
    // Tells the targets of entries [from, end) where their entries are now.
    void renumberUpdates(std::size_t from);
    // Outside the passes: sweeps the marked entries out once they outnumber the live ones.
    void compactIfSparse();

    // Timer targets on the heap, so that they stay put while the list grows or is swept (the
    // targets point at them).
    std::vector<std::unique_ptr<TimerList>> timerTargets_;
    std::size_t removedTimerTargets_ = 0;
    std::vector<UpdateEntry> updates_;   // in the order they run (their targets know their places)
    std::size_t removedUpdates_ = 0;
    unsigned nextSequence_ = 0;
    bool inTimerPhase_ = false;
    bool inUpdatePhase_ = false;
    bool timersNeedCompaction_ = false;
    // Entries whose place in the priority order is stale (appended during the pass, or re-prioritised).
    bool updatesNeedSort_ = false;
};

} // namespace engine
