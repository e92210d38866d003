/*
 * Holds update callbacks in one list sorted by priority and timers in another grouped by target,
 * and runs each list in its own pass. During a pass its list is neither erased from nor reordered:
 * entries are flagged or appended, and compactUpdates() or compactTimers() tidies up when the pass
 * ends. Outside the pass the tidying happens at once. A pause is kept both as a flag on the
 * entries, which the passes read, and in pausedTargets_, which covers targets that have no entry
 * yet.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Scheduler::Scheduler()
{
    timerTargets_.reserve(256);
    updates_.reserve(256);
}

Scheduler::~Scheduler() = default;

// ---- update callbacks -------------------------------------------------------

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target)
{
    for (UpdateEntry& entry : updates_) {
        // Entries flagged during the pass do not count, so a target that unschedules and schedules
        // again within one pass gets a new entry beside the dead one.
        if (entry.target == target && !entry.removed) return &entry;
    }
    return nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool paused)
{
    if (paused) pausedTargets_.insert(target);
    if (UpdateEntry* existing = findUpdate(target)) {
        if (existing->priority != priority) {
            existing->priority = priority;
            updatesNeedCompaction_ = updatesNeedSort_ = true;
            if (!inUpdatePhase_) compactUpdates();
        }
        return;
    }
    UpdateEntry entry;
    entry.target = target;
    entry.priority = priority;
    entry.sequence = nextSequence_++;
    entry.callback = std::make_unique<Callback>(std::move(callback));
    entry.paused = pausedTargets_.count(target) > 0;
    if (inUpdatePhase_) {
        // Joins after the current pass; the order is restored at the next compaction.
        updates_.push_back(std::move(entry));
        updatesNeedCompaction_ = updatesNeedSort_ = true;
        return;
    }
    // The list is sorted whenever no update pass is running, which the binary search relies on.
    // The entry has the newest sequence number, so it lands behind its equals: with priorities 0,
    // 0 and 5 listed, another 0 goes in at index 2.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
        return a.priority < b.priority || (a.priority == b.priority && a.sequence < b.sequence);
    });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    if (UpdateEntry* entry = findUpdate(target)) {
        // Flagged, not erased: the callback may be the one running now, and erasing the entry
        // would destroy the function during its own call.
        entry->removed = true;
        updatesNeedCompaction_ = true;
        if (!inUpdatePhase_) compactUpdates();
    }
}

void Scheduler::compactUpdates()
{
    // Removal keeps the order; only entries placed out of order need a sort (tearing down a scene of
    // a thousand nodes must not sort a thousand times).
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
    if (updatesNeedSort_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
            return a.priority < b.priority || (a.priority == b.priority && a.sequence < b.sequence);
        });
    }
    updatesNeedCompaction_ = updatesNeedSort_ = false;
}

void Scheduler::runUpdates(float dt)
{
    inUpdatePhase_ = true;
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The callback may schedule more updates, which can move the vector: index, never hold
        // references; entries are only marked during the pass, so the callback itself stays alive.
        if (updates_[i].removed || updates_[i].paused) continue;
        // Refers to the heap object and not to the entry, so it stays valid when the vector
        // reallocates during the call.
        Callback& callback = *updates_[i].callback;
        callback(dt);
    }
    inUpdatePhase_ = false;
    if (updatesNeedCompaction_) compactUpdates();
}

// ---- timers -----------------------------------------------------------------

Scheduler::TimerTarget* Scheduler::findTimerTarget(const Ref* target)
{
    for (TimerTarget& entry : timerTargets_) {
        if (entry.target == target && !entry.removed) return &entry;
    }
    return nullptr;
}

const Scheduler::TimerTarget* Scheduler::findTimerTarget(const Ref* target) const
{
    for (const TimerTarget& entry : timerTargets_) {
        if (entry.target == target && !entry.removed) return &entry;
    }
    return nullptr;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused)
{
    if (paused) pausedTargets_.insert(target);
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) {
        TimerTarget fresh;
        fresh.target = target;
        fresh.paused = pausedTargets_.count(target) > 0;
        timerTargets_.push_back(std::move(fresh));
        entry = &timerTargets_.back();
    }
    for (Timer& timer : entry->timers) {
        if (!timer.removed && timer.key == key) {
            // The elapsed time is kept and measured against the new interval: for a timer past its
            // delay with 0.4 s gone, a change to 0.3 fires on the next run.
            timer.interval = interval;
            return;
        }
    }
    Timer timer;
    timer.key = key;
    timer.callback = std::make_unique<Callback>(std::move(callback));
    timer.interval = interval;
    timer.delay = delay;
    timer.repeat = repeat;
    // Without a delay the first firing comes after one full interval; with one, it comes when the
    // delay is over and the interval counts from there.
    timer.waitingForDelay = delay > 0;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key)
{
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) {
        if (!timer.removed && timer.key == key) {
            timer.removed = true;
            timersNeedCompaction_ = true;
        }
    }
    if (!inTimerPhase_) compactTimers();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const
{
    const TimerTarget* entry = findTimerTarget(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const Timer& t) { return !t.removed && t.key == key; });
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    if (TimerTarget* entry = findTimerTarget(target)) {
        // Flagging the group itself hides it from findTimerTarget(), so a timer scheduled later in
        // the same pass starts a new group at the end of the list.
        entry->removed = true;
        for (Timer& timer : entry->timers) timer.removed = true;
        timersNeedCompaction_ = true;
        if (!inTimerPhase_) compactTimers();
    }
    unscheduleUpdate(target);
    // The set knows targets by address alone, so an entry left here would make a later object at
    // the same address start paused.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll()
{
    for (TimerTarget& entry : timerTargets_) {
        entry.removed = true;
        for (Timer& timer : entry.timers) timer.removed = true;
    }
    for (UpdateEntry& entry : updates_) entry.removed = true;
    timersNeedCompaction_ = updatesNeedCompaction_ = true;
    pausedTargets_.clear();
    // The phases are checked separately: called from an update callback, this compacts the timers
    // at once and the updates when their pass ends.
    if (!inTimerPhase_) compactTimers();
    if (!inUpdatePhase_) compactUpdates();
}

void Scheduler::compactTimers()
{
    for (TimerTarget& entry : timerTargets_) {
        entry.timers.erase(std::remove_if(entry.timers.begin(), entry.timers.end(), [](const Timer& t) { return t.removed; }),
                           entry.timers.end());
        // A target without timers gives up its place, so if it schedules again it joins at the
        // end.
        if (entry.timers.empty()) entry.removed = true;
    }
    timerTargets_.erase(std::remove_if(timerTargets_.begin(), timerTargets_.end(), [](const TimerTarget& e) { return e.removed; }),
                        timerTargets_.end());
    timersNeedCompaction_ = false;
}

void Scheduler::pauseTarget(Ref* target)
{
    pausedTargets_.insert(target);
    if (TimerTarget* entry = findTimerTarget(target)) entry->paused = true;
    if (UpdateEntry* entry = findUpdate(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target)
{
    pausedTargets_.erase(target);
    if (TimerTarget* entry = findTimerTarget(target)) entry->paused = false;
    if (UpdateEntry* entry = findUpdate(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::runTimers(float dt)
{
    inTimerPhase_ = true;
    const std::size_t targetCount = timerTargets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        if (timerTargets_[t].removed || timerTargets_[t].paused) continue;
        // Counted before the first firing, so timers that a callback adds to its own target wait
        // for the next run.
        const std::size_t timerCount = timerTargets_[t].timers.size();
        for (std::size_t i = 0; i < timerCount; ++i) {
            // Re-read through the indices each time: a callback may schedule on this target and
            // move its timer list, or pause or unschedule it.
            if (timerTargets_[t].removed || timerTargets_[t].paused) break;
            Timer& timer = timerTargets_[t].timers[i];
            if (timer.removed) continue;
            timer.elapsed += dt;
            float firedDt = 0;
            if (timer.waitingForDelay) {
                // With a delay of 1 and 1.2 elapsed, the timer fires with 1.2 and carries 0.2 into
                // the first interval.
                if (timer.elapsed < timer.delay) continue;
                firedDt = static_cast<float>(timer.elapsed);
                timer.elapsed -= timer.delay;
                timer.waitingForDelay = false;
            } else {
                if (timer.elapsed < timer.interval) continue;
                firedDt = static_cast<float>(timer.elapsed);
                // The overshoot is carried over so that firings do not drift: an interval of 0.5
                // with frames of 0.2 fires at 0.6 and keeps 0.1. With an interval of 0 the timer
                // fires on each run and starts again from 0.
                timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.interval : 0;
            }
            // A frame much longer than the interval fires once, not in a burst.
            if (timer.interval > 0 && timer.elapsed >= timer.interval) timer.elapsed = 0;
            // Tested before the count goes up: with repeat 2 the firings see 0, 1 and 2, and the
            // third is the last. Repeat 0 fires once.
            const bool last = timer.repeat != kRepeatForever && timer.fired >= timer.repeat;
            ++timer.fired;
            if (last) {
                // Marked before the call, so during the last firing isScheduled() no longer sees
                // this timer and the callback can schedule the same key afresh.
                timer.removed = true;
                timersNeedCompaction_ = true;
            }
            // Timers are only marked during the pass, so the callback outlives its own call even
            // when it unschedules itself. `timer` may move while it runs: not touched afterwards.
            Callback& callback = *timer.callback;
            callback(firedDt);
        }
    }
    inTimerPhase_ = false;
    if (timersNeedCompaction_) compactTimers();
}

} // namespace engine
