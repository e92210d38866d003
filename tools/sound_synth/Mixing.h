#pragma once
// Placing rendered voices into a longer track, once or around a loop.
#include <cstddef>

#include "sound_synth/Signal.h"

namespace synth {

// Adds `voice` into `into` from `start`; what runs past the end is dropped.
void mixInto(Track& into, const Track& voice, std::size_t start, float gain = 1.0f);

// Adds `voice` into a loop from `start`; what runs past the end comes round to the start, so a
// note that rings over the loop point is heard again there.
void mixWrapped(Track& loop, const Track& voice, std::size_t start, float gain = 1.0f);

// Constant-power gains for a position from -1 (left) to +1 (right).
struct PanGains {
    float left;
    float right;
};
PanGains panGains(float position);

} // namespace synth
