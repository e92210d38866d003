// The loudness meter that balances the game's sounds: the K-weighting is the recommendation's,
// known signals read what the standard says they read, gating and the short-sound variant behave
// as documented, the true peak finds what lies between samples, and balancing meets its target
// without passing the peak ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

#include "sound_synth/Balance.h"
#include "sound_synth/KWeighting.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Loudness.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Sounds.h"

using namespace synth;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

Track sine(double hz, double peakDbfs, double seconds, double phase = 0.0)
{
    Track track = silence(seconds);
    const double amplitude = fromDb(peakDbfs);
    for (std::size_t i = 0; i < track.size(); ++i) track[i] = float(amplitude * std::sin(kTwoPi * hz * double(i) / kSampleRate + phase));
    return track;
}

Sound stereo(Track left, Track right)
{
    Sound sound;
    sound.channels = {std::move(left), std::move(right)};
    return sound;
}

Sound scaled(Sound sound, float gain)
{
    for (Track& track : sound.channels) {
        for (float& sample : track) sample *= gain;
    }
    return sound;
}

// ITU-R BS.1770-4, Annex 1, Tables 1 and 2: the two stages at 48 kHz.
struct Coefficient {
    const char* name;
    double (*read)(const KWeightingCoefficients&);
    double tabulated;
};

class KWeightingTableTest : public ::testing::TestWithParam<Coefficient> {};

TEST_P(KWeightingTableTest, At48kHzTheStagesAreTheOnesTheRecommendationTabulates)
{
    const Coefficient c = GetParam();
    EXPECT_NEAR(c.read(kWeightingFor(48000.0)), c.tabulated, 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Recommendation, KWeightingTableTest,
    ::testing::Values(Coefficient{"shelf_b0", [](const KWeightingCoefficients& k) { return k.shelf.b0; }, 1.53512485958697},
                      Coefficient{"shelf_b1", [](const KWeightingCoefficients& k) { return k.shelf.b1; }, -2.69169618940638},
                      Coefficient{"shelf_b2", [](const KWeightingCoefficients& k) { return k.shelf.b2; }, 1.19839281085285},
                      Coefficient{"shelf_a1", [](const KWeightingCoefficients& k) { return k.shelf.a1; }, -1.69065929318241},
                      Coefficient{"shelf_a2", [](const KWeightingCoefficients& k) { return k.shelf.a2; }, 0.73248077421585},
                      Coefficient{"highpass_b0", [](const KWeightingCoefficients& k) { return k.highPass.b0; }, 1.0},
                      Coefficient{"highpass_b1", [](const KWeightingCoefficients& k) { return k.highPass.b1; }, -2.0},
                      Coefficient{"highpass_b2", [](const KWeightingCoefficients& k) { return k.highPass.b2; }, 1.0},
                      Coefficient{"highpass_a1", [](const KWeightingCoefficients& k) { return k.highPass.a1; }, -1.99004745483398},
                      Coefficient{"highpass_a2", [](const KWeightingCoefficients& k) { return k.highPass.a2; }, 0.99007225036621}),
    [](const ::testing::TestParamInfo<Coefficient>& info) { return info.param.name; });

// Gain in dB of one stage at `hz`, for a sample rate `rate`.
double stageGainDb(const BiquadCoefficients& c, double hz, double rate)
{
    const std::complex<double> z1 = std::polar(1.0, -kTwoPi * hz / rate);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2);
    return 20.0 * std::log10(std::abs(h));
}

TEST(LoudnessMeter, ReadsSinesAt44kHzAsTheTabulated48kHzWeightingHearsThem)
{
    // A tone's reading is its mean-square level plus the weighting's gain at its pitch; the 44.1
    // kHz filters must weigh every pitch as the recommendation's own 48 kHz filters do.
    const KWeightingCoefficients table = kWeightingFor(48000.0);
    for (double hz : {30.0, 60.0, 150.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0, 12000.0}) {
        const double weighting = stageGainDb(table.shelf, hz, 48000.0) + stageGainDb(table.highPass, hz, 48000.0);
        const double expected = -0.691 + 10.0 * std::log10(2.0 * 0.5 * fromDb(-20.0) * fromDb(-20.0)) + weighting;
        const LoudnessReading reading = measureLoudness(monoSound(sine(hz, -20.0, 3.0)));
        EXPECT_NEAR(reading.integrated, expected, 0.02) << hz << " Hz";
    }
}

struct Known {
    const char* name;
    std::function<Sound()> make;
    double integrated;
    double momentaryMax;
    double tolerance;
};

class KnownSignalTest : public ::testing::TestWithParam<Known> {};

