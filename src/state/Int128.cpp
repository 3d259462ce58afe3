#include "state/Int128.h"

#include <ostream>

namespace pt {

std::optional<Int128> Int128::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^127 for Min(), so it is gathered unsigned.
    const u128 limit = static_cast<u128>(Max().raw_) + (negative ? 1U : 0U);
    u128 magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<unsigned>(c - '0');
        if (magnitude > (limit - digit) / 10U) {
            return std::nullopt;
        }
        magnitude = magnitude * 10U + digit;
    }
    return FromRaw(static_cast<i128>(negative ? u128{0} - magnitude : magnitude));
}

Int128 Int128::ParseOr(std::string_view text, Int128 fallback) {
    return Parse(text).value_or(fallback);
}

std::string Int128::ToString() const {
    u128 magnitude = IsNegative() ? u128{0} - static_cast<u128>(raw_) : static_cast<u128>(raw_);
    // 39 digits hold 2^127, plus one for the sign.
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(magnitude % 10U));
        magnitude /= 10U;
    } while (magnitude != 0);
    if (IsNegative()) {
        *--begin = '-';
    }
    return std::string(begin, end);
}

float Int128::ToFloat() const {
    // Converting straight from 128 bits rounds once; going through double would round
    // twice and could land one float step off.
    return static_cast<float>(raw_);
}

double Int128::ToDouble() const { return static_cast<double>(raw_); }

std::ostream& operator<<(std::ostream& out, const Int128& value) {
    return out << value.ToString();
}

}  // namespace pt
