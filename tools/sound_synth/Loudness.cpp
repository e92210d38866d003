#include "sound_synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "sound_synth/KWeighting.h"
#include "sound_synth/Levels.h"
#include "sound_synth/TruePeak.h"

namespace synth {

namespace {

// BS.1770-4: loudness = -0.691 + 10 log10(sum of channel-weighted mean squares). The offset makes
// a 1 kHz tone read its RMS level, cancelling the shelf's gain there.
constexpr double kLoudnessOffset = -0.691;
constexpr double kBlockSeconds = 0.4;
constexpr double kGatingStepSeconds = 0.1; // blocks overlap by 75%
constexpr double kMomentaryStepSeconds = 0.01;
constexpr double kAbsoluteGateLufs = -70.0;
constexpr double kRelativeGateLu = -10.0;
constexpr double kOnsetWindowSeconds = 0.005;
constexpr double kOnsetStepSeconds = 0.001;

double lufsOf(double meanSquare)
{
    return meanSquare > 0.0 ? kLoudnessOffset + 10.0 * std::log10(meanSquare) : kSilentLufs;
}

// The K-weighted power of every frame, channels added with their weights. For a one-shot the
// filters ring out over `tail` samples of silence after it; a loop's filters have run over it
// once before, as they have when it plays round.
std::vector<double> weightedPower(const Sound& sound, std::size_t tail)
{
    const std::size_t frames = sound.frames();
    const double weight = sound.channels.size() == 1 ? 2.0 : 1.0; // mono counts as dual mono
    std::vector<double> power(frames + (sound.loops ? 0 : tail), 0.0);
    for (const Track& track : sound.channels) {
        KWeightingFilter filter(kSampleRate);
        if (sound.loops) {
            for (float sample : track) filter.process(sample);
        }
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double y = filter.process(i < frames ? double(track[i]) : 0.0);
            power[i] += weight * y * y;
        }
    }
    return power;
}

// Sums of the power over any stretch, from running totals. A one-shot's stretches may reach before
// or past it, into silence; a loop's wrap round its join.
class WindowSums {
public:
    WindowSums(const std::vector<double>& power, bool wraps) : wraps_(wraps), size_(power.size())
    {
        prefix_.assign(size_ + 1, 0.0);
        for (std::size_t i = 0; i < size_; ++i) prefix_[i + 1] = prefix_[i] + power[i];
    }

    // Sum over [from, from + length), outside the range counted as silence (or wrapped).
    double sum(long long from, std::size_t length) const
    {
        if (size_ == 0) return 0.0;
        if (wraps_) {
            const std::size_t n = size_;
            double total = 0.0;
            std::size_t at = std::size_t(((from % (long long)n) + (long long)n) % (long long)n);
            std::size_t left = length;
            while (left > 0) {
                const std::size_t run = std::min(left, n - at);
                total += prefix_[at + run] - prefix_[at];
                left -= run;
                at = 0;
            }
            return total;
        }
        const long long lo = std::max<long long>(from, 0);
        const long long hi = std::min<long long>(from + (long long)length, (long long)size_);
        return hi > lo ? prefix_[std::size_t(hi)] - prefix_[std::size_t(lo)] : 0.0;
    }

private:
    bool wraps_;
    std::size_t size_;
    std::vector<double> prefix_;
};

double gatedLoudness(const std::vector<double>& blockMeans)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (double mean : blockMeans) {
        if (lufsOf(mean) > kAbsoluteGateLufs) {
            sum += mean;
            ++count;
        }
    }
    if (count == 0) return kSilentLufs;
    const double relativeGate = lufsOf(sum / double(count)) + kRelativeGateLu;
    sum = 0.0;
    count = 0;
    for (double mean : blockMeans) {
        const double lufs = lufsOf(mean);
        if (lufs > kAbsoluteGateLufs && lufs > relativeGate) {
            sum += mean;
            ++count;
        }
    }
    return count == 0 ? kSilentLufs : lufsOf(sum / double(count));
}

// The loudest window of `length` samples, slid in 10 ms steps: a one-shot's windows slide in from
// the silence before it and out past its end, a loop's go once round.
double loudestWindow(const Sound& sound, const WindowSums& windows, std::size_t length)
{
    const long long step = (long long)samplesFor(kMomentaryStepSeconds);
    const long long first = sound.loops ? 0 : step - (long long)length;
    double loudest = 0.0;
    for (long long start = first; start < (long long)sound.frames(); start += step) {
        loudest = std::max(loudest, windows.sum(start, length) / double(length));
    }
    return lufsOf(loudest);
}

// The integrated reading (and whether it was gated) from the power and its window sums.
std::pair<double, bool> integratedFrom(const Sound& sound, const WindowSums& windows)
{
    const std::size_t frames = sound.frames();
    const std::size_t block = samplesFor(kBlockSeconds);
    const std::size_t gatingStep = samplesFor(kGatingStepSeconds);
    // Whole blocks inside a one-shot; a loop's blocks start every step once round.
    if (!sound.loops && frames < block) return {lufsOf(windows.sum(0, frames) / double(frames)), false};
    std::vector<double> blockMeans;
    const std::size_t lastStart = sound.loops ? frames - 1 : frames - block;
    for (std::size_t start = 0; start <= lastStart; start += gatingStep) {
        blockMeans.push_back(windows.sum((long long)start, block) / double(block));
    }
    return {gatedLoudness(blockMeans), true};
}

} // namespace

LoudnessReading measureLoudness(const Sound& sound)
{
    LoudnessReading reading;
    if (sound.frames() == 0) return reading;
    const std::size_t block = samplesFor(kBlockSeconds);
    const std::vector<double> power = weightedPower(sound, block);
    const WindowSums windows(power, sound.loops);
    std::tie(reading.integrated, reading.gated) = integratedFrom(sound, windows);
    reading.momentaryMax = loudestWindow(sound, windows, block);
    reading.samplePeak = toDbfs(peakOf(sound));
    reading.truePeak = toDbfs(truePeakOf(sound));
    return reading;
}

double integratedLoudness(const Sound& sound)
{
    if (sound.frames() == 0) return kSilentLufs;
    const std::vector<double> power = weightedPower(sound, samplesFor(kBlockSeconds));
    return integratedFrom(sound, WindowSums(power, sound.loops)).first;
}

double balancingLoudness(const Sound& sound, const LoudnessReading& reading)
{
    return sound.loops ? reading.integrated : reading.momentaryMax;
}

double loudestWindowLufs(const Sound& sound, double windowSeconds)
{
    const std::size_t length = std::max<std::size_t>(1, samplesFor(windowSeconds));
    if (sound.frames() == 0) return kSilentLufs;
    const std::vector<double> power = weightedPower(sound, length);
    return loudestWindow(sound, WindowSums(power, sound.loops), length);
}

double onsetSeconds(const Sound& sound, double withinDb)
{
    const std::size_t length = samplesFor(kOnsetWindowSeconds);
    const std::size_t step = samplesFor(kOnsetStepSeconds);
    if (sound.frames() < length) return 0.0;
    const std::vector<double> power = weightedPower(sound, 0);
    const WindowSums windows(power, false);
    double loudest = 0.0;
    for (std::size_t start = 0; start + length <= sound.frames(); start += step) {
        loudest = std::max(loudest, windows.sum((long long)start, length));
    }
    const double heard = loudest * std::pow(10.0, -withinDb / 10.0);
    for (std::size_t start = 0; start + length <= sound.frames(); start += step) {
        if (loudest > 0.0 && windows.sum((long long)start, length) >= heard) return double(start + length) / kSampleRate;
    }
    return 0.0;
}

} // namespace synth
