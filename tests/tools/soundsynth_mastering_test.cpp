// The music's mastering: the true-peak envelope it reads is exact wherever it matters; the limiter
// holds every true peak under its ceiling, falls in a straight line over its look-ahead before a
// peak and recovers after it, reads a loop round its join and a one-shot not; mastering reaches its
// loudness and keeps a loop seamless. (How much the shipped music's mastering takes off:
// soundsynth_render_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound_synth/Analysis.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Loudness.h"
#include "sound_synth/Mastering.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/TruePeak.h"

using namespace synth;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

double toDb(double gain)
{
    return 20.0 * std::log10(gain);
}

// A steady 220 Hz tone at -12 dBFS with short 2 kHz bursts peaking near full scale: a sustained
// part and the transients that stand over it, as in our music. 1.0 s holds whole cycles of both.
Sound tonesWithBursts(bool loops, std::vector<double> burstsAt = {0.1, 0.5, 0.9})
{
    Track track = silence(1.0);
    for (std::size_t i = 0; i < track.size(); ++i) track[i] = float(fromDb(-12.0) * std::sin(kTwoPi * 220.0 * double(i) / kSampleRate));
    for (double at : burstsAt) {
        const std::size_t start = samplesFor(at);
        for (std::size_t i = 0; i < samplesFor(0.004) && start + i < track.size(); ++i) {
            const double t = double(i) / kSampleRate;
            track[start + i] += float(0.7 * std::sin(kTwoPi * 2000.0 * t) * std::sin(std::numbers::pi * t / 0.004));
        }
    }
    Sound sound;
    sound.channels = {track, track};
    sound.loops = loops;
    return sound;
}

Sound applied(Sound sound, const std::vector<double>& gain)
{
    for (Track& track : sound.channels) {
        for (std::size_t i = 0; i < track.size(); ++i) track[i] = float(track[i] * gain[i]);
    }
    return sound;
}

TEST(TruePeakEnvelope, ReadsEveryFrameThatCanReachItsFloorExactlyAndPeaksWhereTheMeterDoes)
{
    for (bool loops : {true, false}) {
        const Sound sound = tonesWithBursts(loops);
        const std::vector<double> exact = truePeakEnvelope(sound);
        const double floor = fromDb(-6.0);
        const std::vector<double> quick = truePeakEnvelope(sound, floor);
        ASSERT_EQ(exact.size(), sound.frames());
        std::size_t over = 0;
        for (std::size_t i = 0; i < exact.size(); ++i) {
            if (exact[i] > floor) {
                ++over;
                ASSERT_DOUBLE_EQ(quick[i], exact[i]) << "frame " << i;
            } else {
                ASSERT_LE(quick[i], floor) << "frame " << i;
            }
        }
        EXPECT_GT(over, 0u) << "the bursts reach the floor";
        if (loops) {
            EXPECT_DOUBLE_EQ(*std::max_element(exact.begin(), exact.end()), truePeakOf(sound));
        }
    }
}

TEST(Limiter, HoldsTheTruePeakUnderItsCeilingAndOnlyEverLowersTheLevel)
{
    for (bool loops : {true, false}) {
        const Sound sound = tonesWithBursts(loops);
        const LimiterSettings settings{-6.0, 0.0015, 0.010};
        const std::vector<double> gain = limiterGain(sound, settings);
        ASSERT_EQ(gain.size(), sound.frames());
        EXPECT_GT(toDb(truePeakOf(sound)), -3.0) << "the bursts stand over the ceiling to begin with";
        EXPECT_LE(toDb(truePeakOf(applied(sound, gain))), settings.ceilingDbtp + 0.01) << (loops ? "loop" : "one-shot");
        for (double g : gain) {
            ASSERT_LE(g, 1.0);
            ASSERT_GT(g, 0.0);
        }
    }
}

