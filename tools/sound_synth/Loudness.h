#pragma once
// How loud a sound is heard, not how high its peaks are: the loudness measure of ITU-R BS.1770-4
// (K-weighted mean square, in LUFS), as EBU R 128 and its meter, EBU Tech 3341, use it.
//
// - Integrated loudness: mean square over 400 ms blocks overlapping by 75%, gated absolutely at
//   -70 LUFS and then 10 LU below the level of the blocks that passed. A sound shorter than one
//   block has no block to gate, so it is measured ungated over its whole length.
// - Momentary maximum: the loudest 400 ms window (the momentary meter of EBU Tech 3341), slid in
//   10 ms steps. Short effects are judged by it: every sound gets the same 400 ms of listening,
//   however much quiet tail its file holds, whereas an integrated (or ungated) reading of a
//   one-shot depends on that tail. Windows run into the silence around a one-shot, so a sound
//   shorter than 400 ms reads its energy spread over 400 ms. That reads the densest, shortest
//   sounds a little low against ringing ones (the ear sums loudness over nearer 100-200 ms), so
//   loudestWindowLufs with a 100 ms window is reported beside it, and the targets allow for it.
// - A mono sound is counted as played on both speakers (dual mono, which is how the game plays
//   it): a 1 kHz sine peaking at -20 dBFS reads -20 LUFS in mono and in stereo alike. (A single
//   channel alone would read 3 dB less.)
// - A loop is measured as it plays, round and round: the filters run over it once before the
//   measured pass, and windows and blocks wrap round its join.
#include <limits>

#include "sound_synth/Signal.h"

namespace synth {

inline constexpr double kSilentLufs = -std::numeric_limits<double>::infinity();

struct LoudnessReading {
    double integrated = kSilentLufs;   // LUFS
    bool gated = false;                // false when the sound was too short to gate
    double momentaryMax = kSilentLufs; // LUFS
    double samplePeak = kSilentLufs;   // dBFS
    double truePeak = kSilentLufs;     // dBTP (dB of full scale between the samples, 4x oversampled)
};

LoudnessReading measureLoudness(const Sound& sound);
// The integrated reading alone, without the peaks (which take the most time).
double integratedLoudness(const Sound& sound);

// The reading a sound is balanced by: a loop by its integrated loudness (it plays on, so what
// counts is the level it settles into), a one-shot by its momentary maximum.
double balancingLoudness(const Sound& sound, const LoudnessReading& reading);

// The loudest stretch of `windowSeconds` (the momentary maximum is the 0.4 s one). A shorter
// window shows a short sound's punch: how far a tick or a blip stands out at its loudest moment.
double loudestWindowLufs(const Sound& sound, double windowSeconds);

// When a one-shot is first heard: the time from its start to the end of the first 5 ms (slid in
// 1 ms steps) whose K-weighted level comes within `withinDb` of its loudest 5 ms. A sound that
// starts at full strength reads its lead-in (Levels.h) and 5 ms; one that swells in reads the time
// it takes.
double onsetSeconds(const Sound& sound, double withinDb = 20.0);

} // namespace synth
