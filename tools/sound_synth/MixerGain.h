#pragma once
// The gain at which the game's mixer plays a volume, for the sound tool's reports: the engine's
// whole steps of 1/128 (engine/audio/MixerVolume.h) in dB of full scale.
#include <cmath>
#include <limits>

#include "engine/audio/MixerVolume.h"

namespace synth {

// Minus infinity for silence.
inline double mixerGainDb(float volume)
{
    const int steps = engine::mixerVolume(volume);
    if (steps == 0) return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(double(steps) / engine::kMixerVolumeSteps);
}

} // namespace synth
