// Every sound ends at the same peak, a little under full scale, and none may clip or click at
// its ends once it is written as 16-bit samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound_synth/Levels.h"
#include "sound_synth/WavFile.h"

using namespace synth;

namespace {

constexpr double kMinusOneDbfs = 0.891250938; // 10^(-1/20)

Sound sineSound(std::size_t channels, double peak, std::size_t loudChannel)
{
    Sound sound;
    for (std::size_t c = 0; c < channels; ++c) {
        Track track(4410);
        // One channel is loud and the others have 0.3 of its peak. For a right channel at 0.6 the
        // left gets 0.18: a gain taken from the left alone would lift the right to about 2.97,
        // well past full scale.
        const double amplitude = c == loudChannel ? peak : peak * 0.3;
        for (std::size_t i = 0; i < track.size(); ++i) track[i] = float(amplitude * std::sin(0.05 * double(i)));
        sound.channels.push_back(track);
    }
    return sound;
}

int largestPcm(const Sound& sound)
{
    // The sound is written and read back, so the result is the largest value in the 16-bit data,
    // after rounding and any clipping.
    const std::optional<WavData> wav = parseWav(encodeWav(sound));
    EXPECT_TRUE(wav.has_value());
    int largest = 0;
    // Taken as an int, because the magnitude of the lowest 16-bit sample, 32768, does not fit in
    // 16 bits.
    for (std::int16_t sample : wav->samples) largest = std::max(largest, std::abs(int(sample)));
    return largest;
}

struct Input {
    const char* name;
    std::size_t channels;
    double peak;
    std::size_t loudChannel;
};

class NormaliseTest : public ::testing::TestWithParam<Input> {};

TEST_P(NormaliseTest, BringsThePeakToMinusOneDbfsWithoutClipping)
{
    const Input input = GetParam();
    Sound sound = sineSound(input.channels, input.peak, input.loudChannel);
    normalisePeak(sound);
    EXPECT_NEAR(peakOf(sound), kMinusOneDbfs, 1e-4);
    const int pcm = largestPcm(sound);
    // 32767 * 0.891 is about 29204, and the tolerance of 2 allows for rounding to whole samples. A
    // clipped sound would reach 32767 instead.
    EXPECT_NEAR(pcm, 32767 * kMinusOneDbfs, 2.0);
    EXPECT_LT(pcm, 32767);
}

// The last argument names each case after its name field. Test names may hold only letters, digits
// and underscores and must not repeat, so a new Input needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Levels, NormaliseTest,
                         ::testing::Values(Input{"QuietMono", 1, 0.02, 0}, Input{"OverFullScaleMono", 1, 3.5, 0},
                                           Input{"LoudRightChannel", 2, 0.6, 1}),
                         [](const ::testing::TestParamInfo<Input>& info) { return info.param.name; });

TEST(Levels, SilenceStaysSilentInsteadOfDividingByZero)
{
    Sound sound;
    sound.channels = {Track(100, 0.0f)};
    normalisePeak(sound);
    EXPECT_EQ(peakOf(sound), 0.0f);
}

TEST(Levels, AFinishedOneShotStartsAndEndsOnZeroWithNoOffset)
{
    Track track(2000, 0.4f); // a constant offset would thump at both ends
    // The samples now swing between about -0.1 and 0.9 around 0.4, and the first one is 0.4.
    // Neither the zero ends nor the zero mean checked below is there to begin with.
    for (std::size_t i = 0; i < track.size(); ++i) track[i] += 0.5f * float(std::sin(0.3 * double(i)));
    Sound sound = monoSound(track);
    finishOneShot(sound);
    const Track& out = sound.channels.front();
    EXPECT_EQ(out.front(), 0.0f);
    EXPECT_NEAR(out.back(), 0.0f, 1e-6);
    EXPECT_GT(out.size(), track.size()) << "the encoder lead-in is in front";
    // Measured on the finished sound, so removing the offset and bringing the ends to zero must
    // not leave the peak off its target.
    EXPECT_NEAR(peakOf(sound), kMinusOneDbfs, 1e-4);
    double sum = 0.0;
    for (float sample : out) sum += sample;
    // The input's mean is 0.4, so an offset left in would stand out far above this tolerance.
    EXPECT_NEAR(sum / double(out.size()), 0.0, 0.01);
}

} // namespace
