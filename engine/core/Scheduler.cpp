#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Marked entries are swept out outside a pass once there are this many more of them than live ones.
constexpr std::size_t kSparseSlack = 64;
// How many entries ahead the frame's walk asks the memory for the next targets.
constexpr std::size_t kLookAhead = 4;

template <class Entry>
bool runsBefore(const Entry& a, const Entry& b)
{
    return a.priority < b.priority || (a.priority == b.priority && a.sequence < b.sequence);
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
    const std::size_t liveTimerTargets = timerTargets_.size() - removedTimerTargets_;
    const std::size_t liveUpdates = updates_.size() - removedUpdates_;
    if (!inTimerPhase_ && removedTimerTargets_ > liveTimerTargets + kSparseSlack) compactTimers();
    if (!inUpdatePhase_ && removedUpdates_ > liveUpdates + kSparseSlack) compactUpdates();
}

// ---- update calls -----------------------------------------------------------

void Scheduler::renumberUpdates(std::size_t from)
{
    for (std::size_t i = from; i < updates_.size(); ++i) {
        if (!updates_[i].removed) updates_[i].target->scheduleSlots_.update = static_cast<int32_t>(i);
    }
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    ScheduleSlots& slots = target->scheduleSlots_;
    if (paused) slots.pausedMark = true;
    if (slots.update >= 0) {
        UpdateEntry& existing = updates_[static_cast<std::size_t>(slots.update)];
        if (existing.priority != priority) {
            existing.priority = priority;
            updatesNeedSort_ = true;
            if (!inUpdatePhase_) compactUpdates();
        }
        return;
    }
    UpdateEntry entry;
    entry.target = target;
    entry.priority = priority;
    entry.sequence = nextSequence_++;
    entry.paused = slots.pausedMark;
    // The newest comes last among its priority: at the end, unless a later priority runs there.
    const bool inOrder = updates_.empty() || !runsBefore(entry, updates_.back());
    if (inUpdatePhase_ || inOrder) {
        // During the pass it joins after the entries being run; the order is restored after it.
        if (!inOrder) updatesNeedSort_ = true;
        slots.update = static_cast<int32_t>(updates_.size());
        updates_.push_back(entry);
        return;
    }
    const auto at = std::upper_bound(updates_.begin(), updates_.end(), entry, runsBefore<UpdateEntry>);
    const std::size_t place = static_cast<std::size_t>(at - updates_.begin());
    updates_.insert(at, entry);
    renumberUpdates(place);
}

void Scheduler::unscheduleUpdate(Node* target)
{
    ScheduleSlots& slots = target->scheduleSlots_;
    if (slots.update < 0) return;
    updates_[static_cast<std::size_t>(slots.update)].removed = true;
    slots.update = -1;
    ++removedUpdates_;
    compactIfSparse();
}

void Scheduler::compactUpdates()
{
    // Removal keeps the order; only entries placed out of order need a sort (tearing down a scene of
    // a thousand nodes must not sort a thousand times).
    if (removedUpdates_ > 0) {
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                       updates_.end());
    }
    if (updatesNeedSort_) std::stable_sort(updates_.begin(), updates_.end(), runsBefore<UpdateEntry>);
    if (removedUpdates_ > 0 || updatesNeedSort_) renumberUpdates(0);
    removedUpdates_ = 0;
    updatesNeedSort_ = false;
}

void Scheduler::runUpdates(float dt)
{
    inUpdatePhase_ = true;
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kLookAhead < count) __builtin_prefetch(updates_[i + kLookAhead].target);
        // An update may schedule more, which can move the list: indexed, never held. Entries are
        // only marked during the pass.
        const UpdateEntry& entry = updates_[i];
        if (entry.removed || entry.paused) continue;
        entry.target->update(dt);
    }
    inUpdatePhase_ = false;
    if (removedUpdates_ > 0 || updatesNeedSort_) compactUpdates();
}

