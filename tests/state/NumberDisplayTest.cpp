/*
 * Checks how amounts become short text such as 1.500K, for coins, for gems, for a doubled reward
 * and for plain decimals. The unit is chosen from the exact integer, but the number in front of it
 * is a single-precision quotient, so the two can disagree just below a boundary, and the tests fix
 * that result. Rounding to the shown decimals works on the float's exact value.
 */
#include "state/NumberDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace pt {
namespace {

TEST(NumberDisplayTest, CoinsShowInFullBelowAThousandThenInUnits) {
    struct Case {
        Int128 coins;
        std::string_view text;
    };
    // Only amounts from 1000 up get a unit, so a negative one is written in full however large it
    // is. 1234567 becomes 1.234567 and rounds to 1.235M.
    const Case cases[] = {
        {0, "0"},
        {-5, "-5"},
        {Int128::Min(), "-170141183460469231731687303715884105728"},
        {999, "999"},
        {1000, "1.000K"},
        {1500, "1.500K"},
        {999999, "999.999K"},
        {1234567, "1.235M"},
        // float(999999999) is 10^9, while the unit still comes from the exact amount.
        {999999999, "1000.000M"},
        {Int128::Pow10(12), "1.000T"},
        {Int128::Pow10(33), "1.000g"},
        {Int128::Pow10(36), "1000.000g"},
        {Int128::Max(), "170141.188g"},
    };
    for (const Case& c : cases) {
        const Abbreviated shown = AbbreviateCoins(c.coins);
        EXPECT_EQ(shown.text, c.text) << c.coins;
        EXPECT_EQ(shown.abbreviated, c.coins >= 1000) << c.coins;
    }
}

TEST(NumberDisplayTest, CoinMantissaIsTheSinglePrecisionQuotient) {
    EXPECT_EQ(AbbreviateCoins(1500).mantissa, 1.5f);
    EXPECT_EQ(AbbreviateCoins(999999999).mantissa, 1000.0f);
    // As a float, Max() is rounded up to 2^127, hence the power of two in the expected quotient.
    EXPECT_EQ(AbbreviateCoins(Int128::Max()).mantissa, 0x1p127f / 1e33f);
}

TEST(NumberDisplayTest, EachPowerOfAThousandStartsTheNextUnit) {
    constexpr std::string_view suffixes = "KMBTabcdefg";
    for (int unit = 0; unit < static_cast<int>(suffixes.size()); ++unit) {
        // Unit 0 is K at 10^3 and unit 10 is g at 10^33. Beyond g there is no further unit, so
        // larger amounts only grow in front of it.
        const Int128 start = Int128::Pow10(3 * unit + 3);
        const char suffix = suffixes[static_cast<std::size_t>(unit)];
        EXPECT_EQ(AbbreviateCoins(start).text, std::string("1.000") + suffix);
        EXPECT_EQ(CoinUnitOf(start).divisor, start.ToFloat());
        // One coin below a boundary must still get the unit before. K has none before it, as 999
        // is written in full.
        if (unit > 0) {
            EXPECT_EQ(CoinUnitOf(start - 1).suffix, suffixes[static_cast<std::size_t>(unit - 1)])
                << start;
        }
    }
}

TEST(NumberDisplayTest, GemsUseTheirOwnSinglePrecisionTable) {
    struct Case {
        int32_t gems;
        std::string_view text;
        float mantissa;
    };
    // The largest gem count becomes 2^31 as a float, so its mantissa is 2.147483648 and not
    // 2.147483647.
    const Case cases[] = {
        {0, "0", 0.0f},
        {-5, "-5", -5.0f},
        {std::numeric_limits<int32_t>::min(), "-2147483648", -2147483648.0f},
        {999, "999", 999.0f},
        {1000, "1.000K", 1.0f},
        {999999, "999.999K", 999.999f},
        {1000000, "1.000M", 1.0f},
        {999999999, "1000.000M", 1000.0f},
        {1000000000, "1.000B", 1.0f},
        {std::numeric_limits<int32_t>::max(), "2.147B", 2.147483648f},
    };
    for (const Case& c : cases) {
        const Abbreviated shown = AbbreviateGems(c.gems);
        EXPECT_EQ(shown.text, c.text) << c.gems;
        EXPECT_EQ(shown.mantissa, c.mantissa) << c.gems;
        EXPECT_EQ(shown.abbreviated, c.gems >= 1000) << c.gems;
    }
}

TEST(NumberDisplayTest, DoubledAmountKeepsTheUnitOfTheSingleAmount) {
    struct Case {
        Int128 coins;
        std::string_view text;
    };
    // The unit is picked before doubling: 600000 gives 1200.000K rather than 1.200M, and 999 gives
    // 1998 with no unit although the result is past 1000.
    const Case cases[] = {
        {0, "0"},
        {999, "1998"},
        {1000, "2.000K"},
        {600000, "1200.000K"},
        {1234567, "2.469M"},
        // 2 x float(Max()) is past the float range; the doubled quotient is not.
        {Int128::Max(), "340282.375g"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubledAmountText(c.coins), c.text) << c.coins;
    }
}

TEST(NumberDisplayTest, DecimalsRoundHalfUpOnTheExactFloat) {
    struct Case {
        float value;
        int decimals;
        std::string_view text;
    };
    // Ties move away from zero on both sides: 0.0625 is 62.5 thousandths and gives 0.063, and
    // -0.0625 gives -0.063. A negative value that rounds to zero loses its sign, and a request for
    // 12 decimals yields 9.
    const Case cases[] = {
        {1.5f, 3, "1.500"},
        {0.0f, 3, "0.000"},
        {170141.1875f, 3, "170141.188"},
        // Exact ties, where adding a binary 0.0005 or 0.05 can fall just short.
        {0.0625f, 3, "0.063"},
        {0.125f, 2, "0.13"},
        {2.25f, 1, "2.3"},
        {999.9996f, 3, "1000.000"},
        {2.5f, 0, "3"},
        {0.4f, 0, "0"},
        {-1.5f, 3, "-1.500"},
        {-0.0625f, 3, "-0.063"},
        {-0.0001f, 3, "0.000"},
        {std::numeric_limits<float>::max(), 0, "340282346638528859811704183484516925440"},
        {1.5f, 12, "1.500000000"},
        {std::numeric_limits<float>::infinity(), 3, "Infinity"},
        {-std::numeric_limits<float>::infinity(), 3, "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), 3, "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text)
            << static_cast<double>(c.value) << " with " << c.decimals;
    }
    EXPECT_EQ(FormatThreeDecimals(1.2345f), "1.235");
}

}  // namespace
}  // namespace pt
