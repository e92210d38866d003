#include "sound_synth/Mastering.h"

#include <algorithm>
#include <cmath>

#include "sound_synth/Loudness.h"
#include "sound_synth/TruePeak.h"

namespace synth {

namespace {

constexpr int kLevelPasses = 8;
constexpr double kLevelToleranceLu = 0.005;
// Mastering raises the level by at most this much more than the first guess (which ignores the
// limiter); beyond it the limiter would be doing all the work. It also bounds which true peaks
// need reading exactly.
constexpr double kLevelSearchDb = 12.0;
// The limiter aims this far under its ceiling: its gain moves a little within the reach of the
// true-peak interpolator, so the peak it leaves can stand a hair above the one it aimed at.
constexpr double kLimiterMarginDb = 0.05;
constexpr double kBusyDb = 1.0;

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

// `values` with `before` frames in front and `after` behind: the loop's other end, or `outside`.
std::vector<double> extended(const std::vector<double>& values, std::size_t before, std::size_t after, bool loops, double outside)
{
    const std::size_t frames = values.size();
    std::vector<double> out(before + frames + after, outside);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const long long k = (long long)i - (long long)before;
        if (k >= 0 && k < (long long)frames) {
            out[i] = values[std::size_t(k)];
        } else if (loops) {
            const long long n = (long long)frames;
            out[i] = values[std::size_t(((k % n) + n) % n)];
        }
    }
    return out;
}

// The least of every `width` neighbours: out[i] = min(values[i .. i + width - 1]), by the running
// minima within blocks of `width` from either side (van Herk, Gil and Werman).
std::vector<double> windowMinimum(const std::vector<double>& values, std::size_t width)
{
    const std::size_t size = values.size();
    std::vector<double> fromLeft(values), fromRight(values);
    for (std::size_t i = 1; i < size; ++i) {
        if (i % width != 0) fromLeft[i] = std::min(fromLeft[i], fromLeft[i - 1]);
    }
    for (std::size_t i = size - 1; i-- > 0;) {
        if ((i + 1) % width != 0) fromRight[i] = std::min(fromRight[i], fromRight[i + 1]);
    }
    std::vector<double> out(size + 1 > width ? size + 1 - width : 0);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::min(fromRight[i], fromLeft[i + width - 1]);
    return out;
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
    const std::size_t ahead = std::max<std::size_t>(1, samplesFor(settings.lookAheadSeconds));

    // The least need over the frames [i, i + ahead].
    const std::vector<double> held = windowMinimum(extended(need, 0, ahead, loops, 1.0), ahead + 1);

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
    const std::vector<double> behind = extended(recovered, ahead, 0, loops, 1.0);
    std::vector<double> gain(frames, 1.0);
    double sum = 0.0;
    for (std::size_t k = 0; k < ahead; ++k) sum += behind[k];
    for (std::size_t i = 0; i < frames; ++i) {
        sum += behind[i + ahead];
        gain[i] = sum / double(ahead + 1);
        sum -= behind[i];
    }
    return gain;
}

void applyGain(Sound& sound, const std::vector<double>& gain, double scale)
{
    for (Track& track : sound.channels) {
        for (std::size_t i = 0; i < track.size(); ++i) track[i] = static_cast<float>(track[i] * scale * gain[i]);
    }
}

} // namespace

std::vector<double> limiterGain(const Sound& sound, const LimiterSettings& settings)
{
    const double floor = fromDb(settings.ceilingDbtp - kLimiterMarginDb);
    return gainForPeaks(truePeakEnvelope(sound, floor), 1.0, sound.loops, settings);
}

MasteringReport master(Sound& sound, double targetLufs, const LimiterSettings& limiter)
{
    MasteringReport report;
    const std::size_t frames = sound.frames();
    const double start = integratedLoudness(sound);
    if (!std::isfinite(start)) return report;

    // Secant steps from a first guess that ignores the limiter: it takes more off the louder the
    // loop goes in, so a step of the level moves the loudness by less than itself, and the level
    // only ever rises from the first guess.
    double gainDb = targetLufs - start;
    const double highestGainDb = gainDb + kLevelSearchDb;
    // The true peaks scale with the level, so they are read once; only those that the highest
    // level could lift over the ceiling need reading exactly.
    const std::vector<double> peaks = truePeakEnvelope(sound, fromDb(limiter.ceilingDbtp - kLimiterMarginDb - highestGainDb));
    std::vector<double> gain;
    auto limited = [&](double levelDb) {
        gain = gainForPeaks(peaks, fromDb(levelDb), sound.loops, limiter);
        Sound out = sound;
        applyGain(out, gain, fromDb(levelDb));
        return out;
    };
    Sound out = limited(gainDb);
    double reached = integratedLoudness(out);
    double slope = 1.0;
    for (int pass = 1; pass < kLevelPasses && std::fabs(targetLufs - reached) > kLevelToleranceLu; ++pass) {
        const double nextGainDb = std::min(highestGainDb, gainDb + (targetLufs - reached) / slope);
        if (nextGainDb == gainDb) break;
        Sound next = limited(nextGainDb);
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
