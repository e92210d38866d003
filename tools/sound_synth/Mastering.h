#pragma once
// Mastering a music loop: bringing it to a loud integrated loudness while every true peak stays
// under a ceiling, without the level audibly ducking under each beat (pumping).
//
// The loop's level is raised and a look-ahead limiter, stereo-linked and run round the loop so
// that its join stays seamless, holds the true peak (TruePeak.h) under the ceiling. Before each
// peak its gain falls in a straight line over the look-ahead; after it the gain recovers with a
// short release. The peaks of our music are the onsets where the tune, the bass and the kick
// start together, so each reduction is over within the note's own attack, which masks it; a long
// release would instead let the whole band swell back after every beat, which is what pumping is.
// The level is found by a few passes, since the louder the loop goes in, the more is taken off.
//
// The report says how much was taken off and for how long: the largest reduction averaged over
// 100 ms and over 400 ms (the window of the momentary loudness) shows whether the level as heard
// moves, whatever the single attacks do.
#include <vector>

#include "sound_synth/Signal.h"

namespace synth {

struct LimiterSettings {
    double ceilingDbtp = -1.5;
    double lookAheadSeconds = 0.0015;
    double releaseSeconds = 0.010;
};

// The limiter's gain, frame by frame (1: untouched), that holds the sound's true peak at or
// under the ceiling. A loop is read round its join; a one-shot has silence either side.
std::vector<double> limiterGain(const Sound& sound, const LimiterSettings& settings);

struct MasteringReport {
    double gainDb = 0.0;           // the level raised (or lowered) before the limiter
    double maxReductionDb = 0.0;   // the limiter's deepest reduction, in one frame
    double meanReductionDb = 0.0;  // averaged over the loop
    double busyShare = 0.0;        // share of the loop with 1 dB or more taken off
    double held100msDb = 0.0;      // largest reduction averaged over 100 ms
    double held400msDb = 0.0;      // largest reduction averaged over 400 ms
    std::vector<float> reductionDb; // frame by frame (positive: quieter), for plots
};

// Brings `sound` to `targetLufs` integrated with its true peak at or under the limiter's ceiling.
// Silence stays silence.
MasteringReport master(Sound& sound, double targetLufs, const LimiterSettings& limiter);

} // namespace synth
