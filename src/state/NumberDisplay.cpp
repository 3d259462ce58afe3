#include "state/NumberDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace pt {

namespace {

// Unit k (0-based) divides by 10^(3k + 3) and lasts while the amount is below
// 10^(3k + 6); the last unit has no upper limit.
constexpr std::string_view kCoinSuffixes = "KMBTabcdefg";
constexpr int kDigitsPerUnit = 3;
constexpr int kMaxDecimals = 9;

constexpr Int128 kFullTextLimit = 1000;

constexpr int32_t kGemsKilo = 1000;
constexpr int32_t kGemsMega = 1000000;
constexpr int32_t kGemsGiga = 1000000000;

Abbreviated Shown(float mantissa, char suffix) {
    return {mantissa, FormatThreeDecimals(mantissa) + suffix, true};
}

}  // namespace

CoinUnit CoinUnitOf(const Int128& amount) {
    std::size_t unit = 0;
    while (unit + 1 < kCoinSuffixes.size() &&
           amount >= Int128::Pow10(kDigitsPerUnit * static_cast<int>(unit + 2))) {
        ++unit;
    }
    const Int128 divisor = Int128::Pow10(kDigitsPerUnit * static_cast<int>(unit + 1));
    return {divisor.ToFloat(), kCoinSuffixes[unit]};
}

Abbreviated AbbreviateCoins(const Int128& amount) {
    if (amount < kFullTextLimit) {
        return {0.0f, amount.ToString(), false};
    }
    const CoinUnit unit = CoinUnitOf(amount);
    return Shown(amount.ToFloat() / unit.divisor, unit.suffix);
}

Abbreviated AbbreviateGems(int32_t gems) {
    const auto value = static_cast<float>(gems);
    if (gems < kGemsKilo) {
        return {value, FormatDecimals(value, 0), false};
    }
    if (gems < kGemsMega) {
        return Shown(value / static_cast<float>(kGemsKilo), 'K');
    }
    if (gems < kGemsGiga) {
        return Shown(value / static_cast<float>(kGemsMega), 'M');
    }
    return Shown(value / static_cast<float>(kGemsGiga), 'B');
}

std::string DoubledAmountText(const Int128& amount) {
    if (amount < kFullTextLimit) {
        return (amount * 2).ToString();
    }
    const CoinUnit unit = CoinUnitOf(amount);
    return FormatThreeDecimals(2.0f * (amount.ToFloat() / unit.divisor)) + unit.suffix;
}

std::string FormatDecimals(float value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0f ? "-Infinity" : "Infinity";
    }
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Every step below is exact in double: a float's fraction times 10^9 needs at most
    // 24 + 21 significant bits. So the half unit is added to the float's true value and
    // ties round up, which adding 0.0005 in binary would not guarantee.
    const double magnitude = std::fabs(static_cast<double>(value));
    double whole = std::floor(magnitude);
    auto fraction = static_cast<long>(
        std::floor((magnitude - whole) * static_cast<double>(scale) + 0.5));
    if (fraction == scale) {
        whole += 1.0;
        fraction = 0;
    }

    const bool negative = value < 0.0f && (whole != 0.0 || fraction != 0);
    // A float's whole part has at most 39 digits; fixed notation writes them all.
    char buffer[64];
    const int length = decimals == 0
        ? std::snprintf(buffer, sizeof buffer, "%s%.0f", negative ? "-" : "", whole)
        : std::snprintf(buffer, sizeof buffer, "%s%.0f.%0*ld", negative ? "-" : "", whole,
                        decimals, fraction);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string FormatThreeDecimals(float value) { return FormatDecimals(value, 3); }

}  // namespace pt
