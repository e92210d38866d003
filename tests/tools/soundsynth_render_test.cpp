// The game's sounds as the synthesiser renders them: the same every time, seamless where they
// loop, silent at the edges where they do not, and shaped as their descriptions say.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sound_synth/Analysis.h"
#include "sound_synth/Levels.h"
#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/Sounds.h"
#include "sound_synth/WavFile.h"

using namespace synth;

namespace {

constexpr double kMinusOneDbfs = 0.891250938;

class RenderedSoundsTest : public ::testing::Test {
protected:
    // Rendering everything takes a moment; do it once for the whole suite.
    static void SetUpTestSuite()
    {
        rendered_ = new std::vector<Sound>();
        for (const SoundEntry& entry : soundCatalogue()) rendered_->push_back(entry.render());
    }
    static void TearDownTestSuite()
    {
        delete rendered_;
        rendered_ = nullptr;
    }
    static const Sound& sound(std::size_t index) { return (*rendered_)[index]; }

    static std::vector<Sound>* rendered_;
};

std::vector<Sound>* RenderedSoundsTest::rendered_ = nullptr;

TEST_F(RenderedSoundsTest, RenderingTwiceGivesTheSameFileByteForByte)
{
    // The loops and the noisiest effects; together they use every voice and noise source.
    const std::set<std::string> checked{"pull", "dig", "explosive", "high-value", "menu-bg", "level-bg", "last-10s-sound"};
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        if (checked.count(entry.stem)) {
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
        const Sound& rendered = sound(index++);
        EXPECT_EQ(rendered.loops, loops.count(entry.stem) == 1) << entry.file;
        if (!rendered.loops) continue;
        const LoopJoin join = measureLoopJoin(rendered);
        EXPECT_LE(join.joinStep, join.largestStep) << entry.file;
        EXPECT_LE(join.joinStep, 1.5f * join.nearbyStep + 1e-4f) << entry.file << ": the seam stands out from its neighbours";
        EXPECT_LE(join.joinBend, 3.0f * join.nearbyBend + 1e-4f) << entry.file << ": something is cut off at the seam";
    }
}

TEST_F(RenderedSoundsTest, EverySoundPeaksAtMinusOneDbfsAndOneShotsStartAndEndSilent)
{
    std::size_t index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const Sound& rendered = sound(index++);
        ASSERT_GT(rendered.frames(), 0u) << entry.file;
        EXPECT_NEAR(peakOf(rendered), kMinusOneDbfs, 1e-3) << entry.file;
        EXPECT_GT(rmsOf(rendered), 0.01f) << entry.file << " is nearly silent";
        if (rendered.loops) continue;
        for (const Track& track : rendered.channels) {
            EXPECT_EQ(track.front(), 0.0f) << entry.file;
            EXPECT_NEAR(track.back(), 0.0f, 1e-6) << entry.file;
        }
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
            if (energy > 2.0 * previous && energy > 0.02 * double(window) * 0.01) ++onsets;
            previous = energy;
        }
        return onsets / song.seconds();
    };
    EXPECT_LT(onsetsPerSecond(menu), onsetsPerSecond(level));
}

} // namespace
