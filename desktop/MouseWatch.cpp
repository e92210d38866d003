/*
 * Learns each mouse's motion from its positions in successive frames and projects it forward.
 * see() must run once a frame for each mouse, as it derives velocity from the last position and
 * the frame's length. Once a first walk has fixed the two ends of the beat, predict() can follow
 * the mouse to an end, through its stand and back.
 */
#include "desktop/MouseWatch.h"

#include <algorithm>
#include <cmath>

namespace desktop {

const MouseWatch::Track* MouseWatch::find(const LevelObject* mouse) const
{
    for (const Track& track : mice_) {
        if (track.mouse == mouse) return &track;
    }
    return nullptr;
}

void MouseWatch::see(LevelObject* mouse, engine::Vec2 centre, float beatScale, float frameSeconds)
{
    auto found = std::find_if(mice_.begin(), mice_.end(), [mouse](const Track& track) { return track.mouse == mouse; });
    Track* track = found == mice_.end() ? nullptr : &*found;
    if (!track) {
        Track fresh;
        fresh.mouse = mouse;
        fresh.x = fresh.start = centre.x;
        mice_.push_back(fresh);
        return;
    }
    const float moved = centre.x - track->x;
    track->x = centre.x;
    track->velocity = std::fabs(moved) > 1e-4f ? moved / frameSeconds : 0;
    track->standing = track->velocity == 0 ? track->standing + frameSeconds : 0;
    // A mouse starting at 200 with a beat of 100 gets the range 200 to 300 if it first moves
    // right, 100 to 200 if left.
    if (!track->beatKnown && track->velocity != 0) {
        // Its first walk leaves the start: the beat lies on that side.
        const float beat = kBeat * beatScale;
        track->low = track->velocity > 0 ? track->start : track->start - beat;
        track->high = track->velocity > 0 ? track->start + beat : track->start;
        track->beatKnown = true;
    }
}

engine::Vec2 MouseWatch::predict(const LevelObject* mouse, float seconds) const { return predict(find(mouse), seconds); }

float MouseWatch::fastest(const Track* track)
{
    if (!track || !track->beatKnown) return 0;
    // A standing mouse may set off within the time asked about, so it counts at walking speed.
    return std::fabs(track->velocity) > 0 ? std::fabs(track->velocity) : kSpeed;
}

engine::Vec2 MouseWatch::predict(const Track* track, float seconds)
{
    if (!track || !track->beatKnown) return {0, 0};
    const float speed = std::fabs(track->velocity) > 0 ? std::fabs(track->velocity) : kSpeed;
    float x = track->x;
    float left = seconds;
    float heading = track->velocity;
    if (heading == 0) {
        // Standing at an end: it will walk towards the other one.
        left -= std::max(0.0f, kStand - track->standing);
        heading = (x - track->low) < (track->high - x) ? speed : -speed;
    }
    // At most one turn fits in the few seconds a shot takes.
    for (int leg = 0; leg < 2 && left > 0; ++leg) {
        const float end = heading > 0 ? track->high : track->low;
        const float toEnd = std::fabs(end - x) / speed;
        if (left <= toEnd) {
            x += (heading > 0 ? speed : -speed) * left;
            left = 0;
        } else {
            x = end;
            left -= toEnd + kStand;
            heading = -heading;
        }
    }
    return {x - track->x, 0};
}

} // namespace desktop
