#include "sound_synth/Partials.h"

#include "sound_synth/Envelopes.h"
#include "sound_synth/Oscillators.h"

namespace synth {

Track struck(double hz, std::span<const Partial> partials, double seconds, double attack)
{
    Track voice = silence(seconds);
    for (const Partial& partial : partials) {
        // Partials close to the top of the band are left out: they would only alias.
        if (hz * partial.ratio > kSampleRate * 0.42) continue;
        addDecayingSine(voice, 0, hz * partial.ratio, partial.amplitude, partial.decay);
    }
    shapeEdges(voice, attack, 0.02);
    return voice;
}

} // namespace synth
