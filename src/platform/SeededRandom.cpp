#include "platform/SeededRandom.h"

namespace pt {
namespace {

// The reference multiplier; the increment (any odd number picks a stream) is Knuth's MMIX one.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

// Value() uses the top 24 bits, which a float holds exactly; dividing by the largest
// 24-bit number makes both 0 and 1 reachable.
constexpr int kFractionBits = 24;
constexpr float kLargestFraction = static_cast<float>((1U << kFractionBits) - 1U);

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    NextUint32();
    state_ += seed;
    NextUint32();
}

uint32_t SeededRandom::NextUint32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

float SeededRandom::Value() {
    return static_cast<float>(NextUint32() >> (32 - kFractionBits)) / kLargestFraction;
}

int SeededRandom::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Lemire's multiply-and-reject: unbiased for any span, rarely draws twice.
    uint64_t product = static_cast<uint64_t>(NextUint32()) * span;
    if (static_cast<uint32_t>(product) < span) {
        const uint32_t threshold = (0U - span) % span;
        while (static_cast<uint32_t>(product) < threshold) {
            product = static_cast<uint64_t>(NextUint32()) * span;
        }
    }
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(product >> 32U));
}

float SeededRandom::Range(float a, float b) {
    return FractionToRange(a, b, Value());
}

}  // namespace pt
