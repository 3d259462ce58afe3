// The weapon shop's pure rules, case by case: which padlocks a stage opens, what a level
// is worth and costs (halves to even, overflow to the maxed state), the damage bonus, the
// labels; and the weapon tables the scene gives the shop.
#include <gtest/gtest.h>

#include "scene/WeaponTable.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {
namespace {

using WSR = WeaponSRManager;

TEST(WeaponSRManagerRulesTest, PadlocksOpenByStageAndTheMarkerNeverGoesDown) {
    struct Case {
        int32_t stage, stored, marker, lastOpened;
    };
    const Case cases[] = {
        {0, 3, 3, 2},     {4, 3, 3, 2},      {5, 3, 5, 3},      {8, 3, 8, 4},     {12, 3, 12, 5},   {15, 3, 15, 6},
        {20, 3, 20, 7},   {30, 3, 20, 8},    {279, 3, 20, 32},  {280, 3, 280, 65}, {1000, 20, 280, 65},
        {9, 15, 15, 6},   // a higher stored marker keeps what it opened
        {1, 20, 20, 6},   // after a reset to stage 1: weapons 2 to 6
        {45, 20, 20, 9},  {1, 280, 280, 65},
        {0, 20, 20, 5},   // stage 0 under marker 20: the count truncates toward zero
        {50, 7, 7, 1},    // a marker the game never writes opens nothing and stays
    };
    for (const Case& c : cases) {
        const WSR::Padlocks p = WSR::PadlockRule(c.stage, c.stored);
        EXPECT_EQ(p.marker, c.marker) << "stage " << c.stage << ", stored " << c.stored;
        EXPECT_EQ(p.lastOpened, c.lastOpened) << "stage " << c.stage << ", stored " << c.stored;
    }
}

TEST(WeaponSRManagerRulesTest, EachPadlockSaysTheStageThatOpensIt) {
    for (int n = 2; n <= WSR::kWeapons; ++n) {
        const int32_t opens = WSR::OpeningStage(n);
        EXPECT_GE(WSR::PadlockRule(opens, 3).lastOpened, n) << "weapon " << n;
        if (opens > 0) {
            EXPECT_LT(WSR::PadlockRule(opens - 1, 3).lastOpened, n) << "weapon " << n;
        }
    }
}

TEST(WeaponSRManagerRulesTest, StepsFollowTheWeaponsBands) {
    struct Case {
        int n, power, ammo;
    };
    const Case cases[] = {{1, 1, 1},      {10, 10, 1},     {11, 12, 2},     {20, 30, 2},     {21, 35, 3},
                          {30, 80, 3},    {31, 100, 4},    {40, 280, 4},    {41, 300, 5},    {50, 660, 5},
                          {51, 1850, 6},  {60, 2300, 6},   {61, 1200, 7},   {65, 1600, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(WSR::PowerStep(c.n), c.power) << "weapon " << c.n;
        EXPECT_EQ(WSR::AmmoStep(c.n), c.ammo) << "weapon " << c.n;
    }
}

TEST(WeaponSRManagerRulesTest, AmountsWrapIn32BitsAndANegativeOneHasOverflowed) {
    EXPECT_EQ(WSR::AmountAt(10, 1, 0), 10);
    EXPECT_EQ(WSR::AmountAt(10, 1, 5), 15);
    EXPECT_EQ(WSR::AmountAt(40, 1, 2147483607), 2147483647);
    EXPECT_EQ(WSR::AmountAt(40, 1, 2147483608), std::nullopt);
    EXPECT_EQ(WSR::AmountAt(2147483600, 100, 1), std::nullopt);
    EXPECT_EQ(WSR::AmountAt(10, 1, -20), std::nullopt);  // a damaged file's level
}

TEST(WeaponSRManagerRulesTest, ThePriceRuleRoundsHalvesToEvenAndOverflowsToMaxed) {
    struct Case {
        int32_t base;
        int n;
        int32_t level;
        std::optional<int64_t> price;
    };
    const Case cases[] = {
        {100, 1, 0, 100},   {100, 1, 1, 109},  {100, 1, 2, 110},  // 9.9
        {100, 1, 6, 114},   // 13.5 → 14
        {100, 1, 16, 122},  // 22.5 → 22
        {0, 65, 1, 8905},   {0, 65, 2, 9796},  // 1.1 × 8905 = 9795.5 → 9796
        {2147483638, 1, 1, 2147483647},
        {2147483639, 1, 1, std::nullopt},      // the 32-bit sum wraps negative
        {0, 65, 2000000000, std::nullopt},     // an increment past 32 bits
        {100, 1, -30, std::nullopt},           // a negative increment
    };
    for (const Case& c : cases) {
        const std::optional<Int128> price = WSR::UpgradePrice(c.base, c.n, c.level);
        if (c.price) {
            ASSERT_TRUE(price) << "weapon " << c.n << " level " << c.level;
            EXPECT_EQ(*price, Int128(*c.price)) << "weapon " << c.n << " level " << c.level;
        } else {
            EXPECT_FALSE(price) << "weapon " << c.n << " level " << c.level;
        }
    }
    // The power purchase leaves the negative-increment test out: the sum decides.
    EXPECT_EQ(WSR::UpgradePrice(100, 1, -30, false), Int128(100 - 19));  // (-3.1 + 1) x 9 = -18.9
}

TEST(WeaponSRManagerRulesTest, TheDamageBonusAddsATenthALevelAndNothingOverflows) {
    EXPECT_EQ(WSR::PowerWithDamageBonus(Int128(1000), true, 3), Int128(1300));
    EXPECT_EQ(WSR::CriticalPower(Int128(1300)), Int128(2600));
    EXPECT_EQ(WSR::PowerWithDamageBonus(Int128(7), true, 3), Int128(9));
    EXPECT_EQ(WSR::PowerWithDamageBonus(Int128(7), false, 3), Int128(7));
    EXPECT_EQ(WSR::PowerWithDamageBonus(Int128::Max(), true, 3), Int128::Max());
    EXPECT_EQ(WSR::CriticalPower(Int128::Max()), Int128::Max());
}

TEST(WeaponSRManagerRulesTest, LabelsShowWholeNumbersBelow1000ThenThreeDecimalsAndAUnit) {
    const std::pair<Int128, const char*> cases[] = {
        {Int128(0), "0"}, {Int128(999), "999"}, {Int128(1000), "1.000K"}, {Int128(1500), "1.500K"},
        {Int128(3488971401), "3.489B"}, {Int128::Max(), "170141.188g"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(WSR::UpgradeLabel(value), text) << value;
}

// The tables: weapon 1 as the battle has always thrown it, each weapon stronger at level
// 0 than the one before, the shop's unlock prices rising up to the shared table's, and
// a bought weapon worth more than its price spent on the weapon before it.
int64_t Strength(int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    return int64_t{kWeaponBasePower[i]} * kWeaponBaseAmmo[i];
}

Int128 UnlockPrice(int n) {
    if (n >= LevelManagerMastahSO::kFirstWeaponInPriceTable) return LevelManagerMastahSO{}.UnlockPriceOfWeapon(n);
    return Int128(kWeaponUnlockPrices11To21[static_cast<std::size_t>(n - WSR::kFirstBoughtWeapon)]);
}

// Power × ammunition weapon n reaches from level 0 with `coins` spent on its upgrades,
// always on the level that adds the most per coin.
double Upgraded(int n, Int128 coins) {
    const auto i = static_cast<std::size_t>(n - 1);
    double power = kWeaponBasePower[i], ammo = kWeaponBaseAmmo[i];
    int32_t powerLevel = 0, ammoLevel = 0;
    for (;;) {
        const Int128 pp = *WSR::UpgradePrice(kWeaponBasePowerPrice[i], n, powerLevel);
        const Int128 ap = *WSR::UpgradePrice(kWeaponBaseAmmoPrice[i], n, ammoLevel);
        const bool powerFirst = WSR::PowerStep(n) * ammo / pp.ToDouble() >= WSR::AmmoStep(n) * power / ap.ToDouble();
        const bool buyPower = powerFirst ? pp <= coins : ap > coins;
        const Int128 price = buyPower ? pp : ap;
        if (price > coins) break;
        coins -= price;
        if (buyPower) {
            ++powerLevel;
            power += WSR::PowerStep(n);
        } else {
            ++ammoLevel;
            ammo += WSR::AmmoStep(n);
        }
    }
    return power * ammo;
}

TEST(WeaponTableTest, EachWeaponIsStrongerAndABoughtOneIsWorthItsPrice) {
    EXPECT_EQ(kWeaponBasePower[0], 10);
    EXPECT_EQ(kWeaponBaseAmmo[0], 40);
    for (int n = 2; n <= kWeaponCount; ++n) EXPECT_GT(Strength(n), Strength(n - 1)) << "weapon " << n;
    for (int n = WSR::kFirstBoughtWeapon + 1; n <= LevelManagerMastahSO::kFirstWeaponInPriceTable; ++n)
        EXPECT_GT(UnlockPrice(n), UnlockPrice(n - 1)) << "weapon " << n;
    for (int n = WSR::kFirstBoughtWeapon; n <= LevelManagerMastahSO::kFirstWeaponInPriceTable; ++n)
        EXPECT_GT(static_cast<double>(Strength(n)), Upgraded(n - 1, UnlockPrice(n))) << "weapon " << n;
    for (std::size_t i = 0; i < kWeaponBasePowerPrice.size(); ++i) {
        EXPECT_GT(kWeaponBasePowerPrice[i], 0);
        EXPECT_GT(kWeaponBaseAmmoPrice[i], 0);
    }
}

}  // namespace
}  // namespace pt
