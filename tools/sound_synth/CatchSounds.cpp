// What the claw brought up, told by sound: a sparkle for treasure, a bell for a fair catch, a
// dull knock for rubbish.
#include <array>
#include <cmath>
#include <numbers>

#include "sound_synth/Envelopes.h"
#include "sound_synth/Filters.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Notation.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Partials.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

Track glockenspielNote(double hz, double ring)
{
    const std::array<Partial, 3> partials{{{1.0, 1.0, ring}, {2.76, 0.35, ring * 0.25}, {5.40, 0.14, ring * 0.1}}};
    return struck(hz, partials, ring * 5.0, 0.001);
}

} // namespace

Sound renderHighValueCatch()
{
    constexpr double kLength = 0.62;
    Track sparkle = silence(kLength);
    // C major rising two octaves, each note a little quieter so the top does not sting.
    const std::array<const char*, 5> notes{"C6", "E6", "G6", "C7", "E7"};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double hz = midiToHz(*parseNoteName(notes[i]));
        mixInto(sparkle, glockenspielNote(hz, 0.09 + 0.02 * i), samplesFor(0.048 * i), 0.5f - 0.05f * i);
    }
    // Glints: tiny high pings scattered over the arpeggio.
    Noise noise(0x5ba4u);
    for (int glint = 0; glint < 9; ++glint) {
        const double at = 0.03 + 0.4 * noise.uniform();
        const double hz = 5200.0 + 3500.0 * noise.uniform();
        const std::array<Partial, 1> ping{{{1.0, 1.0, 0.02}}};
        mixInto(sparkle, struck(hz, ping, 0.1, 0.0008), samplesFor(at), 0.07f);
    }
    Sound sound = monoSound(std::move(sparkle));
    finishOneShot(sound, 0.06);
    return sound;
}

Sound renderNormalValueCatch()
{
    // A small hand bell on E5: strong upper partials make it bright, their beating makes it ring.
    const double hz = midiToHz(76);
    const std::array<Partial, 6> partials{{
        {1.0, 1.0, 0.32},
        {2.0, 0.55, 0.22},
        {2.42, 0.35, 0.16},
        {3.0, 0.3, 0.12},
        {4.53, 0.2, 0.07},
        {5.41, 0.14, 0.045},
    }};
    Track bell = struck(hz, partials, 0.55, 0.001);
    Sound sound = monoSound(std::move(bell));
    finishOneShot(sound, 0.08);
    return sound;
}

Sound renderLowValueCatch()
{
    Track knock = silence(0.22);
    double phase = 0.0;
    Noise noise(0x4b0cu);
    Biquad muffle(Biquad::Shape::LowPass, 700.0, 0.7); // steep enough to keep the knock dull
    for (std::size_t i = 0; i < knock.size(); ++i) {
        const double t = double(i) / kSampleRate;
        phase += glide(190.0, 118.0, t, 0.03) / kSampleRate;
        const double body = std::sin(2.0 * std::numbers::pi * phase) * percussive(t, 0.001, 0.045);
        const double thud = muffle.process(noise.white()) * percussive(t, 0.0005, 0.009);
        knock[i] = static_cast<float>(body + 1.2 * thud);
    }
    addDecayingSine(knock, 0, 118.0 * 2.31, 0.25, 0.014); // wood, not a drum
    Sound sound = monoSound(std::move(knock));
    finishOneShot(sound, 0.05);
    return sound;
}

} // namespace synth
