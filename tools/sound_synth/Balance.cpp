/*
 * Measures a sound once, works out a single gain in dB and scales every sample of every channel by
 * it, so the balance between channels is kept.
 */
#include "sound_synth/Balance.h"

#include <algorithm>
#include <cmath>

#include "sound_synth/Loudness.h"

namespace synth {

Balanced balanceLoudness(Sound& sound, double targetLufs, double ceilingDbtp)
{
    Balanced result;
    const LoudnessReading reading = measureLoudness(sound);
    const double loudness = balancingLoudness(sound, reading);
    // Readings that are not finite leave the samples untouched and report a gain of 0.
    if (!std::isfinite(loudness) || !std::isfinite(reading.truePeak)) return result;
    // Both readings scale with the gain, dB for dB, so one step gets there.
    const double wanted = targetLufs - loudness;
    const double allowed = ceilingDbtp - reading.truePeak;
    // If 6 dB is wanted but only 4 allowed, 4 is applied and heldByCeiling is set.
    result.gainDb = std::min(wanted, allowed);
    result.heldByCeiling = allowed < wanted;
    const float gain = static_cast<float>(std::pow(10.0, result.gainDb / 20.0));
    for (Track& track : sound.channels) {
        for (float& sample : track) sample *= gain;
    }
    return result;
}

} // namespace synth
