#include "sound_synth/TruePeak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {

namespace {

// Four times the rate is what the recommendation asks for at 44.1 and 48 kHz; it under-reads a
// peak by at most about 0.7 dB, which the 1 dB headroom of our ceiling covers.
constexpr int kPhases = 4;
// Neighbours each side of the point read. The recommendation's example filter has 12 taps a
// phase; our own interpolator, a Kaiser-windowed sinc, takes 24 so that it reads a steady tone
// within 0.01 dB of its crest up to 18 kHz.
constexpr std::size_t kReach = 12;
constexpr double kKaiserBeta = 7.0;

using Phase = std::array<double, 2 * kReach>;

double besselI0(double x)
{
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Taps for reading the wave `fraction` of a sample after sample n, from samples n-kReach+1 .. n+kReach.
Phase interpolator(double fraction)
{
    Phase taps{};
    double total = 0.0;
    for (std::size_t j = 0; j < 2 * kReach; ++j) {
        const double t = fraction - (double(j) - double(kReach) + 1.0); // distance from that sample, in samples
        const double x = std::numbers::pi * t;
        const double sinc = std::fabs(t) < 1e-12 ? 1.0 : std::sin(x) / x;
        const double edge = t / double(kReach);
        const double window = std::fabs(edge) >= 1.0 ? 0.0 : besselI0(kKaiserBeta * std::sqrt(1.0 - edge * edge)) / besselI0(kKaiserBeta);
        taps[j] = sinc * window;
        total += taps[j];
    }
    for (double& tap : taps) tap /= total; // a steady level passes unchanged
    return taps;
}

const std::array<Phase, kPhases>& phases()
{
    static const std::array<Phase, kPhases> table = [] {
        std::array<Phase, kPhases> made{};
        for (int p = 0; p < kPhases; ++p) made[std::size_t(p)] = interpolator(double(p) / kPhases);
        return made;
    }();
    return table;
}

// Far enough either side of the sound to read a one-shot ringing in and out of its silence.
constexpr std::size_t kPad = 2 * kReach;

// A channel with what lies either side of it: the loop's other end, or silence.
std::vector<double> padded(const Track& track, bool loops)
{
    const std::size_t frames = track.size();
    std::vector<double> out(frames + 2 * kPad, 0.0);
    for (std::size_t i = 0; i < frames; ++i) out[i + kPad] = track[i];
    if (loops) {
        for (std::size_t k = 0; k < kPad; ++k) {
            out[kPad - 1 - k] = track[frames - 1 - k % frames];
            out[frames + kPad + k] = track[k % frames];
        }
    }
    return out;
}

// The largest level of the reconstructed wave from padded sample n up to (not including) n + 1.
double peakFrom(const std::vector<double>& samples, std::size_t n)
{
    const auto& table = phases();
    const double* window = samples.data() + n - kReach + 1;
    double peak = std::fabs(samples[n]);
    for (std::size_t p = 1; p < std::size_t(kPhases); ++p) {
        double value = 0.0;
        for (std::size_t j = 0; j < 2 * kReach; ++j) value += table[p][j] * window[j];
        peak = std::max(peak, std::fabs(value));
    }
    return peak;
}

} // namespace

double truePeakOf(const Sound& sound)
{
    const std::size_t frames = sound.frames();
    double peak = 0.0;
    if (frames == 0) return peak;
    for (const Track& track : sound.channels) {
        const std::vector<double> samples = padded(track, sound.loops);
        // Sample positions read, in the padded track: a loop once round, a one-shot from kReach
        // samples before its start to kReach after its end.
        const std::size_t first = sound.loops ? kPad : kPad - kReach;
        const std::size_t last = sound.loops ? kPad + frames : kPad + frames + kReach;
        for (std::size_t n = first; n < last; ++n) peak = std::max(peak, peakFrom(samples, n));
    }
    return peak;
}

std::vector<double> truePeakEnvelope(const Sound& sound)
{
    const std::size_t frames = sound.frames();
    std::vector<double> envelope(frames, 0.0);
    for (const Track& track : sound.channels) {
        const std::vector<double> samples = padded(track, sound.loops);
        for (std::size_t i = 0; i < frames; ++i) envelope[i] = std::max(envelope[i], peakFrom(samples, kPad + i));
    }
    return envelope;
}

} // namespace synth
