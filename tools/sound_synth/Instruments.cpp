#include "sound_synth/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sound_synth/Envelopes.h"
#include "sound_synth/Filters.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Partials.h"

namespace synth {

namespace {

// Lower notes ring longer, as on real bars and strings.
double ringFor(double hz, double at440, double low, double high)
{
    return std::clamp(at440 * std::pow(440.0 / hz, 0.45), low, high);
}

// Same note, same knock: the seed comes from the pitch.
std::uint32_t seedFor(double hz)
{
    return static_cast<std::uint32_t>(hz * 1000.0) * 2654435761u + 1u;
}

void multiplyByAdsr(Track& voice, const Adsr& shape, double held)
{
    for (std::size_t i = 0; i < voice.size(); ++i) {
        voice[i] *= static_cast<float>(shape.at(double(i) / kSampleRate, held));
    }
}

} // namespace

Track marimba(double hz, float velocity)
{
    const double ring = ringFor(hz, 0.42, 0.18, 0.9);
    const std::array<Partial, 3> partials{{
        {1.0, 1.0, ring},
        {3.93, 0.22 * velocity, 0.05},
        {9.2, 0.05 * velocity, 0.012},
    }};
    Track voice = struck(hz, partials, std::min(ring * 6.0, 2.5), 0.002);
    // The mallet: a few milliseconds of muffled noise.
    Noise noise(seedFor(hz));
    OnePoleLowPass muffle(2500.0);
    const std::size_t knock = samplesFor(0.006);
    for (std::size_t i = 0; i < std::min(knock, voice.size()); ++i) {
        const double t = double(i) / knock;
        voice[i] += static_cast<float>(0.12 * smoothRamp(t * 4.0) * (1.0 - t)) * muffle.process(noise.white());
    }
    for (float& sample : voice) sample *= velocity;
    return voice;
}

Track pluck(double hz, double heldSeconds, float velocity)
{
    const double ring = ringFor(hz, 0.75, 0.3, 1.6);
    const double release = 0.09;
    const double length = std::min(heldSeconds + release, ring * 6.0);
    Track voice = silence(length);
    for (int k = 1; k <= 14; ++k) {
        // Plucked a little off the middle: every harmonic speaks, softer as they rise.
        const double shape = std::fabs(std::sin(std::numbers::pi * k * 0.23));
        const double amplitude = shape * std::pow(1.0 / k, 1.2) * (0.6 + 0.4 * velocity);
        addDecayingSine(voice, 0, hz * k * (1.0 + 0.0004 * k * k), amplitude, ring / (1.0 + 0.45 * (k - 1)));
    }
    const Adsr damping{0.002, 0.0, 1.0, release};
    multiplyByAdsr(voice, damping, std::max(0.0, length - release));
    shapeEdges(voice, 0.0, 0.01);
    for (float& sample : voice) sample *= velocity * 0.8f;
    return voice;
}

Track bass(double hz, double heldSeconds, float velocity)
{
    const Adsr shape{0.008, 0.25, 0.55, 0.07};
    Track voice = silence(shape.length(heldSeconds));
    addDecayingSine(voice, 0, hz, 1.0, 2.5);
    addDecayingSine(voice, 0, hz * 2.0, 0.38, 0.6);
    addDecayingSine(voice, 0, hz * 3.0, 0.14, 0.25);
    addDecayingSine(voice, 0, hz * 4.0, 0.06, 0.08);
    multiplyByAdsr(voice, shape, heldSeconds);
    for (float& sample : voice) sample *= velocity;
    return voice;
}

Track pad(double hz, double heldSeconds, float velocity)
{
    const Adsr shape{0.12, 0.3, 0.7, 0.35};
    Track voice = silence(shape.length(heldSeconds));
    // Two voices a few cents apart beat slowly against each other. The partials barely decay on
    // their own; the envelope shapes the note.
    for (double detune : {1.0, 1.0035}) {
        addDecayingSine(voice, 0, hz * detune, 0.5, 30.0);
        addDecayingSine(voice, 0, 2.0 * hz * detune, 0.11, 30.0);
        addDecayingSine(voice, 0, 3.0 * hz * detune, 0.04, 30.0);
    }
    multiplyByAdsr(voice, shape, heldSeconds);
    for (float& sample : voice) sample *= velocity;
    return voice;
}

} // namespace synth
