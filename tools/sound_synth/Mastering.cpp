#include "sound_synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "sound_synth/Loudness.h"
#include "sound_synth/TruePeak.h"

namespace synth {

namespace {

constexpr int kLevelPasses = 8;
constexpr double kLevelToleranceLu = 0.005;
// The limiter aims this far under its ceiling: its gain moves a little within the reach of the
// true-peak interpolator, so the peak it leaves can stand a hair above the one it aimed at.
constexpr double kLimiterMarginDb = 0.05;
constexpr double kBusyDb = 1.0;

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

// A frame's value, round the loop or, for a one-shot, `outside` beyond its ends.
double frameOf(const std::vector<double>& values, long long k, bool loops, double outside)
{
    const long long n = (long long)values.size();
    if (loops) return values[std::size_t(((k % n) + n) % n)];
    return k < 0 || k >= n ? outside : values[std::size_t(k)];
}

// Largest mean of `reduction` over any `seconds`, round the loop or inside a one-shot.
double heldReduction(const std::vector<float>& reduction, double seconds, bool loops)
{
    const std::size_t frames = reduction.size();
    if (frames == 0) return 0.0;
    const std::size_t length = std::clamp<std::size_t>(samplesFor(seconds), 1, frames);
    double sum = 0.0;
    for (std::size_t i = 0; i < length; ++i) sum += reduction[i];
    double largest = sum;
    const std::size_t starts = loops ? frames : frames - length + 1;
    for (std::size_t start = 1; start < starts; ++start) {
        sum += double(reduction[(start + length - 1) % frames]) - reduction[start - 1];
        largest = std::max(largest, sum);
    }
    return largest / double(length);
}

void applyGain(Sound& sound, const std::vector<double>& gain)
{
    for (Track& track : sound.channels) {
        for (std::size_t i = 0; i < track.size(); ++i) track[i] = static_cast<float>(track[i] * gain[i]);
    }
}

void scale(Sound& sound, double gainDb)
{
    const double gain = fromDb(gainDb);
    for (Track& track : sound.channels) {
        for (float& sample : track) sample = static_cast<float>(sample * gain);
    }
}

} // namespace

namespace {

// The limiter's gain for a sound whose true-peak envelope (TruePeak.h) is `peaks`, scaled by `scale`.
std::vector<double> gainForPeaks(const std::vector<double>& peaks, double scale, bool loops, const LimiterSettings& settings)
{
    const std::size_t frames = peaks.size();
    if (frames == 0) return {};
    // What each frame allows: ceiling / true peak where the peak stands over the ceiling.
    const double ceiling = fromDb(settings.ceilingDbtp - kLimiterMarginDb);
    std::vector<double> need(frames, 1.0);
    for (std::size_t i = 0; i < frames; ++i) {
        if (peaks[i] * scale > ceiling) need[i] = ceiling / (peaks[i] * scale);
    }
    const long long ahead = (long long)std::max<std::size_t>(1, samplesFor(settings.lookAheadSeconds));

    // The least need over the frames [i, i + ahead]: a window minimum, kept in a deque of frames
    // whose needs rise from front to back.
    std::vector<double> held(frames, 1.0);
    std::deque<long long> window;
    auto push = [&](long long k) {
        const double value = frameOf(need, k, loops, 1.0);
        while (!window.empty() && frameOf(need, window.back(), loops, 1.0) >= value) window.pop_back();
        window.push_back(k);
    };
    for (long long k = 0; k < ahead; ++k) push(k);
    for (long long i = 0; i < (long long)frames; ++i) {
        push(i + ahead);
        while (window.front() < i) window.pop_front();
        held[std::size_t(i)] = frameOf(need, window.front(), loops, 1.0);
    }

    // After a peak the gain recovers exponentially; a loop goes round twice, so that the kept
    // pass starts as it ends.
    const double release = std::exp(-1.0 / (settings.releaseSeconds * kSampleRate));
    std::vector<double> recovered(frames, 1.0);
    double state = 1.0;
    for (int pass = 0; pass < (loops ? 2 : 1); ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            state = std::min(held[i], 1.0 - (1.0 - state) * release);
            recovered[i] = state;
        }
    }

    // Averaged over the frames [i - ahead, i], each at most the need of frame i: the gain meets
    // every peak's need and falls to it in a straight line over the look-ahead.
    std::vector<double> gain(frames, 1.0);
    double sum = 0.0;
    for (long long k = -ahead; k < 0; ++k) sum += frameOf(recovered, k, loops, 1.0);
    for (long long i = 0; i < (long long)frames; ++i) {
        sum += recovered[std::size_t(i)];
        gain[std::size_t(i)] = sum / double(ahead + 1);
        sum -= frameOf(recovered, i - ahead, loops, 1.0);
    }
    return gain;
}

} // namespace

std::vector<double> limiterGain(const Sound& sound, const LimiterSettings& settings)
{
    return gainForPeaks(truePeakEnvelope(sound), 1.0, sound.loops, settings);
}

MasteringReport master(Sound& sound, double targetLufs, const LimiterSettings& limiter)
{
    MasteringReport report;
    const std::size_t frames = sound.frames();
    const double start = integratedLoudness(sound);
    if (!std::isfinite(start)) return report;

    // The true peaks scale with the level, so they are read once.
    const std::vector<double> peaks = truePeakEnvelope(sound);
    auto limited = [&](double gainDb, std::vector<double>& gain) {
        Sound out = sound;
        scale(out, gainDb);
        gain = gainForPeaks(peaks, fromDb(gainDb), sound.loops, limiter);
        applyGain(out, gain);
        return out;
    };
    // Secant steps from a first guess that ignores the limiter: it takes more off the louder the
    // loop goes in, so a step of the level moves the loudness by less than itself.
    std::vector<double> gain;
    double gainDb = targetLufs - start;
    Sound out = limited(gainDb, gain);
    double reached = integratedLoudness(out);
    double slope = 1.0;
    for (int pass = 1; pass < kLevelPasses && std::fabs(targetLufs - reached) > kLevelToleranceLu; ++pass) {
        const double nextGainDb = gainDb + (targetLufs - reached) / slope;
        Sound next = limited(nextGainDb, gain);
        const double nextReached = integratedLoudness(next);
        slope = std::clamp((nextReached - reached) / (nextGainDb - gainDb), 0.2, 1.0);
        gainDb = nextGainDb;
        reached = nextReached;
        out = std::move(next);
    }
    sound = std::move(out);

    report.gainDb = gainDb;
    report.reductionDb.resize(frames);
    double sum = 0.0;
    std::size_t busy = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double reduction = -20.0 * std::log10(gain[i]);
        report.reductionDb[i] = static_cast<float>(reduction);
        report.maxReductionDb = std::max(report.maxReductionDb, reduction);
        sum += reduction;
        if (reduction >= kBusyDb) ++busy;
    }
    report.meanReductionDb = sum / double(frames);
    report.busyShare = double(busy) / double(frames);
    report.held100msDb = heldReduction(report.reductionDb, 0.1, sound.loops);
    report.held400msDb = heldReduction(report.reductionDb, 0.4, sound.loops);
    return report;
}

} // namespace synth