// ---- timers -----------------------------------------------------------------

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused)
{
    ScheduleSlots& slots = target->scheduleSlots_;
    if (paused) slots.pausedMark = true;
    TimerList* entry = slots.timers;
    if (!entry) {
        auto fresh = std::make_unique<TimerList>();
        fresh->target = target;
        fresh->paused = slots.pausedMark;
        entry = fresh.get();
        slots.timers = entry;
        timerTargets_.push_back(std::move(fresh));
    }
    for (TimerList::Timer& timer : entry->timers) {
        if (!timer.removed && timer.key == key) {
            timer.interval = interval;
            return;
        }
    }
    TimerList::Timer timer;
    timer.key = key;
    timer.callback = std::make_unique<Callback>(std::move(callback));
    timer.interval = interval;
    timer.delay = delay;
    timer.repeat = repeat;
    timer.waitingForDelay = delay > 0;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::dropTimerTarget(TimerList& entry)
{
    if (entry.removed) return;
    entry.removed = true;
    entry.target->scheduleSlots_.timers = nullptr;
    ++removedTimerTargets_;
}

void Scheduler::markTimerRemoved(TimerList::Timer& timer)
{
    timer.removed = true;
    timersNeedCompaction_ = true;
}

void Scheduler::unschedule(Node* target, const std::string& key)
{
    TimerList* entry = target->scheduleSlots_.timers;
    if (!entry) return;
    for (TimerList::Timer& timer : entry->timers) {
        if (!timer.removed && timer.key == key) markTimerRemoved(timer);
    }
    if (inTimerPhase_) return;
    // Outside the pass this target's list is swept at once (a few timers), and a target left
    // without timers leaves the order, as a whole sweep would have it.
    entry->timers.erase(std::remove_if(entry->timers.begin(), entry->timers.end(),
                                       [](const TimerList::Timer& t) { return t.removed; }),
                        entry->timers.end());
    if (entry->timers.empty()) dropTimerTarget(*entry);
    compactIfSparse();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const
{
    const TimerList* entry = target->scheduleSlots_.timers;
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const TimerList::Timer& t) { return !t.removed && t.key == key; });
}

void Scheduler::unscheduleAllForTarget(Node* target)
{
    if (TimerList* entry = target->scheduleSlots_.timers) {
        for (TimerList::Timer& timer : entry->timers) markTimerRemoved(timer);
        if (!inTimerPhase_) entry->timers.clear();
        dropTimerTarget(*entry);
    }
    unscheduleUpdate(target);
    target->scheduleSlots_.pausedMark = false;
    compactIfSparse();
}

void Scheduler::unscheduleAll()
{
    for (auto& entry : timerTargets_) {
        if (entry->removed) continue;
        for (TimerList::Timer& timer : entry->timers) timer.removed = true;
        entry->target->scheduleSlots_.pausedMark = false;
        dropTimerTarget(*entry);
    }
    timersNeedCompaction_ = true;
    for (UpdateEntry& entry : updates_) {
        if (entry.removed) continue;
        entry.removed = true;
        entry.target->scheduleSlots_.update = -1;
        entry.target->scheduleSlots_.pausedMark = false;
        ++removedUpdates_;
    }
    if (!inTimerPhase_) compactTimers();
    if (!inUpdatePhase_) compactUpdates();
}

void Scheduler::compactTimers()
{
    for (auto& entry : timerTargets_) {
        if (entry->removed) continue;
        entry->timers.erase(std::remove_if(entry->timers.begin(), entry->timers.end(),
                                           [](const TimerList::Timer& t) { return t.removed; }),
                            entry->timers.end());
        if (entry->timers.empty()) dropTimerTarget(*entry);
    }
    timerTargets_.erase(std::remove_if(timerTargets_.begin(), timerTargets_.end(), [](const auto& e) { return e->removed; }),
                        timerTargets_.end());
    removedTimerTargets_ = 0;
    timersNeedCompaction_ = false;
}

void Scheduler::pauseTarget(Node* target)
{
    ScheduleSlots& slots = target->scheduleSlots_;
    slots.pausedMark = true;
    if (slots.timers) slots.timers->paused = true;
    if (slots.update >= 0) updates_[static_cast<std::size_t>(slots.update)].paused = true;
}

void Scheduler::resumeTarget(Node* target)
{
    ScheduleSlots& slots = target->scheduleSlots_;
    slots.pausedMark = false;
    if (slots.timers) slots.timers->paused = false;
    if (slots.update >= 0) updates_[static_cast<std::size_t>(slots.update)].paused = false;
}

bool Scheduler::isTargetPaused(const Node* target) const { return target->scheduleSlots_.pausedMark; }

void Scheduler::runTimers(float dt)
{
    inTimerPhase_ = true;
    const std::size_t targetCount = timerTargets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        // The target entry stays put; its timer list may move when a callback schedules on it.
        TimerList& target = *timerTargets_[t];
        if (target.removed || target.paused) continue;
        const std::size_t timerCount = target.timers.size();
        for (std::size_t i = 0; i < timerCount; ++i) {
            // Re-read through the index each time: a callback may schedule on this target and
            // move its timer list, or pause or unschedule it.
            if (target.removed || target.paused) break;
            TimerList::Timer& timer = target.timers[i];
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
            if (last) markTimerRemoved(timer);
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
