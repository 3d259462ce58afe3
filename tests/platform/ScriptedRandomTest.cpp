/*
 * Checks a random source whose results a test can dictate. Fractions are pushed in advance, each
 * draw takes the next one and scales it to the asked range, and once the script is empty the draws
 * come from a seeded generator. The tests compare exact values, including both ends of the range.
 */
#include "platform/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/SeededRandom.h"

namespace pt {
namespace {

TEST(ScriptedRandomTest, ScriptedFractionsGiveExactDraws) {
    struct IntCase {
        float fraction;
        int a;
        int b;
        int expected;
    };
    // Integer ranges leave out b. A fraction of 0.2499 over [0, 4) gives 0.9996 and so 0, while
    // 1.0 would reach 4 and is held to 3. When b is not above a, as in [5, 5) or [8, 2), the
    // result is a.
    const std::vector<IntCase> intCases{
        {0.0f, 0, 4, 0},   {0.25f, 0, 4, 1},  {0.2499f, 0, 4, 0}, {1.0f, 0, 4, 3},
        {0.5f, -3, 3, 0},  {0.999f, 10, 20, 19}, {0.7f, 5, 5, 5},  {0.7f, 8, 2, 8},
    };
    for (const IntCase& c : intCases) {
        ScriptedRandom random;
        random.Push(c.fraction);
        EXPECT_EQ(random.Range(c.a, c.b), c.expected) << c.fraction << " over [" << c.a << ", " << c.b << ")";
        EXPECT_EQ(random.Pending(), 0) << "every draw consumes one fraction";
    }

    struct FloatCase {
        float fraction;
        float a;
        float b;
        float expected;
    };
    // Float ranges include b, so 1.0 over [-1, 3] gives 3 itself.
    const std::vector<FloatCase> floatCases{{0.25f, 0.0f, 1.0f, 0.25f}, {0.25f, 2.0f, 4.0f, 2.5f},
                                            {1.0f, -1.0f, 3.0f, 3.0f}, {0.0f, -1.0f, 3.0f, -1.0f}};
    for (const FloatCase& c : floatCases) {
        ScriptedRandom random;
        random.Push(c.fraction);
        EXPECT_EQ(random.Range(c.a, c.b), c.expected) << c.fraction << " over [" << c.a << ", " << c.b << "]";
    }
}

TEST(ScriptedRandomTest, DrawsConsumeTheScriptInOrderThenFallBackToTheSeed) {
    ScriptedRandom random(99);
    random.PushMany({0.25f, 0.5f, 1.0f});
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Range(0, 10), 5);
    EXPECT_EQ(random.Range(0.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.Pending(), 0);

    // A fresh generator with the same seed must agree from its first draw, which shows that the
    // three scripted draws did not advance the fallback.
    SeededRandom seeded(99);
    EXPECT_EQ(random.Value(), seeded.Value());
    EXPECT_EQ(random.Range(0, 1000), seeded.Range(0, 1000));
    EXPECT_EQ(random.Range(-5.0f, 5.0f), seeded.Range(-5.0f, 5.0f));
}

TEST(ScriptedRandomTest, RejectsFractionsOutsideZeroToOne) {
    ScriptedRandom random;
    // NaN compares false with both limits, so it needs its own case: a test for below 0 or above 1
    // would let it through.
    for (const float bad : {-0.01f, 1.01f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(random.Push(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(random.Pending(), 0);
}

}  // namespace
}  // namespace pt
