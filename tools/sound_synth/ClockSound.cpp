// The last ten seconds: a clock's tick and tock, twice a second, as a one-second loop.
#include <algorithm>

#include "sound_synth/Filters.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Percussion.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

// The escapement's hard little snap on top of the wooden knock.
void addSnap(Track& beat, std::uint32_t seed)
{
    Noise noise(seed);
    OnePoleHighPass bright(3000.0);
    const std::size_t length = samplesFor(0.002);
    for (std::size_t i = 0; i < length && i < beat.size(); ++i) {
        const float x = float(i) / float(length);
        const float shape = std::min(1.0f, 4.0f * x) * (1.0f - x); // up from zero, back to zero
        beat[i] += 0.35f * bright.process(noise.white()) * shape;
    }
}

} // namespace

Sound renderClockTicking()
{
    constexpr double kLoop = 1.0;
    Track loop = silence(kLoop);
    Track tick = woodBlock(2400.0, 1.0f, 0.011);
    mixInto(tick, woodBlock(640.0, 0.3f, 0.02), 0);
    addSnap(tick, 0x71c4u);
    Track tock = woodBlock(1750.0, 0.85f, 0.013);
    mixInto(tock, woodBlock(560.0, 0.3f, 0.02), 0);
    addSnap(tock, 0x70c4u);
    mixWrapped(loop, tick, 0);
    mixWrapped(loop, tock, samplesFor(kLoop / 2.0));
    Sound sound = monoSound(std::move(loop), true);
    finishLoop(sound);
    return sound;
}

} // namespace synth
