#pragma once
// Walks an MP3's frame headers to measure it without decoding: how many frames, at what rate,
// and the encoder's delay and padding when the first frame carries a Xing/Info tag.
#include <cstddef>
#include <optional>
#include <string>

#include "sound_synth/WavFile.h"

namespace synth {

struct Mp3Info {
    bool startsWithId3 = false;
    std::size_t audioFrames = 0;      // frames of sound, not counting a Xing/Info tag frame
    int sampleRate = 0;
    int channels = 0;
    std::size_t samplesPerFrame = 0;
    int bitrateKbps = 0;               // of the first audio frame
    bool hasInfoTag = false;           // "Xing" or "Info" in the first frame
    int encoderDelay = 0;              // from the encoder's tag; 0 when absent
    int padding = 0;

    // Length a gapless decoder plays: every frame, less the encoder's delay and padding.
    std::size_t playedSamples() const;
    double seconds() const;
};

std::optional<Mp3Info> scanMp3(const Bytes& bytes, std::string* problem = nullptr);

} // namespace synth
