// The WAV writer's files are read by SDL and by our own checks: the header must describe the
// samples exactly, and damaged files must be refused with a reason rather than misread.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sound_synth/WavFile.h"

using namespace synth;

namespace {

// Assembles the bytes lowest first, so 44 AC 00 00 (hex) reads as 44100. Nothing is
// bounds-checked, so callers establish the file's size first.
std::uint32_t little(const Bytes& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

std::string text(const Bytes& bytes, std::size_t at)
{
    return std::string(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
}

// A ramp from 0 to 0.499 that restarts after 500 frames, so no sample reaches the clamp. The
// second channel is negated to differ from the first, and zero frames still gives the requested
// channels, only empty.
Sound soundOf(std::size_t channels, std::size_t frames)
{
    Sound sound;
    for (std::size_t c = 0; c < channels; ++c) {
        Track track(frames);
        for (std::size_t i = 0; i < frames; ++i) track[i] = 0.001f * float(i % 500) * (c == 0 ? 1.0f : -1.0f);
        sound.channels.push_back(track);
    }
    return sound;
}

struct Shape {
    std::size_t channels;
    std::size_t frames;
};

class WavHeaderTest : public ::testing::TestWithParam<Shape> {};

TEST_P(WavHeaderTest, DescribesTheSamplesThatFollow)
{
    const Shape shape = GetParam();
    const Bytes file = encodeWav(soundOf(shape.channels, shape.frames));
    // Two bytes per sample: the {2, 3} shape gives 12 data bytes, hence a 56-byte file and a RIFF
    // size of 48.
    const std::uint32_t dataBytes = std::uint32_t(shape.frames * shape.channels * 2);

    // Must be fatal: the reads below index the bytes unchecked, so a short file has to stop the
    // test here.
    ASSERT_EQ(file.size(), 44u + dataBytes);
    EXPECT_EQ(text(file, 0), "RIFF");
    EXPECT_EQ(little(file, 4, 4), 36u + dataBytes) << "RIFF size counts everything after itself";
    EXPECT_EQ(text(file, 8), "WAVE");
    EXPECT_EQ(text(file, 12), "fmt ");
    EXPECT_EQ(little(file, 16, 4), 16u);
    EXPECT_EQ(little(file, 20, 2), 1u) << "integer PCM";
    EXPECT_EQ(little(file, 22, 2), shape.channels);
    EXPECT_EQ(little(file, 24, 4), 44100u);
    EXPECT_EQ(little(file, 28, 4), 44100u * shape.channels * 2) << "byte rate";
    EXPECT_EQ(little(file, 32, 2), shape.channels * 2) << "block align";
    EXPECT_EQ(little(file, 34, 2), 16u);
    EXPECT_EQ(text(file, 36), "data");
    EXPECT_EQ(little(file, 40, 4), dataBytes);
}

INSTANTIATE_TEST_SUITE_P(MonoStereoAndEmpty, WavHeaderTest,
                         ::testing::Values(Shape{1, 0}, Shape{1, 1}, Shape{1, 4410}, Shape{2, 3}, Shape{2, 44100}));

TEST(WavFile, SamplesRoundTripInterleavedAndOverRangeIsClampedNotWrapped)
{
    Sound sound;
    sound.channels = {{0.0f, 0.5f, 1.5f, -1.5f}, {1.0f, -0.5f, -1.0f, 0.25f}};
    const std::optional<WavData> wav = parseWav(encodeWav(sound));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->frames(), 4u);
    // Left and right alternate. Full scale is 32767 with rounding, so 0.25 gives 8191.75 and lands
    // on 8192, and -1.0 gives -32767; only the clamped -1.5 reaches -32768.
    const std::vector<std::int16_t> expected{0, 32767, 16384, -16384, 32767, -32767, -32768, 8192};
    EXPECT_EQ(wav->samples, expected);
}

TEST(WavFile, UnknownChunksBeforeTheDataAreSkippedIncludingTheirPadByte)
{
    Bytes file = encodeWav(soundOf(1, 10));
    // An odd-sized "LIST" chunk between format and data, padded to even length.
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk's tag starts. The inserted chunk declares 3 bytes but 4
    // follow its header, so a reader skipping only 3 would look for the next tag one byte early.
    file.insert(file.begin() + 36, list.begin(), list.end());
    const std::optional<WavData> wav = parseWav(file);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->frames(), 10u);
}

// The name becomes the test's suffix, so it must be unique and alphanumeric.
struct Damage {
    const char* name;
    void (*apply)(Bytes&);
};

class WavDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(WavDamageTest, IsRefusedWithAReason)
{
    // Stereo makes a block 4 bytes, so a stored block align of 2 contradicts the channel count.
    // The header declares 400 data bytes, which cutting 10 off the end leaves unmet.
    Bytes file = encodeWav(soundOf(2, 100));
    GetParam().apply(file);
    std::string problem;
    EXPECT_FALSE(parseWav(file, &problem).has_value());
    EXPECT_FALSE(problem.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavDamageTest,
    ::testing::Values(Damage{"Empty", [](Bytes& f) { f.clear(); }},
                      Damage{"NotRiff", [](Bytes& f) { f[0] = 'X'; }},
                      Damage{"TruncatedData", [](Bytes& f) { f.resize(f.size() - 10); }},
                      Damage{"HeaderOnly", [](Bytes& f) { f.resize(36); }},
                      Damage{"FloatSamples", [](Bytes& f) { f[20] = 3; }},
                      Damage{"EightBit", [](Bytes& f) { f[34] = 8; }},
                      Damage{"WrongBlockAlign", [](Bytes& f) { f[32] = 2; }},
                      Damage{"HalfAFrame", [](Bytes& f) { f[40] = 3; f.resize(44 + 3); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

} // namespace
