// The game's sounds as the synthesiser renders them: the same every time, seamless where they
// loop, silent at the edges where they do not, balanced by loudness with headroom to spare, and
// shaped as their descriptions say.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "sound_synth/Analysis.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Loudness.h"
#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/Sounds.h"
#include "sound_synth/WavFile.h"

using namespace synth;

namespace {

// 10^(-1/20), as a linear amplitude because `peakOf` is compared on that scale, while the meter's
// readings are in decibels.
constexpr double kMinusOneDbfs = 0.891250938;

class RenderedSoundsTest : public ::testing::Test {
protected:
    // Rendering everything takes a moment; do it once for the whole suite. Each sound is kept as
    // drawn up and as brought to its loudness (which is what render() gives, as the first test
    // checks).
    static void SetUpTestSuite()
    {
        drawn_ = new std::vector<Sound>();
        rendered_ = new std::vector<Sound>();
        mastering_ = new std::vector<MasteringReport>();
        for (const SoundEntry& entry : soundCatalogue()) {
            drawn_->push_back(entry.synthesise());
            mastering_->emplace_back();
            rendered_->push_back(entry.finish(drawn_->back(), &mastering_->back()));
        }
    }
    static void TearDownTestSuite()
    {
        delete drawn_;
        delete rendered_;
        delete mastering_;
        drawn_ = nullptr;
        rendered_ = nullptr;
        mastering_ = nullptr;
    }
    static const Sound& drawn(std::size_t index) { return (*drawn_)[index]; }
    static const Sound& sound(std::size_t index) { return (*rendered_)[index]; }
    static const Sound& sound(const char* stem)
    {
        std::size_t index = 0;
        for (const SoundEntry& entry : soundCatalogue()) {
            if (std::string(entry.stem) == stem) return sound(index);
            ++index;
        }
        ADD_FAILURE() << stem << " is not in the catalogue";
        return sound(std::size_t(0));
    }

    static std::vector<Sound>* drawn_;
    static std::vector<Sound>* rendered_;
    static std::vector<MasteringReport>* mastering_; // what mastering did, for the music
};

std::vector<Sound>* RenderedSoundsTest::drawn_ = nullptr;
std::vector<Sound>* RenderedSoundsTest::rendered_ = nullptr;
std::vector<MasteringReport>* RenderedSoundsTest::mastering_ = nullptr;

TEST_F(RenderedSoundsTest, RenderingTwiceGivesTheSameFileByteForByte)
{
    // The loops and the noisiest effects; together they use every voice and noise source.
    const std::set<std::string> checked{"pull", "dig", "explosive", "high-value", "menu-bg", "level-bg", "last-10s-sound"};
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        if (checked.count(entry.stem)) {
            // `render()` synthesises afresh and is compared with the copy balanced in the set-up.
            // A match therefore shows both that synthesis repeats itself and that `render()`
            // equals synthesis followed by balancing.
            EXPECT_EQ(encodeWav(entry.render()), encodeWav(sound(index))) << entry.file;
        }
        ++index;
    }
}

TEST_F(RenderedSoundsTest, EveryLoopJoinsNoRougherThanItPlays)
{
    const std::set<std::string> loops{"pull", "last-10s-sound", "menu-bg", "level-bg"};
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        // The index moves on here, before the `continue` below, or every sound after a one-shot
        // would be paired with the wrong entry.
        const Sound& rendered = sound(index++);
        // Checked both ways: the four named sounds must loop and no other sound may.
        EXPECT_EQ(rendered.loops, loops.count(entry.stem) == 1) << entry.file;
        if (!rendered.loops) continue;
        const LoopJoin join = measureLoopJoin(rendered);
        EXPECT_LE(join.joinStep, join.largestStep) << entry.file;
        // The join is held to its own surroundings as well as to the whole sound, since a click in
        // a quiet passage could still be smaller than the largest step elsewhere. The small
        // constant keeps the limit above zero where the neighbourhood is almost flat.
        EXPECT_LE(join.joinStep, 1.5f * join.nearbyStep + 1e-4f) << entry.file << ": the seam stands out from its neighbours";
        EXPECT_LE(join.joinBend, 3.0f * join.nearbyBend + 1e-4f) << entry.file << ": something is cut off at the seam";
    }
}

