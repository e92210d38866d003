#pragma once
// Measures that stand in for listening: where a sound's energy sits in pitch, and how smoothly
// a loop joins.
#include <cstddef>

#include "sound_synth/Signal.h"

namespace synth {

// Spectral centroid in Hz of `length` samples from `start` (Hann window), 0 for silence.
double spectralCentroid(const Track& track, std::size_t start, std::size_t length);

struct LoopJoin {
    float joinStep = 0.0f;    // |first - last|, the step a player hears at the loop point
    float largestStep = 0.0f; // largest step between neighbours inside the loop
    float nearbyStep = 0.0f;  // largest step within a few milliseconds either side of the join
    // How far the first sample leaves the line through the last two: a cut-off note bends the
    // wave at the join even where its step hides among bright neighbours.
    float joinBend = 0.0f;
    float nearbyBend = 0.0f; // the same bend, root-mean-square over 10 ms either side of the join
};

// Looks at the join of every channel and reports the worst.
LoopJoin measureLoopJoin(const Sound& sound);

} // namespace synth
