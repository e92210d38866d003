#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Marked entries are swept out outside a pass once there are this many more of them than live ones.
constexpr std::size_t kSparseSlack = 64;

template <class Entry>
bool runsBefore(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b)
{
    return a->priority < b->priority || (a->priority == b->priority && a->sequence < b->sequence);
}
} // namespace

Scheduler::Scheduler()
{
    timerTargets_.reserve(256);
    updates_.reserve(256);
}

Scheduler::~Scheduler() = default;

void Scheduler::compactIfSparse()
{
    if (!inTimerPhase_ && removedTimerTargets_ > timerIndex_.size() + kSparseSlack) compactTimers();
    if (!inUpdatePhase_ && removedUpdates_ > updateIndex_.size() + kSparseSlack) compactUpdates();
}

// ---- update callbacks -------------------------------------------------------

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target)
{
    auto it = updateIndex_.find(target);
    return it == updateIndex_.end() ? nullptr : it->second;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool paused)
{
    if (paused) pausedTargets_.insert(target);
    if (UpdateEntry* existing = findUpdate(target)) {
        if (existing->priority != priority) {
            existing->priority = priority;
            updatesNeedSort_ = true;
            if (!inUpdatePhase_) compactUpdates();
        }
        return;
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->sequence = nextSequence_++;
    entry->callback = std::move(callback);
    entry->paused = pausedTargets_.count(target) > 0;
    updateIndex_[target] = entry.get();
    // The newest comes last among its priority: at the end, unless a later priority runs there.
    const bool inOrder = updates_.empty() || !runsBefore(entry, updates_.back());
    if (inUpdatePhase_ || inOrder) {
        // During the pass it joins after the entries being run; the order is restored after it.
        if (!inOrder) updatesNeedSort_ = true;
        updates_.push_back(std::move(entry));
        return;
    }
    updates_.insert(std::upper_bound(updates_.begin(), updates_.end(), entry, runsBefore<UpdateEntry>), std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    auto it = updateIndex_.find(target);
    if (it == updateIndex_.end()) return;
    UpdateEntry& entry = *it->second;
    updateIndex_.erase(it);
    entry.removed = true;
    ++removedUpdates_;
    // Outside the pass nothing runs it any more: what it holds goes now, as if it were swept out.
    if (!inUpdatePhase_) entry.callback = nullptr;
    compactIfSparse();
}

void Scheduler::compactUpdates()
{
    // Removal keeps the order; only entries placed out of order need a sort (tearing down a scene of
    // a thousand nodes must not sort a thousand times).
    if (removedUpdates_ > 0) {
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& e) { return e->removed; }),
                       updates_.end());
    }
    if (updatesNeedSort_) std::stable_sort(updates_.begin(), updates_.end(), runsBefore<UpdateEntry>);
    removedUpdates_ = 0;
    updatesNeedSort_ = false;
}

void Scheduler::runUpdates(float dt)
{
    inUpdatePhase_ = true;
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The callback may schedule more updates, which can move the list (not the entries): index,
        // never hold an iterator; entries are only marked during the pass, so the callback itself
        // stays alive.
        UpdateEntry& entry = *updates_[i];
        if (entry.removed || entry.paused) continue;
        entry.callback(dt);
    }
    inUpdatePhase_ = false;
    if (removedUpdates_ > 0 || updatesNeedSort_) compactUpdates();
}

// ---- timers -----------------------------------------------------------------

Scheduler::TimerTarget* Scheduler::findTimerTarget(const Ref* target)
{
    auto it = timerIndex_.find(target);
    return it == timerIndex_.end() ? nullptr : it->second;
}

