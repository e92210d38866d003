/*
 * Turns time in seconds into gains and frequencies for the renderers. One half-cosine ramp shapes
 * the attack, decay and release of the envelopes as well as the in-place edge fades. The glide
 * stands apart and moves by ratio instead.
 */
#include "sound_synth/Envelopes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double smoothRamp(double x)
{
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double percussive(double t, double attack, double decay)
{
    if (t < 0.0) return 0.0;
    const double rise = attack > 0.0 ? smoothRamp(t / attack) : 1.0;
    return rise * std::exp(-t / std::max(decay, 1e-6));
}

// The release fades from the level reached at held, so a note let go mid-attack doesn't jump: with
// attack 0.12 and held 0.06 it falls from 0.5.
double Adsr::at(double t, double held) const
{
    auto levelWhileHeld = [this](double time) {
        // A zero attack or decay never reaches its division, as time is then already past that
        // stage.
        if (time < attack) return smoothRamp(time / attack);
        if (time < attack + decay) return 1.0 - (1.0 - sustain) * smoothRamp((time - attack) / decay);
        return sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < held) return levelWhileHeld(t);
    if (release <= 0.0) return 0.0;
    return levelWhileHeld(held) * (1.0 - smoothRamp((t - held) / release));
}

void shapeEdges(Track& track, double attack, double release)
{
    const std::size_t rise = std::min(track.size(), samplesFor(attack));
    for (std::size_t i = 0; i < rise; ++i) track[i] *= static_cast<float>(smoothRamp(double(i) / rise));
    const std::size_t fall = std::min(track.size(), samplesFor(release));
    for (std::size_t i = 0; i < fall; ++i) {
        // The very last sample lands on zero.
        track[track.size() - 1 - i] *= static_cast<float>(smoothRamp(double(i) / fall));
    }
}

double glide(double from, double to, double t, double duration)
{
    if (duration <= 0.0 || t >= duration) return to;
    if (t <= 0.0) return from;
    // Equal times give equal ratios: halfway from 100 to 400 is 200. Both ends must be nonzero and
    // share a sign.
    return from * std::pow(to / from, t / duration);
}

} // namespace synth
