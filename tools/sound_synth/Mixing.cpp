/*
 * Adds a rendered voice to a longer track, either cut off at the end or carried round a loop, and
 * turns a pan position into two gains. Mixing only sums, without clipping, so overlapping voices
 * can go past full scale.
 */
#include "sound_synth/Mixing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void mixInto(Track& into, const Track& voice, std::size_t start, float gain)
{
    if (start >= into.size()) return;
    const std::size_t count = std::min(voice.size(), into.size() - start);
    float* out = into.data() + start;
    const float* in = voice.data();
    for (std::size_t i = 0; i < count; ++i) out[i] += gain * in[i];
}

void mixWrapped(Track& loop, const Track& voice, std::size_t start, float gain)
{
    const std::size_t length = loop.size();
    if (length == 0) return;
    // Plain runs up to the end and on from the start: this is the inner loop of every song.
    const std::size_t at = start % length;
    float* out = loop.data();
    const float* in = voice.data();
    std::size_t remaining = voice.size();
    std::size_t position = at;
    // A voice longer than the loop laps it as often as needed: 10 samples from position 6 of an
    // 8-sample loop go in as runs of 2 and 8.
    while (remaining > 0) {
        const std::size_t run = std::min(remaining, length - position);
        for (std::size_t i = 0; i < run; ++i) out[position + i] += gain * in[i];
        in += run;
        remaining -= run;
        position = 0;
    }
}

PanGains panGains(float position)
{
    const double clamped = std::clamp(static_cast<double>(position), -1.0, 1.0);
    // Maps -1..1 to 0..pi/2, so the squared gains sum to 1; the centre gives about 0.707 a side.
    const double angle = (clamped + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

} // namespace synth
