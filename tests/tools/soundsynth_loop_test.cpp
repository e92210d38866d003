// A looped sound plays its last sample and then its first: what rings over the end has to be
// heard again at the start, and the seam must be no rougher than the sound itself.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound_synth/Analysis.h"
#include "sound_synth/Envelopes.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Room.h"
#include "sound_synth/Sequencer.h"

using namespace synth;

namespace {

// A seam is heard when the join jumps further, or bends the wave harder, than the samples do
// around it.
void expectSeamless(const Sound& loop, const char* what)
{
    const LoopJoin join = measureLoopJoin(loop);
    EXPECT_LE(join.joinStep, join.largestStep) << what;
    EXPECT_LE(join.joinStep, 1.5f * join.nearbyStep + 1e-4f) << what;
    EXPECT_LE(join.joinBend, 3.0f * join.nearbyBend + 1e-4f) << what;
}

TEST(LoopMixing, AVoiceRunningPastTheEndContinuesAtTheStart)
{
    Track loop(100, 0.0f);
    mixWrapped(loop, Track(30, 1.0f), 90, 0.5f);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const bool covered = i >= 90 || i < 20;
        EXPECT_EQ(loop[i], covered ? 0.5f : 0.0f) << "sample " << i;
    }
}

TEST(LoopMixing, ANoteCutOffAtTheLoopPointIsCaughtAsASeam)
{
    // The fault the wrapping prevents: a note simply chopped at the end of the buffer. The tone
    // is a 100 Hz sine (441 samples a cycle) placed so that the cut falls near its crest.
    Track tone = silence(0.5);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * double(i) / 441.0));
    shapeEdges(tone, 0.005, 0.005);
    const std::size_t loopLength = 44100;
    const std::size_t start = loopLength - (441 * 10 + 110);

    Sound chopped;
    chopped.channels = {Track(loopLength, 0.0f)};
    mixInto(chopped.channels[0], tone, start);
    const LoopJoin join = measureLoopJoin(chopped);
    EXPECT_GT(join.joinStep, 0.4f);
    EXPECT_GT(join.joinStep, 1.5f * join.nearbyStep + 1e-4f);
    EXPECT_GT(join.joinBend, 3.0f * join.nearbyBend + 1e-4f);

    Sound wrapped;
    wrapped.channels = {Track(loopLength, 0.0f)};
    mixWrapped(wrapped.channels[0], tone, start);
    expectSeamless(wrapped, "the same tone wrapped");
}

TEST(LoopMixing, TheRoomTailOfTheEndIsHeardAtTheStart)
{
    // A short tone that is over well before the loop ends: only the room can carry it round.
    Track tone = silence(0.1);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / kSampleRate));
    shapeEdges(tone, 0.005, 0.005);
    const Tempo tempo{120.0, 2}; // a step is a quarter of a second, the loop four seconds
    LoopSequencer band(tempo, 16.0);
    band.place(tone, 14.0, 1.0f, 0.0f, 1.0f);
    Sound loop = band.finish({0.8, 0.3, 0.5});
    ASSERT_EQ(loop.channels.size(), 2u);

    auto energy = [&loop](double from) {
        double sum = 0.0;
        for (std::size_t i = 0; i < samplesFor(0.05); ++i) sum += std::fabs(loop.channels[0][samplesFor(from) + i]);
        return sum;
    };
    const double atStart = energy(0.0);
    const double beforeTheTone = energy(3.4);
    EXPECT_GT(atStart, 0.01);
    EXPECT_GT(atStart, 100.0 * beforeTheTone);
    expectSeamless(loop, "loop with a room tail");
}

TEST(LoopMixing, TheSequencerPlacesStepsOnTheTempoGridAndWrapsStepsPastTheEnd)
{
    const Tempo tempo{90.0, 4};
    LoopSequencer band(tempo, 64.0); // four bars of 4/4 in sixteenths
    const double stepSamples = 44100.0 * 60.0 / 90.0 / 4.0;
    EXPECT_EQ(band.frames(), samplesFor(64.0 * stepSamples / 44100.0));
    EXPECT_EQ(band.sampleAt(16.0), std::size_t(std::llround(16.0 * stepSamples)));
    EXPECT_EQ(band.sampleAt(64.0 + 3.0), band.sampleAt(3.0));
    EXPECT_EQ(band.sampleAt(-1.0), band.sampleAt(63.0));
}

} // namespace
