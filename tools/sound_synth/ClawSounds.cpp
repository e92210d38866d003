// The claw's two sounds: the shot out (a whoosh that rises as the claw speeds away, with the
// chain rattling off the drum) and the winch reeling it back in (a motor hum under a ratchet).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sound_synth/Envelopes.h"
#include "sound_synth/Filters.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Oscillators.h"
#include "sound_synth/Partials.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One chain link knocking: small, hard and metallic.
Track chainLink(double hz)
{
    const std::array<Partial, 3> partials{{{1.0, 1.0, 0.010}, {2.37, 0.6, 0.007}, {3.91, 0.35, 0.004}}};
    return struck(hz, partials, 0.06, 0.0005);
}

// The pawl snapping over one tooth of the ratchet wheel.
Track ratchetTooth(double hz, float strength, std::uint32_t seed)
{
    const std::array<Partial, 3> metal{{{1.0, 0.8, 0.012}, {2.13, 0.5, 0.007}, {3.37, 0.3, 0.004}}};
    Track tooth = struck(hz, metal, 0.08, 0.0006);
    addDecayingSine(tooth, 0, 210.0, 0.5, 0.018); // the wheel's body answering
    Noise noise(seed);
    Biquad band(Biquad::Shape::BandPass, hz * 1.4, 2.0);
    const std::size_t snap = samplesFor(0.006);
    for (std::size_t i = 0; i < snap; ++i) {
        tooth[i] += 0.9f * band.process(noise.white()) * static_cast<float>(1.0 - double(i) / snap);
    }
    shapeEdges(tooth, 0.0005, 0.02);
    for (float& sample : tooth) sample *= strength;
    return tooth;
}

} // namespace

Sound renderDig()
{
    constexpr double kLength = 0.55;
    constexpr double kPuffLevel = 0.45;
    constexpr double kLatchHz = 2300.0;
    constexpr float kLatchLevel = 0.2f;
    Track whoosh = silence(kLength);
    Noise noise(0x0d16u);
    // Two band-pass stages in a row keep the whoosh focused on its pitch as it climbs.
    Biquad band(Biquad::Shape::BandPass, 320.0, 1.1);
    Biquad narrow(Biquad::Shape::BandPass, 320.0, 1.1);
    Biquad air(Biquad::Shape::BandPass, 480.0, 1.5);
    for (std::size_t i = 0; i < whoosh.size(); ++i) {
        const double t = double(i) / kSampleRate;
        if (i % 16 == 0) {
            const double centre = glide(320.0, 4200.0, t, 0.46);
            band.set(Biquad::Shape::BandPass, centre, 1.1);
            narrow.set(Biquad::Shape::BandPass, centre, 1.1);
            air.set(Biquad::Shape::BandPass, centre * 1.5, 1.5);
        }
        // The swell grows with the claw's speed; the puff at the start is the claw leaving the
        // winch, so that the shot is heard the moment the player taps.
        const double puff = kPuffLevel * percussive(t, 0.002, 0.06);
        const double swell = std::max(puff, smoothRamp(t / 0.12)) * (1.0 - smoothRamp((t - 0.28) / 0.26));
        const float source = noise.white();
        whoosh[i] = static_cast<float>(swell) * (2.0f * narrow.process(band.process(source)) + 0.25f * air.process(source));
    }
    // The latch letting the claw go: a bright little clack on the very first sample.
    mixInto(whoosh, chainLink(kLatchHz), 0, kLatchLevel);
    // Links run off the drum faster and higher as the claw speeds up.
    double at = 0.06;
    for (int link = 0; link < 12 && at < kLength - 0.08; ++link) {
        const double hz = glide(1500.0, 4600.0, at, 0.42) * (0.96 + 0.08 * noise.uniform());
        const float strength = static_cast<float>(0.12 + 0.08 * noise.uniform()) * static_cast<float>(smoothRamp(at / 0.25));
        mixInto(whoosh, chainLink(hz), samplesFor(at), strength);
        at += 0.042 - 0.0018 * link;
    }
    Sound sound = monoSound(std::move(whoosh));
    finishOneShot(sound);
    return sound;
}

Sound renderPull()
{
    // 0.6 s holds whole cycles of the 55 Hz hum and four ratchet teeth, so it loops exactly.
    constexpr double kLoop = 0.6;
    constexpr double kHumHz = 55.0;
    Track loop = silence(kLoop);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The motor labours a little once a turn.
        const double load = 1.0 + 0.18 * std::sin(kTwoPi * t / kLoop);
        double hum = 0.0;
        for (int k = 1; k <= 7; ++k) hum += std::sin(kTwoPi * kHumHz * k * t) / std::pow(k, 1.4);
        loop[i] = static_cast<float>(0.11 * load * hum);
    }
    // Teeth in a tick-tock: a strong one, a weak one. The loop starts between two teeth, where
    // only the hum sounds, so it starts quietly and its seam sits in a calm spot; the last tooth
    // rings over the loop point and wraps.
    const std::array<double, 4> pitch{1900.0, 1550.0, 1850.0, 1500.0};
    const std::array<float, 4> strength{1.0f, 0.6f, 0.9f, 0.55f};
    for (std::size_t tooth = 0; tooth < pitch.size(); ++tooth) {
        const std::size_t start = samplesFor(kLoop * (double(tooth) + 0.5) / pitch.size());
        mixWrapped(loop, ratchetTooth(pitch[tooth], strength[tooth], 0x7ee7u + static_cast<std::uint32_t>(tooth)), start);
    }
    Sound sound = monoSound(std::move(loop), true);
    finishLoop(sound);
    return sound;
}

} // namespace synth
