#pragma once

#include <cstdint>

#include "platform/Random.h"

namespace pt {

// Our own PCG32 generator (O'Neill's permuted congruential generator, 64-bit state,
// 32-bit output), so the same seed gives the same draws to the bit on any standard
// library and platform.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed);

    float Value() override;
    int Range(int a, int b) override;
    float Range(float a, float b) override;

    // The raw 32-bit output behind every draw.
    uint32_t NextUint32();

private:
    uint64_t state_ = 0;
};

}  // namespace pt
