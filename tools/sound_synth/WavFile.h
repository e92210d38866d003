#pragma once
// 16-bit PCM WAV files: writing what the synthesiser made, and reading one back to check it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound_synth/Signal.h"

namespace synth {

using Bytes = std::vector<std::uint8_t>;

// The whole file: RIFF header, "fmt " chunk, "data" chunk. Samples are rounded and clamped.
Bytes encodeWav(const Sound& sound);

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

// Reads a 16-bit PCM WAV; anything else (or a damaged file) gives nothing and says why.
std::optional<WavData> parseWav(const Bytes& bytes, std::string* problem = nullptr);

// The samples of a parsed file as a sound again (full scale 32767, as encodeWav writes it).
Sound soundFromWav(const WavData& wav, bool loops);

// File helpers that log one line on failure.
std::optional<Bytes> readFile(const std::string& path);
bool writeFile(const std::string& path, const Bytes& bytes);

} // namespace synth
