// TNT going off: a low thump, a burst of noise that darkens as it spreads, and a rumbling tail
// with a few crackles in it. Round and cartoonish rather than harsh.
#include <cmath>
#include <numbers>

#include "sound_synth/Envelopes.h"
#include "sound_synth/Filters.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Sounds.h"

namespace synth {

Sound renderExplosion()
{
    constexpr double kLength = 1.1;
    Track blast = silence(kLength);
    Noise noise(0xb00au);
    Biquad burstFilter(Biquad::Shape::LowPass, 7000.0, 0.8);
    OnePoleLowPass rumbleFirst(170.0), rumbleSecond(170.0);
    double thumpPhase = 0.0;
    for (std::size_t i = 0; i < blast.size(); ++i) {
        const double t = double(i) / kSampleRate;
        thumpPhase += glide(95.0, 32.0, t, 0.3) / kSampleRate;
        const double thump = std::sin(2.0 * std::numbers::pi * thumpPhase) * percussive(t, 0.003, 0.22);
        if (i % 16 == 0) burstFilter.set(Biquad::Shape::LowPass, glide(7000.0, 260.0, t, 0.5), 0.8);
        const float source = noise.white();
        const double burst = burstFilter.process(source) * percussive(t, 0.002, 0.14);
        const double rumble = rumbleSecond.process(rumbleFirst.process(source)) * smoothRamp(t / 0.05) * std::exp(-t / 0.38);
        blast[i] = static_cast<float>(1.0 * thump + 0.75 * burst + 5.0 * rumble);
    }
    // Debris crackling, thinning out as the dust settles.
    for (int crackle = 0; crackle < 14; ++crackle) {
        const double at = 0.06 + 0.6 * noise.uniform() * noise.uniform();
        Track pop = silence(0.012);
        OnePoleHighPass bright(1500.0);
        for (std::size_t i = 0; i < pop.size(); ++i) {
            pop[i] = bright.process(noise.white()) * static_cast<float>(percussive(double(i) / kSampleRate, 0.0003, 0.0025));
        }
        mixInto(blast, pop, samplesFor(at), static_cast<float>(0.35 * (1.0 - at)));
    }
    softSaturate(blast, 1.6f);
    Sound sound = monoSound(std::move(blast));
    finishOneShot(sound, 0.12);
    return sound;
}

} // namespace synth
