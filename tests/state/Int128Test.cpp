/*
 * Pins down the 128-bit integer that holds coins, prices and weapon power: strict parsing and
 * exact printing, arithmetic that wraps, division with a result for every divisor, ordering, and
 * rounding to float and double. The cases crowd around the two ends of the range and the 64-bit
 * boundary, where a carry or a sign is easily lost. Parsing and printing are also checked against
 * each other, so many expectations rest on both being right. The wrapping is a promise to callers,
 * who detect an overflow by its negative sign.
 */
#include "state/Int128.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace pt {
namespace {

using namespace std::string_view_literals;

// 2^127 - 1 and -2^127: the negative end reaches one further, so it cannot be parsed as a positive
// number and then negated without wrapping.
constexpr std::string_view kMaxText = "170141183460469231731687303715884105727";
constexpr std::string_view kMinText = "-170141183460469231731687303715884105728";

// The shop's overflow clamp depends on these holding, at compile time as well.
static_assert(Int128::Max() + 1 == Int128::Min());
static_assert(Int128::Min() - 1 == Int128::Max());
// 2 x 10^38 is past the top of about 1.70 x 10^38 and wraps to about -1.40 x 10^38.
static_assert(Int128::Pow10(38) * 2 < 0);

Int128 Pow2(int n) { return Int128::FromRaw(i128{1} << n); }

TEST(Int128Test, ParsesOnlyStrictDecimalText) {
    struct Case {
        std::string_view text;
        std::optional<Int128> expected;
    };
    // Leading zeros do not count towards the length, so a text longer than 39 digits can still be
    // valid. The case with an embedded null needs the sv suffix: without it the view would end at
    // the null and read as a plain "1".
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"-0", 0},
        {"007", 7},
        {"-007", -7},
        {kMaxText, Int128::Max()},
        {kMinText, Int128::Min()},
        {"000000000000170141183460469231731687303715884105727", Int128::Max()},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"+1", std::nullopt},
        {"  1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"1-", std::nullopt},
        {"1.0", std::nullopt},
        {"1\0"sv, std::nullopt},
        // One past either end, and one digit too many.
        {"170141183460469231731687303715884105728", std::nullopt},
        {"-170141183460469231731687303715884105729", std::nullopt},
        {"1701411834604692317316873037158841057270", std::nullopt},
        {"999999999999999999999999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Int128::Parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(Int128Test, ParseOrFallsBackOnlyOnBadText) {
    EXPECT_EQ(Int128::ParseOr("12", 5), 12);
    EXPECT_EQ(Int128::ParseOr("x", 5), 5);
}

TEST(Int128Test, WritesEveryDigitAndTheSign) {
    struct Case {
        Int128 value;
        std::string_view text;
    };
    const Case cases[] = {
        {0, "0"},
        {-1, "-1"},
        {1000, "1000"},
        {Int128::Pow10(38), "100000000000000000000000000000000000000"},
        {Int128::Max(), kMaxText},
        {Int128::Min(), kMinText},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(Int128Test, TextRoundTripsAtTheEdges) {
    // 10^19 still fits in 64 unsigned bits but not in 64 signed ones, and the last value is the
    // largest 64-bit one, so these sit on both kinds of word boundary.
    const Int128 values[] = {Int128::Max(), Int128::Min(), Int128::Max() - 1,
                             Int128::Min() + 1, Int128::Pow10(19) - 1, -Int128::Pow10(19),
                             uint64_t{0xFFFFFFFFFFFFFFFF}};
    for (const Int128 v : values) {
        EXPECT_EQ(Int128::Parse(v.ToString()), v) << v;
    }
}

TEST(Int128Test, PowersOfTenMatchTheirText) {
    std::string text = "1";
    // The text gains its zero in the loop header, so it spells 10^n in each round. 38 is the last
    // power that fits.
    for (int n = 0; n <= 38; ++n, text += '0') {
        EXPECT_EQ(Int128::Pow10(n), Int128::Parse(text)) << n;
    }
}

TEST(Int128Test, ArithmeticWrapsAroundLikeTwosComplement) {
    // 2 x (2^127 - 1) is 2^128 - 2, which wraps to -2.
    EXPECT_EQ(Int128::Max() * 2, -2);
    EXPECT_EQ(Int128::Min() * -1, Int128::Min());
    // 2^127 has no place in the range, so negating the smallest value gives it back.
    EXPECT_EQ(-Int128::Min(), Int128::Min());
    EXPECT_EQ(Int128::Min() + Int128::Min(), 0);
    // A price grown past the top turns negative, which is what the shop clamps on.
    EXPECT_TRUE((Int128::Pow10(38) * 3).IsNegative());
    EXPECT_EQ(Int128::Pow10(20) * Int128::Pow10(18), Int128::Pow10(38));

    Int128 v = 10;
    v += 5;
    v -= 3;
    v *= 4;
    EXPECT_EQ(v, 48);
    v /= 5;
    EXPECT_EQ(v, 9);
    v %= 4;
    EXPECT_EQ(v, 1);
}

TEST(Int128Test, DivisionTruncatesAndIsDefinedEverywhere) {
    struct Case {
        Int128 a, b, quotient, remainder;
    };
    // Division by zero yields 0 and leaves the whole dividend as the remainder. Min / -1 would be
    // 2^127 and wraps back to Min.
    const Case cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {Int128::Max(), 1, Int128::Max(), 0},
        {Int128::Pow10(38) + 7, Int128::Pow10(19), Int128::Pow10(19), 7},
        {5, 0, 0, 5},
        {Int128::Min(), 0, 0, Int128::Min()},
        {Int128::Min(), -1, Int128::Min(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a / c.b, c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(c.a % c.b, c.remainder) << c.a << " % " << c.b;
        // Quotient and remainder must rebuild the dividend even in the special cases: 5 / 0 gives
        // 0 * 0 + 5.
        EXPECT_EQ(c.a / c.b * c.b + c.a % c.b, c.a);
    }
}

TEST(Int128Test, OrdersAcrossTheWholeRangeAndWithPlainIntegers) {
    EXPECT_LT(Int128::Min(), -1);
    EXPECT_LT(-1, Int128{0});
    // An unsigned 64-bit value keeps its size: read as signed it would be -1, and this comparison
    // would still pass, but the round trip of the same value would not show 2^64 - 1.
    EXPECT_LT(Int128{uint64_t{0xFFFFFFFFFFFFFFFF}}, Pow2(64));
    EXPECT_LT(Pow2(64), Int128::Max());
    EXPECT_GE(Int128{1000}, 1000);
    EXPECT_TRUE(Int128::Min().IsNegative());
    EXPECT_FALSE(Int128{0}.IsNegative());
}

TEST(Int128Test, ConvertsToTheNearestFloatRoundingOnce) {
    struct Case {
        Int128 value;
        float expected;
    };
    // A float holds 24 significant bits, so 16777217 (2^24 + 1) is a tie and goes to the even
    // 2^24. At 2^60 floats are 2^37 apart, which makes 2^36 the exact half.
    const Case cases[] = {
        {999999999, 1e9f},
        {16777217, 16777216.0f},
        {Int128::Max(), 1.7014118e38f},
        {Int128::Min(), -1.7014118e38f},
        {Int128::Pow10(36), 1e36f},
        // Just above half a float step: rounding through double first would lose the
        // trailing 1, land on the tie and round down to even.
        {Pow2(60) + Pow2(36) + 1, 0x1.000002p60f},
        {Pow2(60) + Pow2(36), 0x1p60f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToFloat(), c.expected) << c.value;
    }
}

TEST(Int128Test, ConvertsToTheNearestDouble) {
    EXPECT_EQ(Int128::Max().ToDouble(), 0x1p127);
    // A double holds 53 significant bits, so 2^53 + 1 is a tie and goes to the even 2^53.
    EXPECT_EQ((Pow2(53) + 1).ToDouble(), 0x1p53);
    EXPECT_EQ(Int128{-3}.ToDouble(), -3.0);
}

}  // namespace
}  // namespace pt
