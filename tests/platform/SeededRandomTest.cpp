/*
 * Checks the seeded generator in two ways. Many draws are held against the bounds of their ranges,
 * and fixed seeds are checked for repeatable sequences, down to exact values for one seed.
 */
#include "platform/SeededRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace pt {
namespace {

constexpr int kDraws = 20000;

TEST(SeededRandomTest, DrawsStayInsideTheirBounds) {
    SeededRandom random(7);
    struct IntRange {
        int a;
        int b;
    };
    // The range {0, 1} can only give 0, and {-3, -1} only -3 or -2. From INT_MIN to INT_MAX the
    // width is 2^32 - 1, which does not fit an int.
    const std::vector<IntRange> intRanges{{0, 1}, {0, 2}, {-5, 5}, {1, 21}, {INT_MIN, INT_MAX}, {-3, -1}};
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        for (const IntRange range : intRanges) {
            const int drawn = random.Range(range.a, range.b);
            ASSERT_GE(drawn, range.a) << "[" << range.a << ", " << range.b << ")";
            ASSERT_LT(drawn, range.b) << "[" << range.a << ", " << range.b << ")";
        }
        const float drawn = random.Range(0.1f, 0.3f);
        ASSERT_GE(drawn, 0.1f);
        ASSERT_LE(drawn, 0.3f);
    }
}

TEST(SeededRandomTest, SmallIntRangeComesOutWhole) {
    SeededRandom random(11);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(random.Range(0, 5));
    }
    // Needs each of 0 to 4 to turn up within the 1000 draws, and also shows that the end, 5, does
    // not.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(SeededRandomTest, EmptyIntRangeGivesItsStart) {
    SeededRandom random(3);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(SeededRandomTest, SameSeedSameDrawsOtherSeedOtherDraws) {
    SeededRandom first(2024);
    SeededRandom second(2024);
    SeededRandom other(2025);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const uint32_t drawn = first.NextUint32();
        ASSERT_EQ(drawn, second.NextUint32()) << "draw " << i;
        // Two different seeds may agree on a draw by chance, so the check below asks for more than
        // 90 differences, not 100.
        differences += drawn != other.NextUint32() ? 1 : 0;
    }
    EXPECT_GT(differences, 90);
}

// Pins the generator itself: a saved run replays only if these never change.
TEST(SeededRandomTest, KnownDrawsForSeed42) {
    SeededRandom raw(42);
    for (const uint32_t expected : {0xc2f57bd6U, 0x6b07c4a9U, 0x72b7b29bU, 0x44215383U}) {
        EXPECT_EQ(raw.NextUint32(), expected);
    }
    // Restarts the seed, so these draws rest on the raw numbers above, one each. 0xc2f57bd6 over
    // 2^32 is about 0.76156; the second gives about 0.418, so 41 of 100; the third gives about
    // 0.448, and -1 + 2 * 0.448 is about -0.104.
    SeededRandom random(42);
    EXPECT_EQ(random.Value(), 0.761558294f);
    EXPECT_EQ(random.Range(0, 100), 41);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), -0.103769004f);
}

}  // namespace
}  // namespace pt
