#pragma once
// Soft drums for the music and the clock's tick. Noise-based voices take a seed so that each hit
// may sound a little different and every render still comes out the same.
#include <cstdint>

#include "sound_synth/Signal.h"

namespace synth {

Track softKick(float velocity);
Track brushSnare(float velocity, std::uint32_t seed);
Track shaker(float velocity, std::uint32_t seed);
// A hollow wooden click; `hz` sets how high it sounds.
Track woodBlock(double hz, float velocity, double ring = 0.03);

} // namespace synth
