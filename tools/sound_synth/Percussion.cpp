/*
 * Builds each drum as a mono track: a tone or filtered noise is shaped by an envelope, its edges
 * are smoothed, and velocity scales the result last as a plain linear factor. The noise voices
 * create their generator and filter afresh on each call, so equal arguments give equal samples.
 */
#include "sound_synth/Percussion.h"

#include <array>
#include <cmath>
#include <numbers>

#include "sound_synth/Envelopes.h"
#include "sound_synth/Filters.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Partials.h"

namespace synth {

Track softKick(float velocity)
{
    Track voice = silence(0.35);
    double phase = 0.0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Phase is summed sample by sample because the pitch moves; multiplying the current pitch
        // by `t` would bend the sweep.
        phase += glide(120.0, 48.0, t, 0.07) / kSampleRate;
        // It opens on a downward push: the bass and the tune that start with it open upwards, and
        // three first swings on the same side were the music's highest peaks.
        voice[i] = static_cast<float>(-std::sin(2.0 * std::numbers::pi * phase) * percussive(t, 0.002, 0.11));
    }
    shapeEdges(voice, 0.0, 0.03);
    for (float& sample : voice) sample *= velocity;
    return voice;
}

Track brushSnare(float velocity, std::uint32_t seed)
{
    Track voice = silence(0.25);
    Noise noise(seed);
    Biquad band(Biquad::Shape::BandPass, 2600.0, 0.7);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = double(i) / kSampleRate;
        voice[i] = band.process(noise.white()) * static_cast<float>(percussive(t, 0.004, 0.06));
    }
    // Starts at phase zero, so this low body joins the noise without a step.
    addDecayingSine(voice, 0, 185.0, 0.25, 0.035);
    shapeEdges(voice, 0.002, 0.03);
    for (float& sample : voice) sample *= velocity;
    return voice;
}

// The envelope's slower attack, 12 ms against the snare's 4, softens the start.
Track shaker(float velocity, std::uint32_t seed)
{
    Track voice = silence(0.12);
    Noise noise(seed);
    Biquad high(Biquad::Shape::HighPass, 5500.0, 0.7);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = double(i) / kSampleRate;
        voice[i] = high.process(noise.white()) * static_cast<float>(percussive(t, 0.012, 0.025));
    }
    shapeEdges(voice, 0.0, 0.02);
    for (float& sample : voice) sample *= velocity;
    return voice;
}

Track woodBlock(double hz, float velocity, double ring)
{
    const std::array<Partial, 3> partials{{
        {1.0, 1.0, ring},
        {1.58, 0.5, ring * 0.6},
        {2.71, 0.25, ring * 0.35},
    }};
    // Eight decay times bring the longest partial to e^-8, about -69 dB; the default ring of 0.03
    // gives 0.24 seconds.
    Track voice = struck(hz, partials, ring * 8.0, 0.0008);
    for (float& sample : voice) sample *= velocity;
    return voice;
}

} // namespace synth
