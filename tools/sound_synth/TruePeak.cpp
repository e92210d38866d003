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
// Stretches over which the largest |sample| is kept, for the bound below; a window of 2 * kReach
// samples touches at most two of them.
constexpr std::size_t kBlock = 2 * kReach;

// The most any phase can amplify: no reconstructed point between samples exceeds this times the
// largest |sample| of the window it is read from.
double largestGain()
{
    static const double gain = [] {
        double largest = 1.0;
        for (const Phase& taps : phases()) {
            double sum = 0.0;
            for (double tap : taps) sum += std::fabs(tap);
            largest = std::max(largest, sum);
        }
        return largest;
    }();
    return gain;
}

// One channel with what lies either side of it (the loop's other end, or silence), and the largest
// |sample| of each block, so that windows which cannot reach a level are passed over cheaply.
class PaddedChannel {
public:
    PaddedChannel(const Track& track, bool loops)
    {
        const std::size_t frames = track.size();
        samples_.assign(frames + 2 * kPad, 0.0);
        for (std::size_t i = 0; i < frames; ++i) samples_[i + kPad] = track[i];
        if (loops) {
            for (std::size_t k = 0; k < kPad; ++k) {
                samples_[kPad - 1 - k] = track[frames - 1 - k % frames];
                samples_[frames + kPad + k] = track[k % frames];
            }
        }
        blockMax_.assign(samples_.size() / kBlock + 1, 0.0);
        for (std::size_t i = 0; i < samples_.size(); ++i) blockMax_[i / kBlock] = std::max(blockMax_[i / kBlock], std::fabs(samples_[i]));
    }

    double sample(std::size_t n) const { return std::fabs(samples_[n]); }

    // At most what the wave reaches from padded sample n to n + 1.
    double bound(std::size_t n) const
    {
        return largestGain() * std::max(blockMax_[(n - kReach + 1) / kBlock], blockMax_[(n + kReach) / kBlock]);
    }

    // What the wave reaches from padded sample n up to (not including) n + 1.
    double peakFrom(std::size_t n) const
    {
        const double* window = samples_.data() + n - kReach + 1;
        double peak = std::fabs(samples_[n]);
        for (std::size_t p = 1; p < std::size_t(kPhases); ++p) {
            const double* taps = phases()[p].data();
            double value = 0.0;
            for (std::size_t j = 0; j < 2 * kReach; ++j) value += taps[j] * window[j];
            peak = std::max(peak, std::fabs(value));
        }
        return peak;
    }

private:
    std::vector<double> samples_;
    std::vector<double> blockMax_;
};

} // namespace

double truePeakOf(const Sound& sound)
{
    const std::size_t frames = sound.frames();
    double peak = 0.0;
    if (frames == 0) return peak;
    for (const Track& track : sound.channels) {
        const PaddedChannel channel(track, sound.loops);
        // Sample positions read, in the padded track: a loop once round, a one-shot from kReach
        // samples before its start to kReach after its end.
        const std::size_t first = sound.loops ? kPad : kPad - kReach;
        const std::size_t last = sound.loops ? kPad + frames : kPad + frames + kReach;
        for (std::size_t n = first; n < last; ++n) {
            if (channel.bound(n) > peak) peak = std::max(peak, channel.peakFrom(n));
        }
    }
    return peak;
}

std::vector<double> truePeakEnvelope(const Sound& sound, double floor)
{
    const std::size_t frames = sound.frames();
    std::vector<double> envelope(frames, 0.0);
    for (const Track& track : sound.channels) {
        const PaddedChannel channel(track, sound.loops);
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t n = kPad + i;
            const double known = std::max(envelope[i], channel.sample(n));
            envelope[i] = channel.bound(n) > std::max(known, floor) ? std::max(known, channel.peakFrom(n)) : known;
        }
    }
    return envelope;
}

} // namespace synth
