#pragma once
// Bringing a finished sound to the loudness its part in the mix asks for.
#include "sound_synth/Levels.h"
#include "sound_synth/Signal.h"

namespace synth {

struct Balanced {
    double gainDb = 0.0;        // what was applied
    bool heldByCeiling = false; // the target would have lifted the true peak over the ceiling
};

// Scales the sound so that its balancing loudness (see Loudness.h: a one-shot's momentary
// maximum, a loop's integrated loudness) reads `targetLufs`. Where that would lift its true peak
// above `ceilingDbtp`, the peak stops at the ceiling and the sound stays short of its target:
// headroom wins over loudness, and the report shows the shortfall. Silence stays silence.
Balanced balanceLoudness(Sound& sound, double targetLufs, double ceilingDbtp = kTargetPeakDbfs);

} // namespace synth
