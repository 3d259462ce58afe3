/*
 * Builds the text of the numbered weapon keys and lists the save keys with the type each value
 * must have. SaveDamage walks that list to judge a loaded save, so the key functions and the list
 * have to agree with what is stored. Nothing is cached: each call to AllSaveKeys builds a new
 * vector.
 */
#include "state/SaveKeys.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace pt {
namespace {

// The two weapons whose ammunition key has always been spelt with a double "l".
constexpr std::array<int, 2> kDoubleLAmmoWeapons{6, 14};

// Appends a run of fixed keys that share one type, keeping their order.
void AddAll(std::vector<std::pair<std::string, SaveType>>& keys, std::initializer_list<std::string_view> names,
            SaveType type) {
    for (const std::string_view name : names) {
        keys.emplace_back(std::string(name), type);
    }
}

}  // namespace

// The number is not checked against kWeaponCount; 66 would give a well-formed key that AllSaveKeys
// does not list.
std::string PowerLevelKey(int weapon) { return "CurrentPowerLevelWeap" + std::to_string(weapon); }

std::string AmmoLevelKey(int weapon) {
    // Weapon 6 gives "CurrentAmmoLevellWeap6" and weapon 7 "CurrentAmmoLevelWeap7". With one
    // spelling for both, the levels already stored for weapons 6 and 14 would no longer be found.
    const bool doubleL = std::ranges::find(kDoubleLAmmoWeapons, weapon) != kDoubleLAmmoWeapons.end();
    return (doubleL ? "CurrentAmmoLevellWeap" : "CurrentAmmoLevelWeap") + std::to_string(weapon);
}

std::string WeaponUnlockedKey(int weapon) { return "Weapon" + std::to_string(weapon) + "Unlocked"; }

// SaveDamage skips this key and the next one by their prefixes, so a changed prefix has to be
// changed there as well.
std::string MaxxedPowerKey(int weapon) { return "MaxxedPowerLevelWeap" + std::to_string(weapon); }

std::string MaxxedAmmoKey(int weapon) { return "MaxxedAmmoLevelWeap" + std::to_string(weapon); }

// The order shows in messages, since SaveDamage names the first four unusable keys in list order.
// A key missing here is not checked at all, and one with the wrong type makes a good entry count
// as unusable.
std::vector<std::pair<std::string, SaveType>> AllSaveKeys() {
    std::vector<std::pair<std::string, SaveType>> keys;
    AddAll(keys, {kLMCurrentLVLINT}, SaveType::Int);
    AddAll(keys, {kTotalCoinCount}, SaveType::String);
    AddAll(keys, {kTotalGemCount, kEquippedWeaponNomborInt, kSaveWeaponLockUnlockSkill}, SaveType::Int);
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        keys.emplace_back(PowerLevelKey(weapon), SaveType::Int);
        keys.emplace_back(AmmoLevelKey(weapon), SaveType::Int);
        // Weapon 1 has no unlock entry, so it adds four keys where the others add five.
        if (weapon >= 2) {
            keys.emplace_back(WeaponUnlockedKey(weapon), SaveType::Bool);
        }
        keys.emplace_back(MaxxedPowerKey(weapon), SaveType::Bool);
        keys.emplace_back(MaxxedAmmoKey(weapon), SaveType::Bool);
    }
    AddAll(keys, {kSaveBonusLockUnlockSkill}, SaveType::Int);
    // Bool entries need only the right type to pass SaveDamage, whereas Int entries must also not
    // be negative.
    AddAll(keys,
           {kBoughtDMGMultSkill, kBoughCoinMultSkill, kBoughCoinObstaclesSkill, kBoughWeaponCostSkill,
            kBoughBindBreakerSkill, kBoughtShadowPartnerSkill, kEquippedDMGMult, kEquippedCoinMult,
            kEquippedCoinObstacles, kEquippedWeaponCost, kEquippedBindBreaker, kEquippedShadowPartner},
           SaveType::Bool);
    // The last name belongs to the weapon skill shop and sits here because it is an Int too.
    AddAll(keys,
           {kDMGMultLVLINT, kCoinMultLVLINT, kCoinObstaclesLVLINT, kWeaponCostLVLINT, kBindBreakerLVLINT,
            kShadowPartnerLVLINT, kSaveWeaponSkillsLockUnlockSkill},
           SaveType::Int);
    AddAll(keys,
           {kBoughtYellowShieldSkill, kBoughBlueShieldSkill, kBoughYellowShieldOrbSkill, kBoughBlueShieldOrbSkill,
            kBoughDarkAuraSkill, kEquippedYellowShield, kEquippedBlueShield, kEquippedYellowShieldOrb,
            kEquippedBlueShieldOrb, kEquippedDarkAura},
           SaveType::Bool);
    AddAll(keys,
           {kYellowShieldLVLINT, kBlueShieldLVLINT, kYellowShieldOrbLVLINT, kBlueShieldOrbLVLINT, kDarkAuraLVLINT},
           SaveType::Int);
    AddAll(keys,
           {kBoughtPlanetDefCrustSkill, kBoughtPlanetDefTroposphereSkill, kBoughtPlanetDefStratosphereSkill,
            kBoughtPlanetDefMesosphereSkill, kBoughtPlanetDefUltimateDefSkill, kBoughtPlanetDefUltimateDefAddOnSkill,
            kEquippedPlanetDefCrust, kEquippedTroposphere, kEquippedStratosphere, kEquippedMesosphere,
            kEquippedUltimateDef, kEquippedUltimateDefAddOn},
           SaveType::Bool);
    return keys;
}

}  // namespace pt
