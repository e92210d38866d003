#pragma once
// The pitched voices of the music and jingles. Each call renders one whole note, from silence
// back to (near) silence, ready to be placed by the sequencer.
#include "sound_synth/Signal.h"

namespace synth {

// Wooden bar: round fundamental, a quick bright overtone and a soft mallet knock.
Track marimba(double hz, float velocity);

// Plucked string: rich at first, mellowing as it rings; damped after `heldSeconds`.
Track pluck(double hz, double heldSeconds, float velocity);

// Round upright-style bass note held for `heldSeconds`.
Track bass(double hz, double heldSeconds, float velocity);

// Soft, slightly chorused chord tone for held harmony.
Track pad(double hz, double heldSeconds, float velocity);

} // namespace synth