TEST_F(RenderedSoundsTest, EverySoundIsDrawnUpToPeakAtMinusOneDbfs)
{
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const Sound& sound = drawn(index++);
        ASSERT_GT(sound.frames(), 0u) << entry.file;
        // Tested before balancing, which moves the peak. The tolerance is linear, about 0.01 dB at
        // this level.
        EXPECT_NEAR(peakOf(sound), kMinusOneDbfs, 1e-3) << entry.file;
    }
}

TEST_F(RenderedSoundsTest, EverySoundSitsAtItsLoudnessWithPeaksUnderMinusOneDbfsAndOneShotsStartAndEndSilent)
{
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const Sound& rendered = sound(index++);
        ASSERT_GT(rendered.frames(), 0u) << entry.file;
        EXPECT_EQ(rendered.loops, entry.loops) << entry.file << ": the catalogue says otherwise";
        const LoudnessReading reading = measureLoudness(rendered);
        // The set-up ignores what `balanceLoudness` returns, so this is where a sound stopped
        // short by the ceiling shows up: it reads under its target.
        EXPECT_NEAR(balancingLoudness(rendered, reading), entry.loudnessLufs, 0.01)
            << entry.file << ": off its target (held back by the peak ceiling?)";
        EXPECT_LE(reading.samplePeak, kTargetPeakDbfs + 1e-3) << entry.file;
        EXPECT_LE(reading.truePeak, kTargetPeakDbfs + 1e-3) << entry.file << ": peaks between samples over the ceiling";
        // A linear 0.01 is -40 dBFS.
        EXPECT_GT(rmsOf(rendered), 0.01f) << entry.file << " is nearly silent";
        // A loop runs from its end straight into its start, so it need not be silent at either.
        if (rendered.loops) continue;
        for (const Track& track : rendered.channels) {
            EXPECT_EQ(track.front(), 0.0f) << entry.file;
            EXPECT_NEAR(track.back(), 0.0f, 1e-6) << entry.file;
        }
    }
}

TEST_F(RenderedSoundsTest, NoEffectStandsOutOfTheMix)
{
    // The catches and the money sounds play over each other: the coin blip (score1) must be the
    // loudest of them neither over 400 ms nor at its densest 100 ms, and it stays under the ding
    // (score2) it leads into.
    const std::array<const char*, 4> group{"low-value", "normal-value", "high-value", "score2"};
    const Sound& blip = sound("score1");
    const double blipMomentary = measureLoudness(blip).momentaryMax;
    const double blipPunch = loudestWindowLufs(blip, 0.1);
    double loudestMomentary = kSilentLufs, loudestPunch = kSilentLufs;
    for (const char* stem : group) {
        loudestMomentary = std::max(loudestMomentary, measureLoudness(sound(stem)).momentaryMax);
        loudestPunch = std::max(loudestPunch, loudestWindowLufs(sound(stem), 0.1));
    }
    EXPECT_LT(blipMomentary, loudestMomentary) << "the coin blip stands out over 400 ms";
    EXPECT_LT(blipPunch, loudestPunch) << "the coin blip stands out at its loudest 100 ms";
    EXPECT_LT(blipMomentary, measureLoudness(sound("score2")).momentaryMax) << "the blip is louder than the ding it leads into";

    // Every effect within 3 LU of the catches but the two that stand apart on purpose: the knock
    // of rubbish 3 LU under the chimes, the explosion 5 LU over them and the loudest of all. The
    // loops under every one-shot effect; the music, at the volume it plays at, 8 to 12 LU under
    // every catch.
    const double reference = measureLoudness(sound("normal-value")).momentaryMax;
    const double explosion = measureLoudness(sound("explosive")).momentaryMax;
    const double knock = measureLoudness(sound("low-value")).momentaryMax;
    EXPECT_NEAR(reference - knock, 3.0, 0.25) << "the knock 3 LU under the chimes";
    EXPECT_NEAR(measureLoudness(sound("high-value")).momentaryMax - knock, 3.0, 0.25) << "the knock 3 LU under the chimes";
    EXPECT_NEAR(explosion - reference, 5.0, 0.25) << "the explosion 5 LU over the catches";
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const Sound& rendered = sound(index++);
        const LoudnessReading reading = measureLoudness(rendered);
        const std::string stem = entry.stem;
        if (entry.isMusic) {
            const double heard = reading.integrated + entry.playGainDb();
            for (double caught : {reference, knock}) {
                EXPECT_GE(caught - heard, 8.0) << entry.file << ": the music crowds the catches";
                EXPECT_LE(caught - heard, 12.0) << entry.file << ": the music is lost under the catches";
            }
        } else if (rendered.loops) {
            EXPECT_LT(reading.momentaryMax, reference - 3.0) << entry.file << ": a loop that does not sit under the action";
        } else if (stem != "explosive" && stem != "low-value") {
            EXPECT_NEAR(reading.momentaryMax, reference, 3.0) << entry.file;
            EXPECT_LT(reading.momentaryMax, explosion) << entry.file << " louder than the explosion";
        }
    }
}

