#pragma once
// Struck things (bars, bells, blocks) as a handful of decaying sine partials.
#include <span>

#include "sound_synth/Signal.h"

namespace synth {

struct Partial {
    double ratio;      // of the fundamental
    double amplitude;
    double decay;      // seconds for the partial to fall to 1/e
};

// All partials under the Nyquist limit, summed over `seconds`, with a smooth attack and a short
// fade at the end so nothing clicks.
Track struck(double hz, std::span<const Partial> partials, double seconds, double attack = 0.0015);

} // namespace synth
