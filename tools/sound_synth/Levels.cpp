/*
 * Measures sounds and applies the last gain and edge changes in place. Peak and RMS run over all
 * channels together, and one gain scales them all, which preserves the stereo balance; the offset
 * is removed per channel. The two finishing functions chain these steps, and both normalise last
 * because the earlier steps change the peak.
 */
#include "sound_synth/Levels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sound_synth/Envelopes.h"

namespace synth {

float peakOf(const Sound& sound)
{
    float peak = 0.0f;
    for (const Track& track : sound.channels) {
        for (float sample : track) peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

float rmsOf(const Sound& sound)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (const Track& track : sound.channels) {
        for (float sample : track) sum += double(sample) * sample;
        count += track.size();
    }
    // Without samples the mean would be 0/0, so an empty sound reads as silence.
    return count == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / count));
}

double toDbfs(double amplitude)
{
    if (amplitude <= 0.0) return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(amplitude);
}

void normalisePeak(Sound& sound, double peakDbfs)
{
    const float peak = peakOf(sound);
    // Silence would divide by zero, and an infinite peak would give a gain of 0 and turn infinite
    // samples into NaN.
    if (!(peak > 0.0f) || !std::isfinite(peak)) return;
    // With a peak of 0.5 and a target of -1 dBFS, the gain is 0.891 / 0.5, about 1.78.
    const float gain = static_cast<float>(std::pow(10.0, peakDbfs / 20.0) / peak);
    for (Track& track : sound.channels) {
        for (float& sample : track) sample *= gain;
    }
}

void removeOffset(Sound& sound)
{
    for (Track& track : sound.channels) {
        if (track.empty()) continue;
        double sum = 0.0;
        for (float sample : track) sum += sample;
        const float mean = static_cast<float>(sum / track.size());
        for (float& sample : track) sample -= mean;
    }
}

void fadeEdges(Sound& sound, double fadeIn, double fadeOut)
{
    for (Track& track : sound.channels) shapeEdges(track, fadeIn, fadeOut);
}

void finishOneShot(Sound& sound, double fadeOut)
{
    // The offset goes before the fades, since subtracting it later would lift the faded ends off
    // zero. The lead-in follows both, so its samples stay exactly zero.
    removeOffset(sound);
    fadeEdges(sound, 0.001, fadeOut);
    for (Track& track : sound.channels) track.insert(track.begin(), samplesFor(kEncoderLeadIn), 0.0f);
    normalisePeak(sound);
}

void finishLoop(Sound& sound)
{
    removeOffset(sound);
    normalisePeak(sound);
}

void softSaturate(Track& track, float drive)
{
    if (drive <= 0.0f) return;
    // Maps an input of 1 back to 1. At drive 1.6 quiet samples grow about 1.74 times, and no
    // output exceeds about 1.085.
    const float norm = 1.0f / std::tanh(drive);
    for (float& sample : track) sample = std::tanh(sample * drive) * norm;
}

} // namespace synth