TEST_P(KnownSignalTest, ReadsTheLoudnessTheStandardGivesIt)
{
    const Known known = GetParam();
    const LoudnessReading reading = measureLoudness(known.make());
    auto expectReads = [&known](double read, double expected, const char* what) {
        if (std::isinf(expected)) {
            EXPECT_TRUE(std::isinf(read) && read < 0.0) << known.name << ": " << what << " reads " << read << ", not silence";
        } else {
            EXPECT_NEAR(read, expected, known.tolerance) << known.name << ": " << what;
        }
    };
    expectReads(reading.integrated, known.integrated, "integrated");
    expectReads(reading.momentaryMax, known.momentaryMax, "momentary maximum");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, KnownSignalTest,
    ::testing::Values(
        // The reference: 1 kHz peaking at -20 dBFS reads -20 LUFS, a mono file counted on both speakers.
        Known{"Sine1kHzMinus20Mono", [] { return monoSound(sine(1000.0, -20.0, 5.0)); }, -20.0, -20.0, 0.05},
        Known{"Sine1kHzMinus20OnBothChannels", [] { return stereo(sine(1000.0, -20.0, 5.0), sine(1000.0, -20.0, 5.0)); }, -20.0,
              -20.0, 0.05},
        // One speaker alone carries half the power.
        Known{"Sine1kHzMinus20OnTheLeftOnly", [] { return stereo(sine(1000.0, -20.0, 5.0), silence(5.0)); }, -23.01, -23.01, 0.05},
        Known{"Sine1kHzAtFullScale", [] { return monoSound(sine(1000.0, 0.0, 5.0)); }, 0.0, 0.0, 0.05},
        Known{"Silence", [] { return monoSound(silence(2.0)); }, kSilentLufs, kSilentLufs, 0.0},
        // Gating: four loud seconds and eight seconds 20 dB down. The quiet part falls under the
        // relative gate, so the reading is the loud part's (ungated it would be -24.8).
        Known{"LoudThenLongQuiet",
              [] {
                  Track track = sine(1000.0, -20.0, 4.0);
                  const Track quiet = sine(1000.0, -40.0, 8.0);
                  track.insert(track.end(), quiet.begin(), quiet.end());
                  return monoSound(track);
              },
              -20.1, -20.0, 0.15},
        // Below the absolute gate nothing counts, though the momentary meter still shows it.
        Known{"ToneUnderTheAbsoluteGate", [] { return monoSound(sine(1000.0, -75.0, 3.0)); }, kSilentLufs, -75.0, 0.05},
        // Shorter than a block: ungated over its own length, and spread over 400 ms by the
        // momentary meter (a quarter of the window: 6 dB down).
        Known{"TenthOfASecond", [] { return monoSound(sine(1000.0, -20.0, 0.1)); }, -20.0, -26.02, 0.1},
        // A loop plays round: a 0.3 s loop fills every block, a one-shot of it does not.
        Known{"ShortLoop", [] { return monoSound(sine(1000.0, -20.0, 0.3), true); }, -20.0, -20.0, 0.05},
        Known{"TheSameAsAOneShot", [] { return monoSound(sine(1000.0, -20.0, 0.3)); }, -20.0, -21.25, 0.1}),
    [](const ::testing::TestParamInfo<Known>& info) { return info.param.name; });

// The reference figures, checked against their sources:
// - ITU-R BS.1770-4, Annex 1: a 0 dBFS 1 kHz sine applied to one front channel reads -3.01 LKFS,
//   so a -20 dBFS sine in one channel reads -23.0 LUFS (the case "OnTheLeftOnly" above). That is
//   the figure for a signal on one loudspeaker.
// - EBU Tech 3341 (2016), Table 1, cases 1 to 5: a stereo 1 kHz sine, the same in both channels,
//   at the levels below, reads the integrated loudness given, within +-0.1 LU. Cases 3 to 5 try
//   the gates: quieter stretches fall under the relative gate, the -72 dBFS ones under the
//   absolute gate as well, and case 5 is gated down to -23.0 through its two levels.
// - A mono file is heard on both loudspeakers (the mixer copies it to both at full amplitude,
//   tests/audio/shipped_sounds_test.cpp), so it is read as that stereo signal: a -20 dBFS mono
//   sine reads -20.0 LUFS, where BS.1770 counting it as one channel would read -23.0.
struct Stretch {
    double peakDbfs;
    double seconds;
};

struct Tech3341Case {
    const char* name;
    std::vector<Stretch> stretches;
    double integrated;
};

class EbuTech3341Test : public ::testing::TestWithParam<Tech3341Case> {};