TEST_F(RenderedSoundsTest, TheMusicIsMasteredLoudWithItsLimiterActingOnlyInTheAttacks)
{
    // Pumping is the level of the whole band heard sinking under each beat and swelling back. The
    // music's limiter acts on the onsets only: over any 400 ms (the momentary meter's window) it
    // takes off less than 1 dB, under the smallest change of level a listener notices, and it is
    // idle most of the time.
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const MasteringReport& report = (*mastering_)[index];
        const LoudnessReading reading = measureLoudness(sound(index++));
        if (!entry.isMusic) continue;
        EXPECT_NEAR(reading.integrated, -10.0, 0.5) << entry.file << ": mastered loud";
        EXPECT_LE(reading.truePeak, -1.5) << entry.file << ": room for the encoder's overshoot under -1 dBTP";
        EXPECT_LT(report.held400msDb, 1.0) << entry.file;
        EXPECT_LT(report.held100msDb, 3.0) << entry.file;
        EXPECT_LT(report.meanReductionDb, 0.5) << entry.file;
        EXPECT_LT(report.busyShare, 0.2) << entry.file << ": 1 dB or more off too much of the time";
        EXPECT_LT(report.maxReductionDb, 7.0) << entry.file;
    }
}

TEST_F(RenderedSoundsTest, LengthsFitTheirUse)
{
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const double seconds = sound(index++).seconds();
        const std::string stem = entry.stem;
        if (entry.isMusic) {
            EXPECT_GE(seconds, 30.0) << entry.file;
            EXPECT_LE(seconds, 60.0) << entry.file;
        } else if (stem.rfind("cut-scene", 0) == 0) {
            EXPECT_GE(seconds, 1.5) << entry.file;
            EXPECT_LE(seconds, 2.5) << entry.file;
        } else if (stem != "explosive" && stem != "last-10s-sound") {
            EXPECT_LE(seconds, 0.65) << entry.file << ": effects stay short";
        }
    }
}

TEST(ClawShot, TheWhooshRisesInPitch)
{
    const Sound dig = renderDig();
    const Track& track = dig.channels.front();
    // Each window is 2048 samples, about 46 ms at 44.1 kHz, so the three do not overlap. The two
    // factors of 1.2 together ask for a rise of more than 1.44 times from early to late.
    const double early = spectralCentroid(track, samplesFor(0.05), 2048);
    const double middle = spectralCentroid(track, samplesFor(0.2), 2048);
    const double late = spectralCentroid(track, samplesFor(0.4), 2048);
    EXPECT_LT(early * 1.2, middle);
    EXPECT_LT(middle * 1.2, late);
}

TEST(Music, IsStereoAndTheMenuIsCalmerThanTheLevel)
{
    const Sound menu = renderMenuMusic();
    const Sound level = renderLevelMusic();
    ASSERT_EQ(menu.channels.size(), 2u);
    ASSERT_EQ(level.channels.size(), 2u);
    EXPECT_NE(menu.channels[0], menu.channels[1]) << "the instruments are spread across the stereo field";
    // Calmer: fewer note onsets a second. Onsets are counted as rises in short-term energy.
    auto onsetsPerSecond = [](const Sound& song) {
        const Track& left = song.channels[0];
        const std::size_t window = samplesFor(0.01);
        double previous = 0.0;
        int onsets = 0;
        for (std::size_t start = 0; start + window <= left.size(); start += window) {
            double energy = 0.0;
            for (std::size_t i = start; i < start + window; ++i) energy += double(left[i]) * left[i];
            // An onset needs more than twice the energy of the window before, a jump of 3 dB, and
            // a mean square above 0.0002, an RMS of about 0.014. Without that floor, tiny changes
            // in near silence would count as notes.
            if (energy > 2.0 * previous && energy > 0.02 * double(window) * 0.01) ++onsets;
            // Updated on every window, so a note that swells slowly, never doubling within 10 ms,
            // is not counted.
            previous = energy;
        }
        return onsets / song.seconds();
    };
    EXPECT_LT(onsetsPerSecond(menu), onsetsPerSecond(level));
}

} // namespace
