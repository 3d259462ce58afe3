#pragma once
// The sums behind the autoplay bot's shopping: what a weapon at given levels deals in one
// battle, and which purchase adds the most of that per coin.
//
// A battle's damage is estimated as a player who has watched a few battles would: every
// throw lands as a critical (a held finger throws well within the critical window), the
// shields eat a number of throws before the enemy can be hit (learnt from the last battles
// on that stage), and the rest hit the enemy:
//   damage = 2 x power x (ammunition - throws the shields eat).
#include <cstdint>
#include <optional>

#include "state/Int128.h"

namespace pt {

class DamagePerCoin {
public:
    // One weapon as the shop shows it: its levels, the rule's inputs and its unlock price.
    struct Weapon {
        int number = 1;
        bool owned = true;
        Int128 unlockPrice;
        int32_t powerLevel = 0, ammoLevel = 0;
        int32_t basePower = 0, baseAmmo = 0;
        int32_t basePowerPrice = 0, baseAmmoPrice = 0;
        bool powerMaxxed = false, ammoMaxxed = false;
    };

    // What a battle deals with this power and ammunition behind shields that eat
    // `shieldThrows` throws. At least one throw is counted as landing, so that ammunition
    // keeps a value while the shields would eat it all.
    static double Damage(double power, double ammo, double shieldThrows);

    static double PowerAt(const Weapon& w, int32_t level);
    static double AmmoAt(const Weapon& w, int32_t level);
    // The price of the next power or ammunition level from `level`; nullopt when maxed.
    static std::optional<Int128> PowerPrice(const Weapon& w, int32_t level);
    static std::optional<Int128> AmmoPrice(const Weapon& w, int32_t level);

    enum class Buy { Nothing, Power, Ammo };
    // The upgrade of `w` (at its levels) that adds the most damage per coin among those
    // `budget` covers; Nothing when it covers neither.
    static Buy NextUpgrade(const Weapon& w, const Int128& budget, double shieldThrows);

    // The damage `w` reaches when `budget` is spent on it, its unlock first (when not
    // owned), then always the upgrade of NextUpgrade; nullopt when the unlock is beyond
    // the budget.
    static std::optional<double> DamageAfterSpending(Weapon w, Int128 budget, double shieldThrows);
};

}  // namespace pt
