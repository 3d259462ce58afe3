#pragma once
// The weapons as the battle throws them: how many there are, the collider of each, and
// what the equipped weapon brings into a battle until the weapon shop hands it over.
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

// Stands in for the weapon shop's hand-over until the shop is built: weapon 1 at power
// and ammunition level 0.
struct StartingWeapon {
    int32_t weapon = 1;
    int32_t ammo = 40;
    int32_t power = 10;
};
constexpr StartingWeapon kStartingWeapon{};

}  // namespace pt
