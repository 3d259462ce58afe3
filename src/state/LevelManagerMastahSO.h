#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "state/Int128.h"

namespace pt {

// The shared game-state record: one instance for the whole run, referenced by every
// component that needs the stage, the coin and gem totals or the late weapon prices.
// Components read and assign its fields directly; only the save operations store them.
struct LevelManagerMastahSO {
    static constexpr int kFirstWeaponInPriceTable = 22;
    static constexpr int kLastWeapon = 65;
    static constexpr std::size_t kWeaponsInPriceTable = kLastWeapon - kFirstWeaponInPriceTable + 1;

    // The highest stage a save may hold: the stage bar still shows the one after it.
    static constexpr int32_t kLastStage = std::numeric_limits<int32_t>::max() - 1;

    LevelManagerMastahSO();

    // Adds to the coin or gem total, which stops at its largest (or smallest) value
    // instead of wrapping round; the shops' price arithmetic keeps its own rules.
    void AddCoins(Int128 amount);
    void AddGems(int32_t amount);

    // Where an overflowing coin amount or price is clamped to.
    const Int128 maxINT128ValueSO = Int128::Max();
    Int128 TotalCoinCountInt128SO;
    int32_t TotalGemCountSO = 0;
    int32_t currentLvlIntSO = 0;
    // Powers of ten: bb to ff are where the abbreviated number display switches to the
    // units c to g; gg is one unit above the last.
    const Int128 bb = Int128::Pow10(21);
    const Int128 cc = Int128::Pow10(24);
    const Int128 dd = Int128::Pow10(27);
    const Int128 ee = Int128::Pow10(30);
    const Int128 ff = Int128::Pow10(33);
    const Int128 gg = Int128::Pow10(36);
    // Unlock price of weapon 22 + k at entry k; weapons up to 21 are priced by the shop.
    std::array<Int128, kWeaponsInPriceTable> unlockWeaponCostPriceArrayPart2;

    // The unlock price of a weapon from 22 to 65; any other weapon gets Max(), a price
    // no coin total can pay.
    Int128 UnlockPriceOfWeapon(int weapon) const;
};

}  // namespace pt
