// Money going in: a quick two-note coin blip, and a till's "ka-ching" for the bigger sums.
#include <array>
#include <cmath>

#include "sound_synth/Envelopes.h"
#include "sound_synth/Filters.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Notation.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Partials.h"
#include "sound_synth/Sounds.h"

namespace synth {

Sound renderCoinBlip()
{
    constexpr double kFirstNote = 0.055;
    Track blip = silence(0.24);
    Oscillator square, sine;
    OnePoleLowPass soften(5200.0);
    const double low = midiToHz(83);  // B5
    const double high = midiToHz(88); // E6
    for (std::size_t i = 0; i < blip.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const bool second = t >= kFirstNote;
        const double hz = second ? high : low;
        // The second note picks up from the first's level: no dip between them.
        const double afterSwitch = t - kFirstNote;
        const double level = second ? (0.85 + 0.15 * smoothRamp(afterSwitch / 0.001)) * std::exp(-afterSwitch / 0.06)
                                    : smoothRamp(t / 0.002) * 0.85;
        const float tone = 0.35f * square.square(hz) + 0.65f * sine.sine(hz);
        blip[i] = static_cast<float>(level) * soften.process(tone);
    }
    Sound sound = monoSound(std::move(blip));
    finishOneShot(sound, 0.04);
    return sound;
}

Sound renderCashRegister()
{
    Track till = silence(0.6);
    // "Ka": the drawer mechanism, two quick clacks.
    Noise noise(0xca54u);
    for (double at : {0.0, 0.032}) {
        Track clack = silence(0.05);
        Biquad band(Biquad::Shape::BandPass, 1300.0, 1.2);
        for (std::size_t i = 0; i < clack.size(); ++i) {
            clack[i] = band.process(noise.white()) * static_cast<float>(percussive(double(i) / kSampleRate, 0.0005, 0.008));
        }
        addDecayingSine(clack, 0, 150.0, 0.35, 0.02);
        mixInto(till, clack, samplesFor(at), 0.9f);
    }
    // "Ching": two small bells a hair apart in pitch, so they shimmer.
    const double hz = midiToHz(91); // G6
    const std::array<Partial, 4> bell{{{1.0, 1.0, 0.3}, {2.0, 0.4, 0.18}, {2.92, 0.28, 0.09}, {4.1, 0.15, 0.05}}};
    mixInto(till, struck(hz, bell, 0.52), samplesFor(0.055), 0.7f);
    mixInto(till, struck(hz * 1.006, bell, 0.52), samplesFor(0.057), 0.45f);
    Sound sound = monoSound(std::move(till));
    finishOneShot(sound, 0.08);
    return sound;
}

} // namespace synth
