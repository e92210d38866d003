#pragma once
// The buffers every sound is rendered into: float samples at 44.1 kHz, one track per channel.
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

using Track = std::vector<float>;

struct Sound {
    std::vector<Track> channels; // one (mono) or two (left, right), all of the same length
    bool loops = false;           // the last sample flows into the first

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return double(frames()) / kSampleRate; }
};

// Whole samples nearest to a time; negative times give zero.
std::size_t samplesFor(double seconds);
Track silence(double seconds);
Sound monoSound(Track track, bool loops = false);

} // namespace synth
