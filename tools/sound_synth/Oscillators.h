#pragma once
// Tone sources. Phases are in cycles; the band-limited shapes round off their jumps so that
// high notes do not alias into grit.
#include <cstddef>
#include <cstdint>

#include "sound_synth/Signal.h"

namespace synth {

// A running oscillator: each call returns the current sample and advances by one sample.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase_(startPhase) {}

    float sine(double hz);
    float square(double hz, double width = 0.5);

private:
    void advance(double hz);
    double phase_;
};

// Adds an exponentially decaying sine (amplitude e^(-t/decay)) into `into` from `start`,
// stopping at the end of the track. Cheap enough for dozens of partials per note.
void addDecayingSine(Track& into, std::size_t start, double hz, double amplitude, double decaySeconds,
                     double startPhase = 0.0);

// White noise from a fixed seed, so every render gives the same samples.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

    std::uint32_t next();
    double uniform();      // [0, 1)
    float white();         // [-1, 1)

private:
    std::uint32_t state_;
};

} // namespace synth
