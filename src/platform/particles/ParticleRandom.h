#pragma once
// The small generator each particle system draws from: its own seeded sequence, so a
// headless run with the same seeds sprays the same particles to the bit, whatever else
// draws random numbers.
#include <cstdint>

namespace pt {

class ParticleRandom {
public:
    static constexpr uint64_t kDefaultSeed = 0x5EEDC0117ull;

    explicit ParticleRandom(uint64_t seed = kDefaultSeed) : state_(seed) {}
    void Seed(uint64_t seed) { state_ = seed; }

    // Uniform on [0, 1).
    float Fraction() {
        // The top 24 bits fill a float's mantissa exactly.
        constexpr float kUnit = 1.0f / 16777216.0f;
        return static_cast<float>(Next() >> 40) * kUnit;
    }
    // Uniform between a and b.
    float Range(float a, float b) { return a + (b - a) * Fraction(); }

private:
    // SplitMix64 (Steele, Lea and Flood): one add and a mix per draw.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

}  // namespace pt
