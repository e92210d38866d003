/*
 * Computes filter coefficients from a frequency and runs samples through them recursively.
 * Changing a cutoff replaces the coefficients but leaves the stored history alone, so a sweep
 * carries on from the running signal. Every frequency is clamped first.
 */
#include "sound_synth/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound_synth/Signal.h"

namespace synth {

namespace {

double clampToAudible(double hz)
{
    // Staying above zero and below half the sample rate keeps sin(omega), and so alpha, positive.
    return std::clamp(hz, 5.0, kSampleRate * 0.45);
}

} // namespace

void OnePoleLowPass::setCutoff(double hz)
{
    coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * clampToAudible(hz) / kSampleRate);
}

float OnePoleLowPass::process(float in)
{
    // The coefficient lies between 0 and 1, so the state closes part of the gap to the input and
    // never overshoots it.
    state_ += coefficient_ * (in - state_);
    return static_cast<float>(state_);
}

void Biquad::set(Shape shape, double hz, double q)
{
    const double omega = 2.0 * std::numbers::pi * clampToAudible(hz) / kSampleRate;
    const double alpha = std::sin(omega) / (2.0 * std::max(q, 0.05));
    const double cosine = std::cos(omega);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (shape) {
    case Shape::LowPass:
        b0 = (1.0 - cosine) / 2.0;
        b1 = 1.0 - cosine;
        b2 = b0;
        break;
    case Shape::HighPass:
        b0 = (1.0 + cosine) / 2.0;
        b1 = -(1.0 + cosine);
        b2 = b0;
        break;
    case Shape::BandPass: // peak gain of one at the centre
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing through by a0 here spares process() a division per sample.
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosine / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float in)
{
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must be shifted first, or x1_ and y1_ would be overwritten before they are
    // passed on.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return static_cast<float>(out);
}

} // namespace synth
