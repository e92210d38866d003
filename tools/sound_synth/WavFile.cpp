/*
 * Converts sound to the bytes of a 16-bit PCM WAV file and back, and moves whole byte buffers to
 * and from disk. Encoding scales float samples to integers and interleaves the channels behind a
 * fixed 44-byte header. Parsing walks the chunks, checks the format before touching samples, and
 * gives either a complete result or a reason for refusing. Disk access is kept apart from both, so
 * they work on memory alone.
 */
#include "sound_synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace synth {

namespace {

// Chunk names are exactly four characters, which is why "fmt " carries a trailing space.
void putText(Bytes& out, const char* text)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

// Low byte first, whatever the host's byte order: 300 in two bytes becomes 0x2c, 0x01.
void putLittle(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffu));
}

// Does no bounds check, so the caller must know that `at + count` lies within the bytes.
std::uint32_t readLittle(const Bytes& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

bool textAt(const Bytes& bytes, std::size_t at, const char* text)
{
    return at + 4 <= bytes.size() && std::equal(text, text + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// 0.5 scales to 16383.5 and rounds to 16384. Clamping comes before the cast because converting an
// out-of-range double to an integer is undefined.
std::int16_t toPcm(float sample)
{
    const double scaled = std::round(double(sample) * 32767.0);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

std::optional<WavData> fail(std::string* problem, const char* why)
{
    if (problem) *problem = why;
    return std::nullopt;
}

} // namespace

Bytes encodeWav(const Sound& sound)
{
    const std::uint32_t channels = static_cast<std::uint32_t>(sound.channels.size());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.frames() * channels * 2);
    Bytes out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    putLittle(out, 36 + dataBytes, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittle(out, 16, 4);
    putLittle(out, 1, 2); // integer PCM
    putLittle(out, channels, 2);
    putLittle(out, kSampleRate, 4);
    putLittle(out, kSampleRate * channels * 2, 4);
    putLittle(out, channels * 2, 2);
    putLittle(out, 16, 2);
    putText(out, "data");
    putLittle(out, dataBytes, 4);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        // Interleaved frame by frame, so all tracks need at least `sound.frames()` samples.
        for (const Track& track : sound.channels) {
            putLittle(out, static_cast<std::uint16_t>(toPcm(track[i])), 2);
        }
    }
    return out;
}

std::optional<WavData> parseWav(const Bytes& bytes, std::string* problem)
{
    if (!textAt(bytes, 0, "RIFF") || !textAt(bytes, 8, "WAVE")) return fail(problem, "not a RIFF/WAVE file");
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = readLittle(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps `body` within the file, so this subtraction can't wrap, whereas
        // `body + size` could where size_t is 32 bits.
        if (size > bytes.size() - body) return fail(problem, "a chunk runs past the end of the file");
        if (textAt(bytes, at, "fmt ")) {
            if (size < 16) return fail(problem, "format chunk too short");
            if (readLittle(bytes, body, 2) != 1) return fail(problem, "not integer PCM");
            wav.channels = static_cast<int>(readLittle(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(readLittle(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(readLittle(bytes, body + 14, 2));
            const std::uint32_t blockAlign = readLittle(bytes, body + 12, 2);
            const std::uint32_t byteRate = readLittle(bytes, body + 8, 4);
            if (wav.channels < 1 || wav.sampleRate <= 0) return fail(problem, "no channels or no sample rate");
            if (wav.bitsPerSample != 16) return fail(problem, "not 16-bit samples");
            // Stereo at 44100 Hz must give a block of 4 bytes and a rate of 176400.
            if (blockAlign != std::uint32_t(wav.channels) * 2 || byteRate != blockAlign * std::uint32_t(wav.sampleRate)) {
                return fail(problem, "block size or byte rate disagrees with the format");
            }
            haveFormat = true;
        } else if (textAt(bytes, at, "data")) {
            if (!haveFormat) return fail(problem, "data before format");
            // Also ensures an even size, so halving it below loses nothing.
            if (size % (2u * wav.channels) != 0) return fail(problem, "data is not whole frames");
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(readLittle(bytes, body + 2 * i, 2));
            }
            return wav;
        }
        // Unknown chunks are skipped here too. A size of 5 moves on 6 bytes from the body.
        at = body + size + (size & 1u); // chunks are padded to even sizes
    }
    return fail(problem, haveFormat ? "no data chunk" : "no format chunk");
}

Sound soundFromWav(const WavData& wav, bool loops)
{
    Sound sound;
    sound.loops = loops;
    const std::size_t channels = wav.channels > 0 ? std::size_t(wav.channels) : 0;
    const std::size_t frames = wav.frames();
    sound.channels.assign(channels, Track(frames));
    // Dividing by the encoder's scale lets samples survive a round trip; -32768 lands just below
    // -1.
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < channels; ++c) sound.channels[c][i] = float(wav.samples[i * channels + c]) / 32767.0f;
    }
    return sound;
}

// An empty file gives an empty buffer, not nullopt.
std::optional<Bytes> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sound_synth: cannot open %s\n", path.c_str());
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write do nothing, so this one test covers both.
    if (!out) {
        std::fprintf(stderr, "sound_synth: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace synth