TEST(Limiter, FallsOverItsLookAheadBeforeAPeakAndRecoversAfterIt)
{
    const Sound sound = tonesWithBursts(true, {0.5});
    const LimiterSettings settings{-6.0, 0.0015, 0.010};
    const std::vector<double> gain = limiterGain(sound, settings);
    const std::size_t burst = samplesFor(0.5);
    const std::size_t ahead = samplesFor(settings.lookAheadSeconds);
    // Untouched well before the burst, where the tone alone sits under the ceiling.
    EXPECT_NEAR(gain[burst - 2 * ahead], 1.0, 1e-9);
    // Falling, never rising, over the look-ahead before it: no step, no overshoot.
    double deepest = 1.0;
    for (std::size_t i = burst - ahead; i < burst; ++i) {
        EXPECT_LE(gain[i], gain[i - 1] + 1e-12) << "rises before the peak at frame " << i;
        EXPECT_LT(gain[i - 1] - gain[i], 0.05) << "a step at frame " << i;
    }
    for (std::size_t i = burst; i < burst + samplesFor(0.004); ++i) deepest = std::min(deepest, gain[i]);
    EXPECT_LT(toDb(deepest), -3.0) << "the burst is taken down";
    // Back within a few releases: after 60 ms (six releases) less than 0.02 dB is left.
    EXPECT_GT(toDb(gain[burst + samplesFor(0.004 + 0.06)]), -0.02);
}

TEST(Limiter, ReadsALoopRoundItsJoinAndAOneShotNot)
{
    // A burst in the last millisecond: the loop's gain falls at its end and at its start (the
    // look-ahead and the release run round the join), the one-shot's start is untouched.
    const std::vector<double> lateBurst{1.0 - 0.0035};
    const LimiterSettings settings{-6.0, 0.003, 0.010};
    const std::vector<double> looped = limiterGain(tonesWithBursts(true, lateBurst), settings);
    const std::vector<double> once = limiterGain(tonesWithBursts(false, lateBurst), settings);
    EXPECT_LT(looped.front(), 0.9) << "the release runs on into the loop's start";
    EXPECT_NEAR(once.front(), 1.0, 1e-9);
    EXPECT_LT(once.back(), 0.9);
}

TEST(Mastering, ReachesItsLoudnessUnderTheCeilingAndKeepsALoopSeamless)
{
    Sound loop = tonesWithBursts(true);
    const LimiterSettings settings{-1.5, 0.0015, 0.010};
    const MasteringReport report = master(loop, -8.0, settings);
    const LoudnessReading reading = measureLoudness(loop);
    EXPECT_NEAR(reading.integrated, -8.0, 0.01);
    EXPECT_LE(reading.truePeak, -1.5 + 0.01);
    EXPECT_GT(report.maxReductionDb, 3.0) << "the bursts had to come down";
    EXPECT_LE(report.held400msDb, report.held100msDb);
    EXPECT_LE(report.held100msDb, report.maxReductionDb);
    const LoopJoin join = measureLoopJoin(loop);
    EXPECT_LE(join.joinStep, 1.5f * join.nearbyStep + 1e-4f);
    EXPECT_LE(join.joinBend, 3.0f * join.nearbyBend + 1e-4f);
}

TEST(Mastering, ASoundWithRoomUnderTheCeilingIsOnlyScaled)
{
    Sound loop = tonesWithBursts(true, {});
    const Sound before = loop;
    const MasteringReport report = master(loop, -20.0, LimiterSettings{-1.0, 0.0015, 0.010});
    EXPECT_NEAR(report.maxReductionDb, 0.0, 1e-9);
    const double gain = fromDb(report.gainDb);
    for (std::size_t i = 0; i < loop.frames(); i += 97) EXPECT_NEAR(loop.channels[0][i], before.channels[0][i] * gain, 1e-6);
    EXPECT_NEAR(measureLoudness(loop).integrated, -20.0, 0.01);
}

TEST(Mastering, LeavesSilenceSilent)
{
    Sound quiet;
    quiet.channels = {silence(0.5), silence(0.5)};
    quiet.loops = true;
    const MasteringReport report = master(quiet, -10.0, LimiterSettings{});
    EXPECT_EQ(report.gainDb, 0.0);
    EXPECT_EQ(peakOf(quiet), 0.0f);
}

} // namespace
