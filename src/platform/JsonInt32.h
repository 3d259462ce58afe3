#pragma once
// Both stores keep 32-bit integers as JSON numbers; anything else (a fraction, a number
// out of range, another type) is not one.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace pt {

inline std::optional<std::int32_t> JsonInt32(const nlohmann::json& value) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

}  // namespace pt
