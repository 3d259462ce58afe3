#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace pt {

// The compiler's 128-bit integers; __extension__ keeps -Wpedantic quiet about them.
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// Coins, damage, enemy health and prices: a signed 128-bit two's-complement integer.
// Arithmetic wraps on overflow instead of being undefined, because the weapon shop
// detects an overflowing price by its going negative and clamps it to Max().
class Int128 {
public:
    constexpr Int128() = default;

    // Implicit from every integer type (but not bool), so amounts mix freely with literals.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Int128(T value) : raw_(static_cast<i128>(value)) {}

    static constexpr Int128 FromRaw(i128 raw) {
        Int128 result;
        result.raw_ = raw;
        return result;
    }
    constexpr i128 Raw() const { return raw_; }

    static constexpr Int128 Max() { return FromRaw(static_cast<i128>(~u128{0} >> 1)); }
    static constexpr Int128 Min() { return FromRaw(-Max().raw_ - 1); }

    // 10^n for n in 0..38 (the powers that fit); larger n wraps, negative n gives 1.
    static constexpr Int128 Pow10(int n) {
        u128 power = 1;
        for (int i = 0; i < n; ++i) {
            power *= 10U;
        }
        return FromRaw(static_cast<i128>(power));
    }

    // Strict decimal text: an optional '-', then one or more digits and nothing else
    // (no '+', no spaces). Text outside [Min(), Max()] gives nullopt.
    static std::optional<Int128> Parse(std::string_view text);
    static Int128 ParseOr(std::string_view text, Int128 fallback);

    // All digits, with a leading '-' for negative values.
    std::string ToString() const;

    // Nearest single / double precision value (rounded once, to nearest even).
    float ToFloat() const;
    double ToDouble() const;

    constexpr bool IsNegative() const { return raw_ < 0; }

    friend constexpr Int128 operator+(Int128 a, Int128 b) {
        return FromRaw(static_cast<i128>(static_cast<u128>(a.raw_) + static_cast<u128>(b.raw_)));
    }
    friend constexpr Int128 operator-(Int128 a, Int128 b) {
        return FromRaw(static_cast<i128>(static_cast<u128>(a.raw_) - static_cast<u128>(b.raw_)));
    }
    friend constexpr Int128 operator*(Int128 a, Int128 b) {
        return FromRaw(static_cast<i128>(static_cast<u128>(a.raw_) * static_cast<u128>(b.raw_)));
    }
    // Truncates toward zero. Never undefined: x / 0 is 0 and x % 0 is x; Min() / -1
    // wraps to Min() and Min() % -1 is 0 (so that a == (a / b) * b + a % b always holds).
    friend constexpr Int128 operator/(Int128 a, Int128 b) {
        if (b.raw_ == 0) {
            return Int128{};
        }
        if (b.raw_ == -1) {
            return -a;
        }
        return FromRaw(a.raw_ / b.raw_);
    }
    friend constexpr Int128 operator%(Int128 a, Int128 b) {
        if (b.raw_ == 0) {
            return a;
        }
        if (b.raw_ == -1) {
            return Int128{};
        }
        return FromRaw(a.raw_ % b.raw_);
    }
    constexpr Int128 operator-() const { return Int128{} - *this; }

    constexpr Int128& operator+=(Int128 other) { return *this = *this + other; }
    constexpr Int128& operator-=(Int128 other) { return *this = *this - other; }
    constexpr Int128& operator*=(Int128 other) { return *this = *this * other; }
    constexpr Int128& operator/=(Int128 other) { return *this = *this / other; }
    constexpr Int128& operator%=(Int128 other) { return *this = *this % other; }

    friend constexpr bool operator==(Int128 a, Int128 b) { return a.raw_ == b.raw_; }
    friend constexpr std::strong_ordering operator<=>(Int128 a, Int128 b) {
        return a.raw_ <=> b.raw_;
    }

    // Decimal text, so that test failures and logs show the amount.
    friend std::ostream& operator<<(std::ostream& out, const Int128& value);

private:
    i128 raw_ = 0;
};

}  // namespace pt
