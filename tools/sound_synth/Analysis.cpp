/*
 * Measures sounds by number: a magnitude-weighted mean frequency for a stretch of one track, and
 * how a loop's join compares with the movement around it. Both work straight on the samples and
 * return zeros when there are too few to judge.
 */
#include "sound_synth/Analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double spectralCentroid(const Track& track, std::size_t start, std::size_t length)
{
    if (start >= track.size()) return 0.0;
    length = std::min(length, track.size() - start);
    if (length < 16) return 0.0;
    std::vector<double> windowed(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (length - 1));
        windowed[i] = track[start + i] * hann;
    }
    // A plain transform is fast enough for the few windows a check looks at.
    double weighted = 0.0, total = 0.0;
    // Bin 0 is skipped because it holds the constant offset, not a pitch.
    for (std::size_t bin = 1; bin < length / 2; ++bin) {
        const double step = 2.0 * std::numbers::pi * bin / length;
        double re = 0.0, im = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            re += windowed[i] * std::cos(step * i);
            im -= windowed[i] * std::sin(step * i);
        }
        const double magnitude = std::sqrt(re * re + im * im);
        weighted += magnitude * bin * kSampleRate / length;
        total += magnitude;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

LoopJoin measureLoopJoin(const Sound& sound)
{
    LoopJoin join;
    const std::size_t frames = sound.frames();
    if (frames < 8) return join;
    // With at least 8 frames, a quarter of the loop is 2 or more, so short loops still have
    // neighbours to compare.
    const std::size_t nearby = std::min<std::size_t>(frames / 4, samplesFor(0.003));
    const std::size_t bendSpan = std::min<std::size_t>(frames / 4, samplesFor(0.01));
    for (const Track& track : sound.channels) {
        join.joinStep = std::max(join.joinStep, std::fabs(track.front() - track.back()));
        for (std::size_t i = 1; i < frames; ++i) {
            const float step = std::fabs(track[i] - track[i - 1]);
            join.largestStep = std::max(join.largestStep, step);
            if (i <= nearby || i >= frames - nearby) join.nearbyStep = std::max(join.nearbyStep, step);
        }
        // Bend at sample i of the loop, reading round the join.
        auto at = [&track, frames](std::size_t i) { return double(track[i % frames]); };
        // Second difference over samples i, i - 1 and i - 2. Adding frames first keeps the
        // unsigned index from going below zero; bend(0) reads the first sample and the last two.
        auto bend = [&at, frames](std::size_t i) { return at(i + frames) - 2.0 * at(i + frames - 1) + at(i + frames - 2); };
        join.joinBend = std::max(join.joinBend, static_cast<float>(std::fabs(bend(0))));
        double sum = 0.0;
        // Takes bendSpan bends on each side and leaves out bend(0), so the join is not measured
        // against itself; hence the division by twice the span.
        for (std::size_t k = 1; k <= bendSpan; ++k) sum += bend(k) * bend(k) + bend(frames - k) * bend(frames - k);
        join.nearbyBend = std::max(join.nearbyBend, static_cast<float>(std::sqrt(sum / (2.0 * bendSpan))));
    }
    return join;
}

} // namespace synth
