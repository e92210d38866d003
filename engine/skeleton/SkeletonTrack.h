#pragma once
// One track of a skeleton node: the animation playing on it and the ones queued after it.
// A queued entry starts a delay after the start of the entry before it; the switch is
// time-exact (the new entry starts with the time left over from the frame).
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct SkeletonTrackEntry {
    const AnimationData* animation = nullptr;
    bool loop = false;
    double delay = 0;  // seconds after the start of the entry before it (or of the wait, on an empty track)
};

class SkeletonTrack {
public:
    // Plays `animation` from its start now; anything queued is dropped.
    void set(const AnimationData& animation, bool loop);
    // Queues `animation` after the last entry. `delay` counts from the start of that entry; a
    // delay ≤ 0 means its animation's duration plus `delay`. On an empty track it starts after
    // `delay` (at once when ≤ 0). A start that would already be past starts at once.
    void add(const AnimationData& animation, bool loop, float delay);
    void clear();
    void advance(double seconds);

    // The playing entry, or null while the track is empty or waiting for its first entry.
    const SkeletonTrackEntry* current() const { return hasCurrent_ ? &current_ : nullptr; }
    // Where the playing animation is: wrapped when it loops, held at its end when it does not.
    float animationTime() const;

private:
    SkeletonTrackEntry current_;
    bool hasCurrent_ = false;
    double elapsed_ = 0;  // since the current entry started, or since an empty track began to wait
    std::vector<SkeletonTrackEntry> queue_;
};

} // namespace engine