const Scheduler::TimerTarget* Scheduler::findTimerTarget(const Ref* target) const
{
    auto it = timerIndex_.find(target);
    return it == timerIndex_.end() ? nullptr : it->second;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused)
{
    if (paused) pausedTargets_.insert(target);
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) {
        auto fresh = std::make_unique<TimerTarget>();
        fresh->target = target;
        fresh->paused = pausedTargets_.count(target) > 0;
        entry = fresh.get();
        timerIndex_[target] = entry;
        timerTargets_.push_back(std::move(fresh));
    }
    for (Timer& timer : entry->timers) {
        if (!timer.removed && timer.key == key) {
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
    timer.waitingForDelay = delay > 0;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::dropTimerTarget(TimerTarget& entry)
{
    if (entry.removed) return;
    entry.removed = true;
    timerIndex_.erase(entry.target);
    ++removedTimerTargets_;
}

void Scheduler::markTimerRemoved(TimerTarget&, Timer& timer)
{
    timer.removed = true;
    timersNeedCompaction_ = true;
}

void Scheduler::unschedule(Ref* target, const std::string& key)
{
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) {
        if (!timer.removed && timer.key == key) markTimerRemoved(*entry, timer);
    }
    if (inTimerPhase_) return;
    // Outside the pass this target's list is swept at once (a few timers), and a target left
    // without timers leaves the order, as a whole sweep would have it.
    entry->timers.erase(std::remove_if(entry->timers.begin(), entry->timers.end(), [](const Timer& t) { return t.removed; }),
                        entry->timers.end());
    if (entry->timers.empty()) dropTimerTarget(*entry);
    compactIfSparse();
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
        for (Timer& timer : entry->timers) markTimerRemoved(*entry, timer);
        if (!inTimerPhase_) entry->timers.clear();
        dropTimerTarget(*entry);
    }
    unscheduleUpdate(target);
    pausedTargets_.erase(target);
    compactIfSparse();
}

void Scheduler::unscheduleAll()
{
    for (auto& entry : timerTargets_) {
        for (Timer& timer : entry->timers) timer.removed = true;
        dropTimerTarget(*entry);
    }
    timersNeedCompaction_ = true;
    for (auto& entry : updates_) {
        if (entry->removed) continue;
        entry->removed = true;
        ++removedUpdates_;
    }
    updateIndex_.clear();
    pausedTargets_.clear();
    if (!inTimerPhase_) compactTimers();
    if (!inUpdatePhase_) compactUpdates();
}

void Scheduler::compactTimers()
{
    for (auto& entry : timerTargets_) {
        if (entry->removed) continue;
        entry->timers.erase(std::remove_if(entry->timers.begin(), entry->timers.end(), [](const Timer& t) { return t.removed; }),
                            entry->timers.end());
        if (entry->timers.empty()) dropTimerTarget(*entry);
    }
    timerTargets_.erase(std::remove_if(timerTargets_.begin(), timerTargets_.end(), [](const auto& e) { return e->removed; }),
                        timerTargets_.end());
    removedTimerTargets_ = 0;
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
        // The target entry stays put; its timer list may move when a callback schedules on it.
        TimerTarget& target = *timerTargets_[t];
        if (target.removed || target.paused) continue;
        const std::size_t timerCount = target.timers.size();
        for (std::size_t i = 0; i < timerCount; ++i) {
            // Re-read through the index each time: a callback may schedule on this target and
            // move its timer list, or pause or unschedule it.
            if (target.removed || target.paused) break;
            Timer& timer = target.timers[i];
            if (timer.removed) continue;
            timer.elapsed += dt;
            float firedDt = 0;
            if (timer.waitingForDelay) {
                if (timer.elapsed < timer.delay) continue;
                firedDt = static_cast<float>(timer.elapsed);
                timer.elapsed -= timer.delay;
                timer.waitingForDelay = false;
            } else {
                if (timer.elapsed < timer.interval) continue;
                firedDt = static_cast<float>(timer.elapsed);
                timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.interval : 0;
            }
            // A frame much longer than the interval fires once, not in a burst.
            if (timer.interval > 0 && timer.elapsed >= timer.interval) timer.elapsed = 0;
            const bool last = timer.repeat != kRepeatForever && timer.fired >= timer.repeat;
            ++timer.fired;
            if (last) markTimerRemoved(target, timer);
            // Timers are only marked during the pass, so the callback outlives its own call even
            // when it unschedules itself. `timer` may move while it runs: not touched afterwards.
            Callback& callback = *timer.callback;
            callback(firedDt);
        }
    }
    inTimerPhase_ = false;
    if (timersNeedCompaction_ || removedTimerTargets_ > 0) compactTimers();
}

} // namespace engine
