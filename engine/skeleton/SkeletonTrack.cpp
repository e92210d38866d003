/*
 * Plays animations in sequence against one clock, elapsed_, which restarts whenever an entry takes
 * over. Entries hold pointers, so the animations must outlive their use here.
 */
#include "engine/skeleton/SkeletonTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SkeletonTrack::set(const AnimationData& animation, bool loop)
{
    queue_.clear();
    current_ = {&animation, loop, 0};
    hasCurrent_ = true;
    elapsed_ = 0;
}

void SkeletonTrack::add(const AnimationData& animation, bool loop, float delay)
{
    if (!hasCurrent_ && queue_.empty()) {
        if (delay <= 0) {
            set(animation, loop);
            return;
        }
        // advance also counts on an empty track, so the wait has to begin from zero.
        elapsed_ = 0;
        queue_.push_back({&animation, loop, delay});
        return;
    }
    const SkeletonTrackEntry& previous = queue_.empty() ? current_ : queue_.back();
    // With duration 2 and delay -0.5 the entry starts at 1.5.
    double start = delay > 0 ? delay : previous.animation->duration + delay;
    start = std::max(start, 0.0);
    // Queued straight after what is playing now: a start that has gone by means now.
    if (queue_.empty()) start = std::max(start, elapsed_);
    queue_.push_back({&animation, loop, start});
}

void SkeletonTrack::clear()
{
    queue_.clear();
    hasCurrent_ = false;
    current_ = {};
    elapsed_ = 0;
}

void SkeletonTrack::advance(double seconds)
{
    elapsed_ += seconds;
    std::size_t started = 0;
    // One long step can start several entries: with delays 1 and 0.5, an elapsed 2 leaves 0.5 in
    // the second.
    while (started < queue_.size() && elapsed_ >= queue_[started].delay) {
        elapsed_ -= queue_[started].delay;
        current_ = queue_[started];
        hasCurrent_ = true;
        ++started;
    }
    if (started > 0) queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(started));
}

float SkeletonTrack::animationTime() const
{
    if (!hasCurrent_) return 0;
    const double duration = current_.animation->duration;
    if (duration <= 0) return 0;
    // At exactly the duration a loop is back at 0, while a single play stays at its end.
    const double time = current_.loop ? std::fmod(elapsed_, duration) : std::min(elapsed_, duration);
    return static_cast<float>(time);
}

} // namespace engine
