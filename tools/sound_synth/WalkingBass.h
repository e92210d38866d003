#pragma once
// A walking bass line worked out from a chord chart: one note a beat, chord tones on the first
// beats of each chord and a half-step lead-in to the next root on the last, the chart's end
// leading back into its start.
#include <vector>

#include "sound_synth/Notation.h"

namespace synth {

// Notes are on a grid of `stepsPerBeat` steps a beat, one beat long each. Roots sit in the
// octave from `lowestMidi` up.
std::vector<Note> walkingBass(const std::vector<ChordSpan>& chart, int lowestMidi, int stepsPerBeat);

} // namespace synth
