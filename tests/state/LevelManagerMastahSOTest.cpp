/*
 * Checks the shared progress object: its starting totals and constants, the adding of coins and
 * gems, and the unlock prices of weapons 22 to 65. Additions must stop at the ends of their types,
 * since a wrapped total would turn a rich player's balance negative. The price table is checked by
 * sample values and then by the ratio of neighbours, which covers the entries no sample names.
 */
#include "state/LevelManagerMastahSO.h"

#include <gtest/gtest.h>

#include <limits>

namespace pt {
namespace {

TEST(LevelManagerMastahSOTest, StartsWithEmptyProgressAndTheFixedConstants) {
    const LevelManagerMastahSO so;
    EXPECT_EQ(so.TotalCoinCountInt128SO, 0);
    EXPECT_EQ(so.TotalGemCountSO, 0);
    EXPECT_EQ(so.currentLvlIntSO, 0);
    EXPECT_EQ(so.maxINT128ValueSO.ToString(), "170141183460469231731687303715884105727");
    EXPECT_EQ(Int128::Parse(so.maxINT128ValueSO.ToString()), so.maxINT128ValueSO);
    EXPECT_EQ(so.bb, Int128::Parse("1000000000000000000000"));
    EXPECT_EQ(so.ff, Int128::Parse("1000000000000000000000000000000000"));
    EXPECT_EQ(so.gg, Int128::Pow10(36));
}

TEST(LevelManagerMastahSOTest, CoinAndGemTotalsStopAtTheirLimitsInsteadOfWrapping) {
    struct CoinCase {
        Int128 total, added, expected;
    };
    // Without the stop, Max - 10 + 250 would wrap to Min + 239. Adding -1 at the top must still
    // work, so a total at its limit is not frozen there.
    for (const CoinCase c : {CoinCase{Int128(5), Int128(7), Int128(12)},
                             CoinCase{Int128::Max() - 10, Int128(250), Int128::Max()},
                             CoinCase{Int128::Max(), Int128::Max(), Int128::Max()},
                             CoinCase{Int128::Max(), Int128(-1), Int128::Max() - 1},
                             CoinCase{Int128::Min() + 1, Int128(-5), Int128::Min()}}) {
        LevelManagerMastahSO so;
        so.TotalCoinCountInt128SO = c.total;
        so.AddCoins(c.added);
        EXPECT_EQ(so.TotalCoinCountInt128SO, c.expected) << c.total << " + " << c.added;
    }
    struct GemCase {
        int32_t total, added, expected;
    };
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    // The same rule in 32 bits: one below the top plus 2 would otherwise wrap to the smallest
    // value.
    for (const GemCase c : {GemCase{3, 40, 43}, GemCase{kMost - 1, 2, kMost}, GemCase{kMost, kMost, kMost},
                            GemCase{kLeast + 1, -2, kLeast}}) {
        LevelManagerMastahSO so;
        so.TotalGemCountSO = c.total;
        so.AddGems(c.added);
        EXPECT_EQ(so.TotalGemCountSO, c.expected) << c.total << " + " << c.added;
    }
}

TEST(LevelManagerMastahSOTest, UnlockPricesRunFromWeapon22To65) {
    const LevelManagerMastahSO so;
    EXPECT_EQ(so.UnlockPriceOfWeapon(22).ToString(), "3488971401");
    EXPECT_EQ(so.UnlockPriceOfWeapon(42).ToString(), "12165291060000000000");
    EXPECT_EQ(so.UnlockPriceOfWeapon(43).ToString(), "36495873170000000000");
    EXPECT_EQ(so.UnlockPriceOfWeapon(65).ToString(), "1145279171000000000000000000000");
    EXPECT_EQ(so.UnlockPriceOfWeapon(65), so.unlockWeaponCostPriceArrayPart2.back());
    // 21 and 66 are the nearest numbers outside the table. They answer with the largest price
    // rather than reading past the array.
    for (const int outside : {0, 21, 66}) {
        EXPECT_EQ(so.UnlockPriceOfWeapon(outside), Int128::Max()) << outside;
    }
}

// Each price is about three times the one before: a dropped or doubled digit, or a
// text that failed to parse, breaks the ratio.
TEST(LevelManagerMastahSOTest, EachUnlockPriceIsAboutThreeTimesThePrevious) {
    const LevelManagerMastahSO so;
    const auto& prices = so.unlockWeaponCostPriceArrayPart2;
    for (std::size_t k = 1; k < prices.size(); ++k) {
        // Weapon 43 over weapon 42 is 36.4958... / 12.1652..., almost exactly 3. A lost digit
        // would give about 0.3 and an extra one about 30.
        const double ratio = prices[k].ToDouble() / prices[k - 1].ToDouble();
        EXPECT_GT(ratio, 2.9) << "weapon " << 22 + k;
        EXPECT_LT(ratio, 3.1) << "weapon " << 22 + k;
    }
}

}  // namespace
}  // namespace pt
