/*
 * Generates the raw tones and noise that voices are built from. An Oscillator reads the sample at
 * its current phase and then moves on, so the pitch can change between calls without a jump in
 * phase. addDecayingSine keeps nothing between calls and adds to what the track already holds.
 */
#include "sound_synth/Oscillators.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Polynomial correction around a jump at phase 0, spread over one sample either side.
double bandLimitStep(double phase, double increment)
{
    if (increment <= 0.0) return 0.0;
    // At phase 0 this gives -1, which pulls the square's fresh 1 to 0, the middle of its jump;
    // half a sample later it gives -0.25.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

void Oscillator::advance(double hz)
{
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
}

float Oscillator::sine(double hz)
{
    const double value = std::sin(kTwoPi * phase_);
    advance(hz);
    return static_cast<float>(value);
}

float Oscillator::square(double hz, double width)
{
    const double increment = hz / kSampleRate;
    double value = phase_ < width ? 1.0 : -1.0;
    value += bandLimitStep(phase_, increment);
    // Shifts the phase so that the fall at `width` lands on 0, where bandLimitStep corrects. The
    // result is subtracted because this jump goes down.
    double fall = phase_ + 1.0 - width;
    fall -= std::floor(fall);
    value -= bandLimitStep(fall, increment);
    advance(hz);
    return static_cast<float>(value);
}

void addDecayingSine(Track& into, std::size_t start, double hz, double amplitude, double decaySeconds,
                     double startPhase)
{
    if (start >= into.size() || hz <= 0.0 || hz >= kSampleRate / 2.0 || decaySeconds <= 0.0) return;
    // A rotating phasor that shrinks each step: one multiply per sample instead of sin and exp.
    const double step = kTwoPi * hz / kSampleRate;
    const double shrink = std::exp(-1.0 / (decaySeconds * kSampleRate));
    const double rotateCos = std::cos(step) * shrink;
    const double rotateSin = std::sin(step) * shrink;
    double re = amplitude * std::cos(kTwoPi * startPhase);
    double im = amplitude * std::sin(kTwoPi * startPhase);
    // For a positive amplitude the loop stops 100 dB down, after about 11.5 decay times, however
    // long the track is.
    const double floor = amplitude * 1e-5;
    float* out = into.data();
    const std::size_t end = into.size();
    for (std::size_t i = start; i < end; ++i) {
        out[i] += static_cast<float>(im);
        const double nextRe = re * rotateCos - im * rotateSin;
        im = re * rotateSin + im * rotateCos;
        re = nextRe;
        if (std::fabs(re) + std::fabs(im) < floor) break;
    }
}

std::uint32_t Noise::next()
{
    // In this xorshift a state of zero would stay zero, hence the constructor's replacement for a
    // zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Noise::uniform()
{
    // Keeping 24 bits makes the largest value 1 - 2^-24, and white() can hold its result in a
    // float without rounding up to 1.
    return (next() >> 8) * (1.0 / 16777216.0);
}

float Noise::white()
{
    return static_cast<float>(uniform() * 2.0 - 1.0);
}

} // namespace synth
