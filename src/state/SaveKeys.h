#pragma once
// Every key of the save store and of the preferences store. The odd spellings
// (BoughCoinMultSkill, CurrentAmmoLevellWeap6, ...) are what players' files hold, so they
// stay exactly as they are.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SaveType.h"

namespace pt {

// Weapons are numbered 1 to kWeaponCount; weapon 1 is owned from the start.
constexpr int kWeaponCount = 65;

// --- Save store: stage, currencies, weapon shop ---
constexpr std::string_view kLMCurrentLVLINT = "LMCurrentLVLINT";
constexpr std::string_view kTotalCoinCount = "TotalCoinCount";  // Int128 as decimal text
constexpr std::string_view kTotalGemCount = "TotalGemCount";
constexpr std::string_view kEquippedWeaponNomborInt = "EquippedWeaponNomborInt";
constexpr std::string_view kSaveWeaponLockUnlockSkill = "SaveWeaponLockUnlockSkill";

// "CurrentPowerLevelWeap<N>", integer.
std::string PowerLevelKey(int weapon);
// "CurrentAmmoLevelWeap<N>", but "CurrentAmmoLevellWeap<N>" for weapons 6 and 14; integer.
std::string AmmoLevelKey(int weapon);
// "Weapon<N>Unlocked" for weapons 2 and up, boolean.
std::string WeaponUnlockedKey(int weapon);
// "MaxxedPowerLevelWeap<N>" and "MaxxedAmmoLevelWeap<N>", boolean, written only.
std::string MaxxedPowerKey(int weapon);
std::string MaxxedAmmoKey(int weapon);

// --- Save store: bonus skill shop ---
constexpr std::string_view kSaveBonusLockUnlockSkill = "SaveBonusLockUnlockSkill";
constexpr std::string_view kBoughtDMGMultSkill = "BoughtDMGMultSkill";
constexpr std::string_view kBoughCoinMultSkill = "BoughCoinMultSkill";
constexpr std::string_view kBoughCoinObstaclesSkill = "BoughCoinObstaclesSkill";
constexpr std::string_view kBoughWeaponCostSkill = "BoughWeaponCostSkill";
constexpr std::string_view kBoughBindBreakerSkill = "BoughBindBreakerSkill";
constexpr std::string_view kBoughtShadowPartnerSkill = "BoughtShadowPartnerSkill";
constexpr std::string_view kEquippedDMGMult = "EquippedDMGMult";
constexpr std::string_view kEquippedCoinMult = "EquippedCoinMult";
constexpr std::string_view kEquippedCoinObstacles = "EquippedCoinObstacles";
constexpr std::string_view kEquippedWeaponCost = "EquippedWeaponCost";
constexpr std::string_view kEquippedBindBreaker = "EquippedBindBreaker";
constexpr std::string_view kEquippedShadowPartner = "EquippedShadowPartner";
constexpr std::string_view kDMGMultLVLINT = "DMGMultLVLINT";
constexpr std::string_view kCoinMultLVLINT = "CoinMultLVLINT";
constexpr std::string_view kCoinObstaclesLVLINT = "CoinObstaclesLVLINT";
constexpr std::string_view kWeaponCostLVLINT = "WeaponCostLVLINT";
constexpr std::string_view kBindBreakerLVLINT = "BindBreakerLVLINT";
constexpr std::string_view kShadowPartnerLVLINT = "ShadowPartnerLVLINT";

// --- Save store: weapon skill shop ---
constexpr std::string_view kSaveWeaponSkillsLockUnlockSkill = "SaveWeaponSkillsLockUnlockSkill";
constexpr std::string_view kBoughtYellowShieldSkill = "BoughtYellowShieldSkill";
constexpr std::string_view kBoughBlueShieldSkill = "BoughBlueShieldSkill";
constexpr std::string_view kBoughYellowShieldOrbSkill = "BoughYellowShieldOrbSkill";
constexpr std::string_view kBoughBlueShieldOrbSkill = "BoughBlueShieldOrbSkill";
constexpr std::string_view kBoughDarkAuraSkill = "BoughDarkAuraSkill";
constexpr std::string_view kEquippedYellowShield = "EquippedYellowShield";
constexpr std::string_view kEquippedBlueShield = "EquippedBlueShield";
constexpr std::string_view kEquippedYellowShieldOrb = "EquippedYellowShieldOrb";
constexpr std::string_view kEquippedBlueShieldOrb = "EquippedBlueShieldOrb";
constexpr std::string_view kEquippedDarkAura = "EquippedDarkAura";
constexpr std::string_view kYellowShieldLVLINT = "YellowShieldLVLINT";
constexpr std::string_view kBlueShieldLVLINT = "BlueShieldLVLINT";
constexpr std::string_view kYellowShieldOrbLVLINT = "YellowShieldOrbLVLINT";
constexpr std::string_view kBlueShieldOrbLVLINT = "BlueShieldOrbLVLINT";
constexpr std::string_view kDarkAuraLVLINT = "DarkAuraLVLINT";

// --- Save store: planet defence shop ---
constexpr std::string_view kBoughtPlanetDefCrustSkill = "BoughtPlanetDefCrustSkill";
constexpr std::string_view kBoughtPlanetDefTroposphereSkill = "BoughtPlanetDefTroposphereSkill";
constexpr std::string_view kBoughtPlanetDefStratosphereSkill = "BoughtPlanetDefStratosphereSkill";
constexpr std::string_view kBoughtPlanetDefMesosphereSkill = "BoughtPlanetDefMesosphereSkill";
constexpr std::string_view kBoughtPlanetDefUltimateDefSkill = "BoughtPlanetDefUltimateDefSkill";
constexpr std::string_view kBoughtPlanetDefUltimateDefAddOnSkill = "BoughtPlanetDefUltimateDefAddOnSkill";
constexpr std::string_view kEquippedPlanetDefCrust = "EquippedPlanetDefCrust";
constexpr std::string_view kEquippedTroposphere = "EquippedTroposphere";
constexpr std::string_view kEquippedStratosphere = "EquippedStratosphere";
constexpr std::string_view kEquippedMesosphere = "EquippedMesosphere";
constexpr std::string_view kEquippedUltimateDef = "EquippedUltimateDef";
constexpr std::string_view kEquippedUltimateDefAddOn = "EquippedUltimateDefAddOn";

// Every save key the game uses, with its type.
std::vector<std::pair<std::string, SaveType>> AllSaveKeys();

// --- Preferences store (every value a 32-bit integer) ---
constexpr std::string_view kSoundOffSettingsYes = "SoundOffSettingsYes";  // 1 = sound effects off
constexpr std::string_view kMusicOffSettingsYes = "MusicOffSettingsYes";  // 1 = music off
constexpr std::string_view kVibrationOn = "VibrationOn";                  // 1 = vibration OFF, despite the name
constexpr std::string_view kGDPRPrivacyMode = "GDPRPrivacyMode";          // 1 = non-personalised ads
constexpr std::string_view kGFPRFinished = "GFPRFinished";                // 1 = ad consent step done
constexpr std::string_view kShownGDPRPrivacyMode = "ShownGDPRPrivacyMode";  // 1 = consent screens done
constexpr std::string_view kRateUsShown = "RateUsShown";                  // 1 = rate prompt offered
constexpr std::string_view kResetTimes = "ResetTimes";                    // resets performed

}  // namespace pt
