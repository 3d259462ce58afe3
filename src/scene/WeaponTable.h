#pragma once
// The weapons as the battle throws them: how many there are, the collider of each, and
// the weapon shop's tables of power, ammunition and prices.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "state/SaveKeys.h"

namespace pt {

// Collider width and height of each weapon (index = weapon number − 1), in world units
// before the copy's scale. Round throwing weapons are near-square, long ones (spears,
// swords) narrow and tall along their flight, heavy ones broad.
constexpr std::array<Vec2, kWeaponCount> kWeaponColliderSizes{{
        {0.36f, 0.36f}, {0.36f, 0.36f}, {0.30f, 0.44f}, {0.38f, 0.38f}, {0.28f, 0.50f},
        {0.40f, 0.40f}, {0.30f, 0.52f}, {0.42f, 0.42f}, {0.26f, 0.56f}, {0.44f, 0.44f},
        {0.40f, 0.40f}, {0.30f, 0.54f}, {0.46f, 0.40f}, {0.28f, 0.58f}, {0.44f, 0.44f},
        {0.32f, 0.56f}, {0.46f, 0.46f}, {0.30f, 0.60f}, {0.48f, 0.42f}, {0.46f, 0.46f},
        {0.32f, 0.58f}, {0.48f, 0.48f}, {0.30f, 0.62f}, {0.50f, 0.44f}, {0.48f, 0.48f},
        {0.34f, 0.60f}, {0.50f, 0.50f}, {0.32f, 0.64f}, {0.52f, 0.46f}, {0.50f, 0.50f},
        {0.34f, 0.62f}, {0.52f, 0.52f}, {0.32f, 0.66f}, {0.54f, 0.48f}, {0.52f, 0.52f},
        {0.36f, 0.64f}, {0.54f, 0.54f}, {0.34f, 0.68f}, {0.56f, 0.50f}, {0.54f, 0.54f},
        {0.36f, 0.66f}, {0.56f, 0.56f}, {0.34f, 0.70f}, {0.58f, 0.52f}, {0.56f, 0.56f},
        {0.38f, 0.68f}, {0.58f, 0.58f}, {0.36f, 0.72f}, {0.60f, 0.54f}, {0.58f, 0.58f},
        {0.38f, 0.70f}, {0.60f, 0.60f}, {0.36f, 0.74f}, {0.62f, 0.56f}, {0.60f, 0.60f},
        {0.40f, 0.72f}, {0.62f, 0.62f}, {0.38f, 0.76f}, {0.64f, 0.58f}, {0.62f, 0.62f},
        {0.40f, 0.74f}, {0.64f, 0.64f}, {0.38f, 0.78f}, {0.66f, 0.60f}, {0.66f, 0.66f},
}};

inline std::string WeaponSpriteName(int weaponNumber) { return "weapon_" + std::to_string(weaponNumber); }

// The weapon shop's tables (index = weapon number − 1; the unlock prices index weapon
// number − 11). How they were chosen:
// - Level 0. Weapon 1 throws 10 power 40 times. Ammunition grows by one throw a weapon
//   (40 to 104). Power is set so that a weapon, at level 0, holding the finger down (every
//   throw after the first lands as a critical), beats the stage three past the one its
//   padlock opens at with 15 percent to spare: 2 x power x ammunition >= 1.15 x 385 x
//   that stage (the enemy's health there); the weapons that all open at stage 280 count
//   on as if one opened every ten stages. Each weapon is stronger than the one before.
// - Unlock prices of 11 to 21 rise by the same factor (2.5) from one weapon to the next,
//   so that the step after weapon 21 lands exactly on weapon 22's 3488971401.
// - A weapon bought for coins (11 to 22) is worth its price: at level 0 its power x
//   ammunition beats, by 5 percent at least, what the weapon before it reaches when the
//   price is spent on that weapon's upgrades instead (always buying the level that adds
//   the most per coin, at the real price rule). Where the first rule gave less, power
//   was raised to meet this one; from weapon 23 on power grows by a tenth a weapon.
// - Upgrade base prices follow the coins a battle pays around the weapon's stage (a
//   pick-up is worth about a coin per 1.45 stages): power costs 40 x (stage + 4) x the
//   weapon's power step; ammunition is priced so that the share it adds to power x
//   ammunition costs 1.2 times what power's does (kept below 1.5 x 10^9, where the
//   price rule's 32-bit sum still has room).
// The first cut gets a player past stage 4 and rising; the balance is tuned from here.
constexpr std::array<int32_t, kWeaponCount> kWeaponBasePower{
        10, 17, 43, 57, 76, 89, 111, 156,
        199, 240, 315, 474, 809, 1581, 3351, 7362,
        16442, 36945, 82800, 185042, 413191, 931839, 1025023, 1127526,
        1240279, 1364307, 1500738, 1650812, 1815894, 1997484, 2197233, 2416957,
        2658653, 2924519, 3216971, 3538669, 3892536, 4281790, 4709969, 5180966,
        5699063, 6268970, 6895868, 7585455, 8344001, 9178402, 10096243, 11105868,
        12216455, 13438101, 14781912, 16260104, 17886115, 19674727, 21642200, 23806421,
        26187064, 28805771, 31686349, 34854984, 38340483, 42174532, 46391986, 51031185,
        56134304,
};
constexpr std::array<int32_t, kWeaponCount> kWeaponBaseAmmo{
        40, 41, 42, 43, 44, 45, 46, 47,
        48, 49, 50, 51, 52, 53, 54, 55,
        56, 57, 58, 59, 60, 61, 62, 63,
        64, 65, 66, 67, 68, 69, 70, 71,
        72, 73, 74, 75, 76, 77, 78, 79,
        80, 81, 82, 83, 84, 85, 86, 87,
        88, 89, 90, 91, 92, 93, 94, 95,
        96, 97, 98, 99, 100, 101, 102, 103,
        104,
};
constexpr std::array<int32_t, kWeaponCount> kWeaponBasePowerPrice{
        160, 320, 1080, 1920, 3200, 4560, 6720, 10880,
        15840, 21600, 30720, 41440, 53760, 67680, 83200, 100320,
        119040, 139360, 161280, 184800, 229600, 278400, 331200, 388000,
        448800, 513600, 582400, 655200, 732000, 812800, 1056000, 1315200,
        1646400, 1945600, 2260800, 2592000, 2939200, 3302400, 3681600, 4076800,
        4488000, 5222400, 5988800, 6787200, 7617600, 8480000, 9374400, 10300800,
        11259200, 12249600, 35076000, 36784000, 38532000, 40320000, 42148000, 44016000,
        45924000, 47872000, 49860000, 51888000, 27552000, 30368000, 33264000, 36240000,
        39296000,
};
constexpr std::array<int32_t, kWeaponCount> kWeaponBaseAmmoPrice{
        48, 80, 442, 764, 1327, 1804, 2780, 5417,
        8756, 12696, 38707, 66025, 125457, 269188, 619563, 1464904,
        3495099, 8337903, 19734952, 46367134, 162631978, 382756688, 438048539, 499977243,
        569288061, 646807454, 733451590, 830235241, 938283112, 1058840214, 1500000000, 1500000000,
        1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000,
        1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000,
        1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000,
        1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000, 1500000000,
        1500000000,
};
// Unlock prices of weapons 11 to 21; 2 to 10 are free, 22 on are priced by the shared record.
constexpr std::array<int32_t, 11> kWeaponUnlockPrices11To21{
        146338, 365845, 914613, 2286532, 5716331, 14290827,
        35727067, 89317668, 223294170, 558235424, 1395588560,
};

}  // namespace pt
