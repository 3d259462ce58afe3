#pragma once

#include <cstdint>
#include <string>

#include "state/Int128.h"

namespace pt {

// An amount as the screens show it: the full number below 1000, else a single-precision
// mantissa with three decimals and a one-letter unit ("1.235M", "170141.188g").
struct Abbreviated {
    float mantissa = 0.0f;  // the shown value; 0 when the amount is shown in full
    std::string text;
    bool abbreviated = false;  // false: shown in full, a kept mantissa stays as it was
};

// The unit an amount of coins is shown in: its divisor as a single-precision constant
// (so 10^12 is the float just below it) and its suffix letter.
struct CoinUnit {
    float divisor = 0.0f;
    char suffix = '\0';
};

// The unit for amounts of 1000 or more: K M B T a b c d e f g for 10^3, 10^6 ... 10^33,
// each taken while the amount is below the next power of 1000, "g" from 10^33 on.
// Amounts below 1000 get the K unit, though no screen abbreviates them.
CoinUnit CoinUnitOf(const Int128& amount);

// Coins in the top bar and on every other screen: below 1000 the full decimal text,
// otherwise float(amount) / divisor with three decimals and the unit's letter.
Abbreviated AbbreviateCoins(const Int128& amount);

// Gems in the top bar: up to 999 the whole number, then K, M and B from 1000, 10^6 and
// 10^9 on, all in single precision. The mantissa is set in every case.
Abbreviated AbbreviateGems(int32_t gems);

// The doubled-coins offer: below 1000 the exact 2 × amount; otherwise 2 × float(amount)
// in the unit chosen for the single amount (600000 shows "1200.000K"). The quotient is
// doubled rather than the amount, which is the same float except near the top of the
// range, where 2 × float(amount) would overflow to infinity.
std::string DoubledAmountText(const Int128& amount);

// value with exactly `decimals` digits after the point (0 to 9), rounded half up at the
// last digit the way the game does it: add half a unit of that digit, then cut off. The
// half unit is added to the float's exact value, so a mantissa like 170141.1875 gains it
// (170141.188) and ties like 2.25 at one decimal go up (2.3). Negative values round the
// same way away from zero; infinities and NaN are written "Infinity", "-Infinity" and
// "NaN". With 0 decimals this is the "{0}" form, the whole number with no point.
std::string FormatDecimals(float value, int decimals);
std::string FormatThreeDecimals(float value);

}  // namespace pt
