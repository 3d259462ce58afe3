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
// number − 11), tuned with the autoplay bot (README: "Balance"). What a weapon buys is
// damage a battle: 2 x power x the throws left once the shields have eaten theirs (every
// held-finger throw lands as a critical). The enemy's health rises by 385 a stage and the
// coins a battle pays rise with the stage too, while an upgrade's price does not: a player
// who stays on one weapon pulls away from the enemy. So each weapon is made to carry the
// player through the stretch of stages until the next one opens, and no further:
// - Ammunition at level 0 covers the most throws the shields eat in that stretch (measured
//   with the bot: none to stage 14, about 25 to 35 behind the plates from 15, 200 behind
//   the four blue ring pieces of stages 33 and 34, about 250 from stage 50 on) with 45 to
//   spare. Weapon 1 keeps the 10 power and 40 throws the battle has always had; the early
//   weapons add 3 throws each.
// - Power at level 0 beats the first stage of the stretch by 5 percent, meets 90 percent
//   of that stage's health behind the heaviest shields of the stretch, and reaches 95
//   percent of what its last stage needs (the early weapons, to stage 19, only 70 percent
//   of what three stages in need), so the upgrades do the rest. Stronger weapon to weapon,
//   by 8 percent at least. The weapons that all open at stage 280 count on as if one
//   opened every ten stages.
// - Upgrade base prices: power costs 240 x (the stage the stretch starts at + 5) x the
//   weapon's power step, eased below stage 50 (to 60 percent at the start), which at the
//   coins a battle pays there makes a power level worth a battle or three; ammunition is
//   priced so that, with 35 throws landing, a level of it adds as much damage per coin as
//   a level of power (and costs at least 30 percent of power's price).
// - Unlock prices of 11 to 21: about four battles' coins at the stage the padlock opens
//   (a battle then pays some 35 hits and the final shower at a pick-up's worth), so the
//   player saves a little, never for long; they rise with that stage. Weapon 22 and on
//   are priced by the shared table (3488971401 coins for weapon 22), a thousand times
//   more: they stay a long way off, and their power is set so that weapon 22 at level 0
//   still beats weapon 21 with those coins spent on its upgrades; from 23 on power grows
//   by a tenth a weapon.
constexpr std::array<int32_t, kWeaponCount> kWeaponBasePower{
        10, 19, 27, 33, 75, 82, 118, 139,
        200, 240, 269, 295, 320, 346, 374, 404,
        437, 472, 510, 551, 596, 420470, 462518, 508770,
        559648, 615613, 677175, 744893, 819383, 901322, 991455, 1090601,
        1199662, 1319629, 1451592, 1596752, 1756428, 1932071, 2125279, 2337807,
        2571588, 2828747, 3111622, 3422785, 3765064, 4141571, 4555729, 5011302,
        5512433, 6063677, 6670045, 7337050, 8070756, 8877832, 9765616, 10742178,
        11816396, 12998036, 14297840, 15727625, 17300388, 19030427, 20933470, 23026818,
        25329500,
};
constexpr std::array<int32_t, kWeaponCount> kWeaponBaseAmmo{
        40, 43, 46, 49, 52, 70, 120, 245,
        255, 295, 297, 299, 301, 303, 305, 307,
        309, 311, 313, 315, 317, 319, 321, 323,
        325, 327, 329, 331, 333, 335, 337, 339,
        341, 343, 345, 347, 349, 351, 353, 355,
        357, 359, 361, 363, 365, 367, 369, 371,
        373, 375, 377, 379, 381, 383, 385, 387,
        389, 391, 393, 395, 397, 399, 401, 403,
        405,
};
constexpr std::array<int32_t, kWeaponCount> kWeaponBasePowerPrice{
        720, 2396, 5132, 9031, 14198, 20736, 31920, 56448,
        89424, 132000, 187200, 252000, 326400, 410400, 504000, 607200,
        720000, 842400, 974400, 1116000, 1386000, 1680000, 1998000, 2340000,
        2706000, 3096000, 3510000, 3948000, 4410000, 4896000, 6360000, 7920000,
        9912000, 11712000, 13608000, 15600000, 17688000, 19872000, 22152000, 24528000,
        27000000, 31416000, 36024000, 40824000, 45816000, 51000000, 56376000, 61944000,
        67704000, 73656000, 210900000, 221160000, 231660000, 242400000, 253380000, 264600000,
        276060000, 287760000, 299700000, 311880000, 165600000, 182520000, 199920000, 217800000,
        236160000,
};
constexpr std::array<int32_t, kWeaponCount> kWeaponBaseAmmoPrice{
        216, 718, 1539, 2709, 6085, 8096, 15373, 28022,
        56777, 90514, 239794, 303428, 373028, 450788, 538560, 637165,
        749142, 873874, 1014171, 1171268, 2022994, 2318400, 2648777, 3016594,
        3428537, 3887691, 4397142, 4964811, 5594399, 6289611, 9412800, 10552457,
        12226148, 13652845, 15232320, 16981714, 18910080, 21035931, 23378880, 25969645,
        36025714, 39956400, 44285142, 49044342, 54282000, 60048857, 66383485, 73356342,
        81010800, 89423485, 118390628, 130560891, 143924502, 158591931, 174678582, 192326400,
        211683908, 232906217, 256155017, 281645074, 361173600, 396854640, 435939840, 478753440,
        525603600,
};
// Unlock prices of weapons 11 to 21; 2 to 10 are free, 22 on are priced by the shared record.
constexpr std::array<int32_t, 11> kWeaponUnlockPrices11To21{
        59430, 69335, 79240, 89145, 97635, 107540,
        117445, 127350, 137255, 147160, 157065,
};

}  // namespace pt
