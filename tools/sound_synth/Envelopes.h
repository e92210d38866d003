#pragma once
// Loudness shapes over time. Every shape starts and ends at zero through a smooth ramp, because a
// jump in level is heard as a click.
#include "sound_synth/Signal.h"

namespace synth {

// 0 at x <= 0, 1 at x >= 1, a half-cosine in between.
double smoothRamp(double x);

// A quick smooth rise over `attack`, then e^(-t/decay).
double percussive(double t, double attack, double decay);

// Attack, decay to a sustain level while held, then a smooth release.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    double at(double t, double held) const;
    double length(double held) const { return held + release; }
};

// Multiplies a track by a smooth rise over its first `attack` seconds and a smooth fall over its
// last `release` seconds.
void shapeEdges(Track& track, double attack, double release);

// Exponential glide from `from` to `to` over `duration`, holding `to` afterwards.
double glide(double from, double to, double t, double duration);

} // namespace synth
