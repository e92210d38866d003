/*
 * Measures an MP3 from its headers alone. scanMp3 steps over an ID3 tag at the front and reads the
 * first frame header, which fixes the rate, channels and samples per frame for the whole result. A
 * Xing/Info frame is read for its delay and padding and set aside, then the scan hops from header
 * to header by computed frame length until one does not fit. The playing time is worked out from
 * that count on request.
 */
#include "sound_synth/Mp3Scan.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace synth {

namespace {

// Layer III bitrates in kbit/s by header index, for MPEG-1 and for MPEG-2/2.5.
constexpr std::array<int, 16> kBitratesMpeg1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
constexpr std::array<int, 16> kBitratesMpeg2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};
constexpr std::array<int, 3> kRatesMpeg1{44100, 48000, 32000};

struct FrameHeader {
    std::size_t length = 0;
    int sampleRate = 0;
    int bitrateKbps = 0;
    int channels = 0;
    std::size_t samplesPerFrame = 0;
    std::size_t sideInfoBytes = 0;
};

// Gives nothing for bytes that are not a Layer III header with a tabled bitrate and rate, which is
// how the scan finds where the frames end. Only the four header bytes are known to be present: the
// frame's body may run past the end, so callers check the length themselves.
std::optional<FrameHeader> readHeader(const Bytes& bytes, std::size_t at)
{
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint32_t word = std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
                               std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    // Eleven sync bits, not twelve: the next bit belongs to the version and is clear in MPEG-2.5.
    if ((word >> 21) != 0x7ffu) return std::nullopt;
    const unsigned version = (word >> 19) & 3u; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const unsigned layer = (word >> 17) & 3u;   // 1: Layer III
    const unsigned bitrateIndex = (word >> 12) & 15u;
    const unsigned rateIndex = (word >> 10) & 3u;
    if (version == 1 || layer != 1 || rateIndex == 3) return std::nullopt;
    const bool mpeg1 = version == 3;
    const int kbps = mpeg1 ? kBitratesMpeg1[bitrateIndex] : kBitratesMpeg2[bitrateIndex];
    if (kbps <= 0) return std::nullopt; // free-format and bad indexes are not ours
    FrameHeader header;
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them: index 0 means 44100, 22050 or
    // 11025 Hz.
    header.sampleRate = kRatesMpeg1[rateIndex] / (mpeg1 ? 1 : (version == 2 ? 2 : 4));
    header.bitrateKbps = kbps;
    header.channels = ((word >> 6) & 3u) == 3u ? 1 : 2;
    header.samplesPerFrame = mpeg1 ? 1152 : 576;
    const std::size_t padding = (word >> 9) & 1u;
    // Samples per frame / 8 * bits per second / rate, rounded down: 128 kbit/s at 44100 Hz gives
    // 144000 * 128 / 44100 = 417 bytes, or 418 with the padding byte.
    header.length = (mpeg1 ? 144000u : 72000u) * std::size_t(kbps) / std::size_t(header.sampleRate) + padding;
    header.sideInfoBytes = mpeg1 ? (header.channels == 1 ? 17 : 32) : (header.channels == 1 ? 9 : 17);
    return header;
}

std::uint32_t readBig(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// Reads the Xing/Info tag and the encoder's delay/padding that follows it, if the frame has them.
bool readInfoTag(const Bytes& bytes, std::size_t frameStart, const FrameHeader& header, Mp3Info& info)
{
    std::size_t at = frameStart + 4 + header.sideInfoBytes;
    const std::size_t frameEnd = frameStart + header.length;
    // Every failing return comes before the first write to `info`, so a frame without a tag leaves
    // it as it was.
    if (at + 8 > frameEnd || frameEnd > bytes.size()) return false;
    if (std::memcmp(&bytes[at], "Xing", 4) != 0 && std::memcmp(&bytes[at], "Info", 4) != 0) return false;
    const std::uint32_t flags = readBig(bytes, at + 4);
    at += 8;
    // A field is there only when its flag is set, so the offset of what follows varies: all four
    // flags move it on by 112 bytes.
    if (flags & 1u) at += 4;   // frame count
    if (flags & 2u) at += 4;   // byte count
    if (flags & 4u) at += 100; // seek table
    if (flags & 8u) at += 4;   // quality
    // The encoder's extension: 9 bytes of name, 12 more of settings, then delay and padding.
    if (at + 24 <= frameEnd) {
        const std::size_t packed = at + 21;
        // Two 12-bit numbers share three bytes: 24 04 80 in hex gives a delay of 0x240 = 576 and a
        // padding of 0x480 = 1152.
        info.encoderDelay = int(bytes[packed]) << 4 | bytes[packed + 1] >> 4;
        info.padding = (int(bytes[packed + 1]) & 0x0f) << 8 | bytes[packed + 2];
    }
    return true;
}

std::optional<Mp3Info> fail(std::string* problem, const char* why)
{
    if (problem) *problem = why;
    return std::nullopt;
}

} // namespace

std::size_t Mp3Info::playedSamples() const
{
    const std::size_t all = audioFrames * samplesPerFrame;
    const std::size_t trimmed = std::size_t(encoderDelay) + std::size_t(padding);
    // The subtraction is unsigned and would wrap to a huge length if the trim were larger than the
    // audio.
    return all > trimmed ? all - trimmed : 0;
}

double Mp3Info::seconds() const
{
    return sampleRate > 0 ? double(playedSamples()) / sampleRate : 0.0;
}

std::optional<Mp3Info> scanMp3(const Bytes& bytes, std::string* problem)
{
    Mp3Info info;
    std::size_t at = 0;
    if (bytes.size() >= 10 && std::memcmp(bytes.data(), "ID3", 3) == 0) {
        info.startsWithId3 = true;
        // The size holds seven bits a byte, so 0 0 2 1 means 2 * 128 + 1 = 257. It leaves out the
        // 10-byte header and the optional 10-byte footer, which are added below. A size reaching
        // past the data is caught by readHeader.
        const std::size_t size = std::size_t(bytes[6] & 0x7f) << 21 | std::size_t(bytes[7] & 0x7f) << 14 |
                                 std::size_t(bytes[8] & 0x7f) << 7 | std::size_t(bytes[9] & 0x7f);
        at = 10 + size + ((bytes[5] & 0x10) ? 10 : 0);
    }
    const std::optional<FrameHeader> first = readHeader(bytes, at);
    if (!first) return fail(problem, info.startsWithId3 ? "no MPEG frame after the ID3 tag" : "no ID3 tag or MPEG frame at the start");
    info.sampleRate = first->sampleRate;
    info.channels = first->channels;
    info.samplesPerFrame = first->samplesPerFrame;
    if (readInfoTag(bytes, at, *first, info)) {
        info.hasInfoTag = true;
        at += first->length;
    }
    // Trailing tags, a changed sample rate or a cut-off last frame end the count quietly; it is an
    // error only if no frame was counted.
    while (const std::optional<FrameHeader> header = readHeader(bytes, at)) {
        if (header->sampleRate != info.sampleRate || at + header->length > bytes.size()) break;
        if (info.audioFrames == 0) info.bitrateKbps = header->bitrateKbps;
        ++info.audioFrames;
        at += header->length;
    }
    if (info.audioFrames == 0) return fail(problem, "no audio frames");
    return info;
}

} // namespace synth
