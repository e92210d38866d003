#pragma once
// The highest level the wave reaches between its samples, which a player's reconstruction (and
// an MP3 decoder) brings out: a peak that sits between two samples can stand up to 3 dB above
// both of them.
#include <vector>

#include "sound_synth/Signal.h"

namespace synth {

// Largest |sample| of the wave reconstructed at four times the sample rate, as the true-peak meter
// of ITU-R BS.1770-4 Annex 2 does. A loop is read round its join; a one-shot has silence around it.
double truePeakOf(const Sound& sound);

// The same reading frame by frame: for each sample, the largest |level| of any channel from it up
// to the next one. A loop's last frame reads round into its first. What a limiter must hold down.
// Frames whose level stays under `floor` may read as their sample alone (also under `floor`):
// a limiter that only cares about the levels over its ceiling need not have them read exactly.
std::vector<double> truePeakEnvelope(const Sound& sound, double floor = 0.0);

} // namespace synth
