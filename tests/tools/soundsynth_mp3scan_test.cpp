// The resource checks measure MP3s by their frame headers, so the scanner must count frames,
// read the encoder's delay and padding, step over an ID3 tag and refuse what is not an MP3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "sound_synth/Mp3Scan.h"

using namespace synth;

namespace {

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz: 417 bytes a frame (418 with the padding bit).
constexpr std::size_t kFrameBytes = 417;

void appendFrame(Bytes& out, bool mono, bool padded)
{
    const std::size_t at = out.size();
    out.resize(at + kFrameBytes + (padded ? 1 : 0), 0);
    out[at] = 0xff;
    out[at + 1] = 0xfb;                              // MPEG-1, Layer III, no CRC
    out[at + 2] = std::uint8_t(0x90 | (padded ? 0x02 : 0x00)); // 128 kbit/s, 44.1 kHz
    out[at + 3] = mono ? 0xc0 : 0x40;               // mono, or joint stereo
}

// A first frame carrying an "Info" tag with the frame-count flag and the encoder's delay/padding.
void appendInfoFrame(Bytes& out, bool mono, int delay, int padding)
{
    const std::size_t at = out.size();
    appendFrame(out, mono, false);
    const std::size_t tag = at + 4 + (mono ? 17 : 32);
    std::memcpy(&out[tag], "Info", 4);
    out[tag + 7] = 0x01;              // flags: frame count present
    const std::size_t extension = tag + 8 + 4;
    std::memcpy(&out[extension], "LAME3.100", 9);
    out[extension + 21] = std::uint8_t(delay >> 4);
    out[extension + 22] = std::uint8_t((delay & 0x0f) << 4 | padding >> 8);
    out[extension + 23] = std::uint8_t(padding & 0xff);
}

TEST(Mp3Scan, CountsFramesAndTrimsTheEncodersDelayAndPadding)
{
    Bytes file;
    appendInfoFrame(file, true, 576, 1000);
    for (int i = 0; i < 40; ++i) appendFrame(file, true, i % 3 == 0);
    const std::optional<Mp3Info> info = scanMp3(file);
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->startsWithId3);
    EXPECT_TRUE(info->hasInfoTag);
    EXPECT_EQ(info->audioFrames, 40u) << "the tag frame is not sound";
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitrateKbps, 128);
    EXPECT_EQ(info->encoderDelay, 576);
    EXPECT_EQ(info->padding, 1000);
    EXPECT_EQ(info->playedSamples(), 40u * 1152u - 576u - 1000u);
}

TEST(Mp3Scan, StepsOverAnId3TagAndCountsEveryFrameWithoutAnInfoTag)
{
    // The tag's header (128 bytes of tag body, sync-safe size), then the body. Made at its full
    // size at once: GCC 12 at -O3 misreads growing a ten-byte vector as a copy out of bounds.
    const std::uint8_t header[] = {'I', 'D', '3', 4, 0, 0, 0, 0, 0x01, 0x00};
    Bytes file(sizeof header + 128, 0);
    std::copy(std::begin(header), std::end(header), file.begin());
    for (int i = 0; i < 7; ++i) appendFrame(file, false, false);
    const std::optional<Mp3Info> info = scanMp3(file);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->startsWithId3);
    EXPECT_FALSE(info->hasInfoTag);
    EXPECT_EQ(info->audioFrames, 7u);
    EXPECT_EQ(info->channels, 2);
    EXPECT_DOUBLE_EQ(info->seconds(), 7.0 * 1152.0 / 44100.0);
}

TEST(Mp3Scan, StopsAtATruncatedLastFrame)
{
    Bytes file;
    for (int i = 0; i < 5; ++i) appendFrame(file, true, false);
    file.resize(file.size() - 100);
    const std::optional<Mp3Info> info = scanMp3(file);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->audioFrames, 4u);
}

TEST(Mp3Scan, RefusesWhatIsNotAnMp3)
{
    const Bytes wav{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    Bytes layerTwo;
    appendFrame(layerTwo, true, false);
    layerTwo[1] = 0xfd; // Layer II
    Bytes emptyId3{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
    for (const Bytes& file : {Bytes{}, wav, layerTwo, emptyId3}) {
        std::string problem;
        EXPECT_FALSE(scanMp3(file, &problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
}

} // namespace