TEST_P(EbuTech3341Test, ReadsTheIntegratedLoudnessOfTheMeterTest)
{
    const Tech3341Case c = GetParam();
    Track track;
    for (const Stretch& stretch : c.stretches) {
        // The phase runs on from stretch to stretch, as one tone changing level.
        const Track part = sine(1000.0, stretch.peakDbfs, stretch.seconds, kTwoPi * 1000.0 * double(track.size()) / kSampleRate);
        track.insert(track.end(), part.begin(), part.end());
    }
    EXPECT_NEAR(integratedLoudness(stereo(track, track)), c.integrated, 0.1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EbuTech3341Test,
    ::testing::Values(Tech3341Case{"Case1", {{-23.0, 20.0}}, -23.0}, Tech3341Case{"Case2", {{-33.0, 20.0}}, -33.0},
                      Tech3341Case{"Case3", {{-36.0, 10.0}, {-23.0, 60.0}, {-36.0, 10.0}}, -23.0},
                      Tech3341Case{"Case4", {{-72.0, 10.0}, {-36.0, 10.0}, {-23.0, 60.0}, {-36.0, 10.0}, {-72.0, 10.0}}, -23.0},
                      Tech3341Case{"Case5", {{-26.0, 20.0}, {-20.0, 20.1}, {-26.0, 20.0}}, -23.0}),
    [](const ::testing::TestParamInfo<Tech3341Case>& info) { return info.param.name; });

TEST(LoudnessMeter, AMonoFileReadsAsItsSoundOnBothLoudspeakers)
{
    const Track tone = sine(1000.0, -20.0, 5.0);
    const double mono = measureLoudness(monoSound(tone)).integrated;
    const double oneLoudspeaker = measureLoudness(stereo(tone, silence(5.0))).integrated;
    EXPECT_NEAR(oneLoudspeaker, -23.0, 0.05) << "BS.1770's figure for one channel";
    EXPECT_NEAR(mono, -20.0, 0.05);
    EXPECT_NEAR(mono - oneLoudspeaker, 10.0 * std::log10(2.0), 0.01) << "twice the power";
}

struct Onset {
    const char* name;
    double swellSeconds; // how long the tone takes to rise to full strength
    double heardAt;      // when it comes within 20 dB of its loudest (the end of that 5 ms)
};

class OnsetTest : public ::testing::TestWithParam<Onset> {};

TEST_P(OnsetTest, IsTheTimeASoundTakesToComeWithinTwentyDecibelsOfItsLoudest)
{
    const Onset onset = GetParam();
    Track tone = sine(1000.0, -6.0, 0.5);
    // A linear swell in amplitude: 20 dB under full strength at a tenth of the way up.
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double t = double(i) / kSampleRate;
        if (onset.swellSeconds > 0.0 && t < onset.swellSeconds) tone[i] = float(tone[i] * t / onset.swellSeconds);
    }
    Track lead = silence(0.01);
    lead.insert(lead.end(), tone.begin(), tone.end());
    EXPECT_NEAR(onsetSeconds(monoSound(lead)), onset.heardAt, 0.0015) << onset.name;
}

INSTANTIATE_TEST_SUITE_P(Swells, OnsetTest,
                         ::testing::Values(Onset{"AtOnce", 0.0, 0.011}, Onset{"OverATenthOfASecond", 0.1, 0.01 + 0.01 + 0.0035},
                                           Onset{"OverHalfASecond", 0.5, 0.01 + 0.05 + 0.0035}),
                         [](const ::testing::TestParamInfo<Onset>& info) { return info.param.name; });

TEST(LoudnessMeter, TheToneUnderTheAbsoluteGateIsStillSeenByItsPeaks)
{
    const LoudnessReading reading = measureLoudness(monoSound(sine(1000.0, -75.0, 3.0)));
    EXPECT_NEAR(reading.samplePeak, -75.0, 0.01);
    EXPECT_NEAR(reading.truePeak, -75.0, 0.01);
}

struct Doubled {
    const char* name;
    std::function<Sound()> make;
};

class DoubledAmplitudeTest : public ::testing::TestWithParam<Doubled> {};

TEST_P(DoubledAmplitudeTest, ReadsSixDecibelsLouderOnEveryReading)
{
    const Sound sound = GetParam().make();
    const LoudnessReading once = measureLoudness(sound);
    const LoudnessReading twice = measureLoudness(scaled(sound, 2.0f));
    const double six = 20.0 * std::log10(2.0);
    EXPECT_NEAR(twice.integrated - once.integrated, six, 1e-3) << GetParam().name << ": integrated";
    EXPECT_NEAR(twice.momentaryMax - once.momentaryMax, six, 1e-3) << GetParam().name << ": momentary";
    EXPECT_NEAR(twice.samplePeak - once.samplePeak, six, 1e-3) << GetParam().name << ": sample peak";
    EXPECT_NEAR(twice.truePeak - once.truePeak, six, 1e-3) << GetParam().name << ": true peak";
}

