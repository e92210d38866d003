#include "sound_synth/WalkingBass.h"

#include <cmath>
#include <cstdlib>

namespace synth {

namespace {

int rootInRange(int pitchClass, int lowestMidi)
{
    return lowestMidi + ((pitchClass - lowestMidi) % 12 + 12) % 12;
}

// The next root in whichever octave lies closest to where the line is now.
int nearestRoot(int pitchClass, int from, int lowestMidi)
{
    int best = rootInRange(pitchClass, lowestMidi);
    for (int candidate : {best - 12, best + 12}) {
        if (candidate >= lowestMidi - 5 && candidate <= lowestMidi + 16 && std::abs(candidate - from) < std::abs(best - from)) {
            best = candidate;
        }
    }
    return best;
}

} // namespace

std::vector<Note> walkingBass(const std::vector<ChordSpan>& chart, int lowestMidi, int stepsPerBeat)
{
    std::vector<Note> line;
    if (chart.empty()) return line;
    const int firstRoot = rootInRange(chart.front().chord.root, lowestMidi);
    int root = firstRoot;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const ChordSpan& span = chart[i];
        const bool last = i + 1 == chart.size();
        const std::vector<int> tones = span.chord.intervals();
        const int beats = std::max(1, static_cast<int>(std::lround(span.beats)));

        std::vector<int> walk{root};
        if (beats >= 4) {
            // Alternate an upward walk with one that turns back, so long charts do not drone.
            if (i % 2 == 0) {
                walk.push_back(root + tones[0]);
                walk.push_back(root + tones[1]);
            } else {
                walk.push_back(root + tones[1]);
                // Up to the octave while that stays a bass note, else back to the third.
                walk.push_back(root + 12 <= lowestMidi + 19 ? root + 12 : root + tones[0]);
            }
        }
        while (static_cast<int>(walk.size()) < beats - 1) walk.push_back(root + tones[1]);
        // The lead-in aims at the octave the next root will be played in; the last one aims at the
        // first root, so the loop's end walks into its start.
        const int target = last ? firstRoot : nearestRoot(chart[i + 1].chord.root, walk.back(), lowestMidi);
        if (beats >= 2) walk.push_back(target >= walk.back() ? target - 1 : target + 1);
        for (int b = 0; b < beats; ++b) {
            line.push_back({(span.startBeat + b) * stepsPerBeat, double(stepsPerBeat), walk[static_cast<std::size_t>(b)]});
        }
        root = target;
    }
    return line;
}

} // namespace synth
