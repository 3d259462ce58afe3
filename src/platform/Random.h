#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pt {

// Every random draw the game makes goes through this, so a run with a fixed seed is
// reproducible and a test can script the exact outcome of each draw.
class Random {
public:
    virtual ~Random() = default;

    // Uniform on [0, 1]; both 0 and 1 can come out.
    virtual float Value() = 0;
    // A whole number in [a, b); a when b <= a.
    virtual int Range(int a, int b) = 0;
    // Uniform on [a, b], both ends included.
    virtual float Range(float a, float b) = 0;
};

// Which quarter of [0, 1] a draw falls in: ≤ 0.25 → 0, ≤ 0.5 → 1, ≤ 0.75 → 2, else 3.
inline std::size_t Quarter(float v) {
    if (v <= 0.25f) return 0;
    if (v <= 0.5f) return 1;
    if (v <= 0.75f) return 2;
    return 3;
}

// Maps a fraction f in [0, 1] onto [a, b]: a + f × (b − a), kept inside the bounds
// (the sum can round one step past b).
inline float FractionToRange(float a, float b, float fraction) {
    return std::clamp(a + fraction * (b - a), std::min(a, b), std::max(a, b));
}

// Maps a fraction f in [0, 1] onto [a, b): a + min(b − a − 1, ⌊f × (b − a)⌋), so f = 1
// gives b − 1; a when b <= a.
inline int FractionToRange(int a, int b, float fraction) {
    if (b <= a) {
        return a;
    }
    const double span = static_cast<double>(b) - static_cast<double>(a);
    const double offset = std::min(span - 1.0, std::floor(static_cast<double>(fraction) * span));
    return static_cast<int>(static_cast<double>(a) + offset);
}

}  // namespace pt
