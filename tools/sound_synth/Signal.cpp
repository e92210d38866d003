/*
 * Turns times into whole sample counts and builds silent tracks and one-channel sounds.
 */
#include "sound_synth/Signal.h"

#include <cmath>
#include <utility>

namespace synth {

std::size_t samplesFor(double seconds)
{
    // Negated so that NaN gives zero too.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

Track silence(double seconds)
{
    return Track(samplesFor(seconds), 0.0f);
}

Sound monoSound(Track track, bool loops)
{
    Sound sound;
    sound.channels.push_back(std::move(track));
    sound.loops = loops;
    return sound;
}

} // namespace synth
