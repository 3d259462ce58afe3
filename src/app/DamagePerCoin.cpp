/*
 * Plans weapon upgrades greedily. NextUpgrade weighs one more power level against one more
 * ammunition level by the damage each adds per coin, and DamageAfterSpending repeats that choice
 * on its own copies of the weapon and the budget. Both take levels, prices and damage from the
 * same small helpers, so a plan follows the choices single steps would make.
 */
#include "app/DamagePerCoin.h"

#include <algorithm>

#include "shop/weapons/WeaponSRManager.h"

namespace pt {

namespace {
// Purchases one plan may look ahead: far more than a menu visit buys.
constexpr int kMostPurchases = 4000;
}  // namespace

double DamagePerCoin::Damage(double power, double ammo, double shieldThrows) {
    return 2.0 * power * std::max(1.0, ammo - shieldThrows);
}

double DamagePerCoin::PowerAt(const Weapon& w, int32_t level) {
    return static_cast<double>(w.basePower) + static_cast<double>(WeaponSRManager::PowerStep(w.number)) * level;
}

double DamagePerCoin::AmmoAt(const Weapon& w, int32_t level) {
    return static_cast<double>(w.baseAmmo) + static_cast<double>(WeaponSRManager::AmmoStep(w.number)) * level;
}

std::optional<Int128> DamagePerCoin::PowerPrice(const Weapon& w, int32_t level) {
    if (w.powerMaxxed) return std::nullopt;
    return WeaponSRManager::UpgradePrice(w.basePowerPrice, w.number, level, false);
}

std::optional<Int128> DamagePerCoin::AmmoPrice(const Weapon& w, int32_t level) {
    if (w.ammoMaxxed) return std::nullopt;
    return WeaponSRManager::UpgradePrice(w.baseAmmoPrice, w.number, level);
}

DamagePerCoin::Buy DamagePerCoin::NextUpgrade(const Weapon& w, const Int128& budget, double shieldThrows) {
    const double power = PowerAt(w, w.powerLevel), ammo = AmmoAt(w, w.ammoLevel);
    const double now = Damage(power, ammo, shieldThrows);
    const std::optional<Int128> powerPrice = PowerPrice(w, w.powerLevel);
    const std::optional<Int128> ammoPrice = AmmoPrice(w, w.ammoLevel);
    // -1 marks an upgrade that is maxed or beyond the budget. With power 10, ammunition 5 and 2
    // shield throws the damage is 60; power 11 gives 66, so at 3 coins it scores 2. Counting the
    // price as at least 1 coin avoids a division by zero.
    auto perCoin = [&](const std::optional<Int128>& price, double after) {
        if (!price || *price > budget) return -1.0;
        return (after - now) / std::max(1.0, price->ToDouble());
    };
    const double byPower = perCoin(powerPrice, Damage(PowerAt(w, w.powerLevel + 1), ammo, shieldThrows));
    const double byAmmo = perCoin(ammoPrice, Damage(power, AmmoAt(w, w.ammoLevel + 1), shieldThrows));
    if (byPower < 0.0 && byAmmo < 0.0) return Buy::Nothing;
    // A tie goes to power. Ammunition that the shields would still eat scores 0, yet it is bought
    // when power is out of reach.
    return byPower >= byAmmo ? Buy::Power : Buy::Ammo;
}

std::optional<double> DamagePerCoin::DamageAfterSpending(Weapon w, Int128 budget, double shieldThrows) {
    if (!w.owned) {
        if (w.unlockPrice > budget) return std::nullopt;
        budget -= w.unlockPrice;
        w.owned = true;
    }
    for (int i = 0; i < kMostPurchases; ++i) {
        const Buy buy = NextUpgrade(w, budget, shieldThrows);
        if (buy == Buy::Nothing) break;
        if (buy == Buy::Power) {
            // NextUpgrade picked power, so this price exists and fits the budget. It is paid
            // before the level rises because it depends on the level.
            budget -= *PowerPrice(w, w.powerLevel);
            ++w.powerLevel;
        } else {
            budget -= *AmmoPrice(w, w.ammoLevel);
            ++w.ammoLevel;
        }
    }
    return Damage(PowerAt(w, w.powerLevel), AmmoAt(w, w.ammoLevel), shieldThrows);
}

}  // namespace pt
