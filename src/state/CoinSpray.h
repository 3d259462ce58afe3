#pragma once
// How many coins a hit sprays, on the enemy or on a shield: a draw from [min, max) that
// grows with the coin bonus boost's level.
#include <cstdint>

namespace pt {

struct CoinSpray {
    int32_t min = 0;
    int32_t max = 0;  // never drawn
};

constexpr CoinSpray CoinSprayAt(int32_t coinBonusLevel) {
    // The spray reaches up to this many coins above the bonus level; the least is half of it.
    constexpr int32_t kAboveBonus = 11;
    const int32_t max = coinBonusLevel + kAboveBonus;
    return {max / 2, max};
}

}  // namespace pt
