// The bot's shopping sums: a battle's damage behind the shields, the upgrade that adds the
// most of it per coin, and what a weapon reaches when a budget is spent on it.
#include "app/DamagePerCoin.h"

#include <gtest/gtest.h>

#include "shop/weapons/WeaponSRManager.h"

namespace pt {
namespace {

using DPC = DamagePerCoin;

// Weapon 1 with round numbers: 10 power, 40 throws, each level +1 of either; power levels
// cost 100 (+9 a level), ammunition levels `ammoPrice`.
DPC::Weapon WeaponOne(int32_t ammoPrice) {
    DPC::Weapon w;
    w.number = 1;
    w.basePower = 10;
    w.baseAmmo = 40;
    w.basePowerPrice = 100;
    w.baseAmmoPrice = ammoPrice;
    return w;
}

TEST(DamagePerCoinTest, ABattleDealsTwicePowerForEveryThrowPastTheShields) {
    EXPECT_DOUBLE_EQ(DPC::Damage(10, 40, 0), 800);
    EXPECT_DOUBLE_EQ(DPC::Damage(10, 40, 25), 300);
    EXPECT_DOUBLE_EQ(DPC::Damage(10, 40, 60), 20) << "one throw is always counted, so ammunition keeps a worth";
}

TEST(DamagePerCoinTest, TheNextUpgradeIsTheOneThatAddsMoreDamagePerCoinAmongThoseAffordable) {
    const struct {
        int32_t ammoPrice;
        double shields;
        int64_t budget;
        DPC::Buy buy;
    } cases[] = {
        // A power level adds 2 x 40 = 80 for 100 coins; an ammunition level 2 x 10 = 20.
        {100, 0, 1000, DPC::Buy::Power},
        {20, 0, 1000, DPC::Buy::Ammo},      // 20 for 20 coins beats 80 for 100
        {100, 0, 99, DPC::Buy::Nothing},
        {50, 0, 99, DPC::Buy::Ammo},        // power is past the budget
        // Behind shields that eat 39 throws a power level adds only 2 x 1.
        {100, 39, 1000, DPC::Buy::Ammo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DPC::NextUpgrade(WeaponOne(c.ammoPrice), Int128(c.budget), c.shields), c.buy)
            << c.ammoPrice << " " << c.shields << " " << c.budget;

    DPC::Weapon maxxed = WeaponOne(20);
    maxxed.ammoMaxxed = true;
    EXPECT_EQ(DPC::NextUpgrade(maxxed, Int128(1000), 0), DPC::Buy::Power) << "a maxed upgrade is not bought";
}

TEST(DamagePerCoinTest, SpendingPaysTheUnlockFirstThenTheUpgradesAtTheShopsPrices) {
    DPC::Weapon w = WeaponOne(100);
    w.owned = false;
    w.unlockPrice = Int128(500);
    EXPECT_FALSE(DPC::DamageAfterSpending(w, Int128(499), 0)) << "the unlock is beyond the budget";
    EXPECT_DOUBLE_EQ(*DPC::DamageAfterSpending(w, Int128(500), 0), 800) << "nothing left for upgrades";
    // Power at 100, then 100 + 9; the third (100 + 10) is past the 100 left, an
    // ammunition level (100) is not.
    EXPECT_EQ(*WeaponSRManager::UpgradePrice(100, 1, 1), Int128(109));
    EXPECT_DOUBLE_EQ(*DPC::DamageAfterSpending(w, Int128(500 + 209 + 100), 0), 2.0 * 12 * 41);
}

}  // namespace
}  // namespace pt