INSTANTIATE_TEST_SUITE_P(Signals, DoubledAmplitudeTest,
                         ::testing::Values(Doubled{"Sine", [] { return monoSound(sine(440.0, -30.0, 2.0)); }},
                                           Doubled{"StereoNoise",
                                                   [] {
                                                       Noise noise(7u);
                                                       Track left = silence(1.5), right = silence(1.5);
                                                       for (std::size_t i = 0; i < left.size(); ++i) {
                                                           left[i] = 0.1f * noise.white();
                                                           right[i] = 0.05f * noise.white();
                                                       }
                                                       return stereo(left, right);
                                                   }},
                                           Doubled{"CoinBlip", [] { return scaled(renderCoinBlip(), 0.25f); }}),
                         [](const ::testing::TestParamInfo<Doubled>& info) { return info.param.name; });

struct Between {
    const char* name;
    double hz;
    double phase;
    double samplePeakDb; // where the samples alone put the peak; the true peak is 0 dB
};

class TruePeakTest : public ::testing::TestWithParam<Between> {};

TEST_P(TruePeakTest, FindsTheCrestThatFallsBetweenSamples)
{
    const Between between = GetParam();
    // Played as a loop, since a one-shot's abrupt ends would ring over its crest. Every tone here
    // fits 0.48 s (21168 samples) in whole cycles.
    const LoudnessReading reading = measureLoudness(monoSound(sine(between.hz, 0.0, 0.48, between.phase), true));
    EXPECT_NEAR(reading.samplePeak, between.samplePeakDb, 0.05) << between.name;
    EXPECT_NEAR(reading.truePeak, 0.0, 0.02) << between.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sines, TruePeakTest,
    ::testing::Values(
        // A quarter of the rate, 45 degrees off: every sample sits at 0.707 of the crest.
        Between{"QuarterRateBetweenSamples", kSampleRate / 4.0, std::numbers::pi / 4.0, -3.01},
        Between{"QuarterRateOnSamples", kSampleRate / 4.0, 0.0, 0.0},
        Between{"OneKilohertz", 1000.0, 0.0, 0.0},
        // A sixth of the rate: samples every 60 degrees from zero, the nearest 30 degrees off the crest.
        Between{"SixthOfTheRateBetweenSamples", kSampleRate / 6.0, 0.0, -1.25},
        // A third of the rate (14.7 kHz), the same: samples at 0 and ±120 degrees.
        Between{"ThirdOfTheRateBetweenSamples", kSampleRate / 3.0, 0.0, -1.25}),
    [](const ::testing::TestParamInfo<Between>& info) { return info.param.name; });

struct Target {
    const char* name;
    bool loops;
    double targetLufs;
    bool held;
};

class BalanceTest : public ::testing::TestWithParam<Target> {};

TEST_P(BalanceTest, MeetsItsTargetUnlessThePeakCeilingHoldsItBack)
{
    const Target target = GetParam();
    // A short tone burst, so that a one-shot's momentary maximum and its integrated loudness differ.
    Track track = sine(1000.0, -6.0, 0.25);
    const Track rest = silence(0.5);
    track.insert(track.end(), rest.begin(), rest.end());
    Sound sound = monoSound(track, target.loops);
    const Balanced balanced = balanceLoudness(sound, target.targetLufs);
    const LoudnessReading reading = measureLoudness(sound);
    const double loudness = target.loops ? reading.integrated : reading.momentaryMax;
    EXPECT_EQ(balanced.heldByCeiling, target.held) << target.name;
    if (target.held) {
        EXPECT_NEAR(reading.truePeak, kTargetPeakDbfs, 1e-3) << target.name << ": the peak stops at the ceiling";
        EXPECT_LT(loudness, target.targetLufs) << target.name;
    } else {
        EXPECT_NEAR(loudness, target.targetLufs, 1e-3) << target.name;
        EXPECT_LE(reading.truePeak, kTargetPeakDbfs) << target.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, BalanceTest,
                         ::testing::Values(Target{"OneShotDown", false, -24.0, false}, Target{"OneShotUp", false, -8.0, false},
                                           Target{"LoopByItsIntegratedLoudness", true, -24.0, false},
                                           Target{"OneShotPastTheCeiling", false, -2.0, true},
                                           Target{"LoopPastTheCeiling", true, -2.0, true}),
                         [](const ::testing::TestParamInfo<Target>& info) { return info.param.name; });

TEST(Balance, LeavesSilenceSilent)
{
    Sound sound = monoSound(silence(0.5));
    const Balanced balanced = balanceLoudness(sound, -17.0);
    EXPECT_EQ(balanced.gainDb, 0.0);
    EXPECT_EQ(peakOf(sound), 0.0f);
}

} // namespace
