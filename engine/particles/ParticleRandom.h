#pragma once
// The random numbers of one particle system: a small generator of its own (xorshift64*, seeded
// through splitmix64), so that sparkles never take draws from the game's own sequence and a test
// can replay a system exactly by seeding it.
#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 1) { reseed(seed); }

    void reseed(uint64_t seed)
    {
        // splitmix64: any seed, 0 included, gives a well-mixed non-zero state.
        uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        state_ = z ? z : 0x2545F4914F6CDD1Dull;
    }

    uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }

    // Uniform in [0, 1): the top 24 bits, exact in a float.
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1): what a "variance" in a particle file is multiplied by.
    float signedUnit() { return unit() * 2.0f - 1.0f; }

private:
    uint64_t state_ = 0;
};

} // namespace engine
