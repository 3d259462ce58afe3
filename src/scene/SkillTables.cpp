/*
 * Holds the fixed data of the three skill shops and hands each shop a read-only view of its rows.
 * A levelled skill is built from two parts: an array with one row per level, and a definition that
 * points at that array, repeats its length as the cap and adds the text for the mastered state
 * beyond the last row. The planet defence skills have no level rows and are described by price,
 * unlock stage and layer instead. Nothing here changes at run time, so progress lives under the
 * save keys that each definition names.
 */
#include "scene/SkillTables.h"

#include <array>

#include "state/SaveKeys.h"

namespace pt::skills {

namespace {

// Row 0 is the first level and grants nothing yet; each later row adds 10 points, up to 90% in row
// 9. The 100% step is no eleventh row but the definition's masteredDescription. The array size is
// written out: a missing row still compiles and leaves a default one at the end, while an extra
// row fails to compile.
constexpr std::array<SkillLevel, 10> kDMGMult{{
    {100, "Deal additional 0% damage"},
    {200, "Deal additional 10% damage"},
    {300, "Deal additional 20% damage"},
    {450, "Deal additional 30% damage"},
    {600, "Deal additional 40% damage"},
    {800, "Deal additional 50% damage"},
    {1000, "Deal additional 60% damage"},
    {1200, "Deal additional 70% damage"},
    {1500, "Deal additional 80% damage"},
    {2000, "Deal additional 90% damage"},
}};
// Same steps as the damage multiplier, 0% to 90% with 100% on mastery, but dearer from the second
// row on: 250 against 200, and 2500 against 2000 in the last.
constexpr std::array<SkillLevel, 10> kCoinMult{{
    {100, "Earn additional 0% coins"},
    {250, "Earn additional 10% coins"},
    {350, "Earn additional 20% coins"},
    {500, "Earn additional 30% coins"},
    {700, "Earn additional 40% coins"},
    {900, "Earn additional 50% coins"},
    {1200, "Earn additional 60% coins"},
    {1500, "Earn additional 70% coins"},
    {2000, "Earn additional 80% coins"},
    {2500, "Earn additional 90% coins"},
}};
// The chance doesn't rise evenly: it jumps from 0% to 15%, climbs by 5 points to 35%, then reaches
// 50% on mastery. A formula over the level index would not reproduce these texts.
constexpr std::array<SkillLevel, 6> kCoinObstacles{{
    {150, "0% chance of earning coins from hitting obstacles"},
    {300, "15% chance of earning coins from hitting obstacles"},
    {500, "20% chance of earning coins from hitting obstacles"},
    {700, "25% chance of earning coins from hitting obstacles"},
    {1500, "30% chance of earning coins from hitting obstacles"},
    {2000, "35% chance of earning coins from hitting obstacles"},
}};
// Unlike the tables above, the first row already has an effect, 15%. Rows rise by 5 points to 35%,
// and mastery adds 10 more for 45%.
constexpr std::array<SkillLevel, 5> kWeaponCost{{
    {250, "Reduce costs of weapons by 15%"},
    {500, "Reduce costs of weapons by 20%"},
    {1000, "Reduce costs of weapons by 25%"},
    {1500, "Reduce costs of weapons by 30%"},
    {2000, "Reduce costs of weapons by 35%"},
}};
// Here a better level means a smaller number: 50 taps fall by 10 a row to 10, and mastery halves
// that to 5 rather than reaching 0.
constexpr std::array<SkillLevel, 5> kBindBreaker{{
    {1000, "Breaks binds after 50 taps"},
    {2000, "Breaks binds after 40 taps"},
    {3000, "Breaks binds after 30 taps"},
    {4000, "Breaks binds after 20 taps"},
    {5000, "Breaks binds after 10 taps"},
}};
// The first step is 15 points, from 5% to 20%; the later ones are 20 each, ending at 100% on
// mastery.
constexpr std::array<SkillLevel, 5> kShadowPartner{{
    {1000, "Summons a shadow to deal 5% additional damage"},
    {2000, "Summons a shadow to deal 20% additional damage"},
    {4000, "Summons a shadow to deal 40% additional damage"},
    {6000, "Summons a shadow to deal 60% additional damage"},
    {8000, "Summons a shadow to deal 80% additional damage"},
}};

// For each skill levelCap equals the row count of its levels array (10, 10, 6, 5, 5, 5), so adding
// or removing a level means changing the array size, the cap and often the mastered text together.
// Designated initialisers must follow SkillDef's declaration order, which is why new fields can't
// be put just anywhere in a row. The rows set no multiplier, so here the percentages exist as text
// only. Key constants are not spelled alike (kBought, kBough), so copy them rather than deriving
// them from the stem.
const std::array<SkillDef, 6> kBonusSkills{{
    {.stem = "DMGMult", .flagStem = "dmgMult", .buyPrice = 50, .levelCap = 10, .levels = kDMGMult,
     .masteredDescription = "Deal additional 100% damage", .boughtKey = kBoughtDMGMultSkill, .equippedKey = kEquippedDMGMult,
     .levelKey = kDMGMultLVLINT, .title = "DAMAGE MULTIPLIER"},
    {.stem = "CoinMult", .flagStem = "coinMult", .buyPrice = 50, .levelCap = 10, .levels = kCoinMult,
     .masteredDescription = "Earn additional 100% coins", .boughtKey = kBoughCoinMultSkill, .equippedKey = kEquippedCoinMult,
     .levelKey = kCoinMultLVLINT, .title = "COIN MULTIPLIER"},
    {.stem = "CoinObstacles", .flagStem = "coinObstacles", .buyPrice = 75, .levelCap = 6, .levels = kCoinObstacles,
     .masteredDescription = "50% chance of earning coins from hitting obstacles", .boughtKey = kBoughCoinObstaclesSkill,
     .equippedKey = kEquippedCoinObstacles, .levelKey = kCoinObstaclesLVLINT, .title = "COINS FROM OBSTACLES"},
    {.stem = "WeaponCost", .flagStem = "weaponCost", .buyPrice = 90, .levelCap = 5, .levels = kWeaponCost,
     .masteredDescription = "Reduce costs of weapons by 45%", .boughtKey = kBoughWeaponCostSkill, .equippedKey = kEquippedWeaponCost,
     .levelKey = kWeaponCostLVLINT, .title = "WEAPON COST"},
    {.stem = "BindBreaker", .flagStem = "bindBreaker", .buyPrice = 500, .levelCap = 5, .levels = kBindBreaker,
     .masteredDescription = "Breaks binds after 5 taps", .boughtKey = kBoughBindBreakerSkill, .equippedKey = kEquippedBindBreaker,
     .levelKey = kBindBreakerLVLINT, .title = "BIND BREAKER"},
    {.stem = "ShadowPartner", .flagStem = "shadowPartner", .buyPrice = 1000, .levelCap = 5, .levels = kShadowPartner,
     .masteredDescription = "Summons a shadow to deal 100% additional damage", .boughtKey = kBoughtShadowPartnerSkill,
     .equippedKey = kEquippedShadowPartner, .levelKey = kShadowPartnerLVLINT, .unlockedViewName = "unlockedSkillShadowPartnerGO", .title = "SHADOW PARTNER"},
}};

// The third value is the factor for the percentage in the text: 5% gives 1 + 5/100 = 1.05, and 40%
// gives 1.4. The two are typed separately, so a change to one needs the same change to the other.
constexpr std::array<SkillLevel, 6> kYellowShield{{
    {20, "Deal additional 0% damage to Yellow Shields", 1.0f},
    {40, "Deal additional 5% damage to Yellow Shields", 1.05f},
    {60, "Deal additional 10% damage to Yellow Shields", 1.1f},
    {80, "Deal additional 20% damage to Yellow Shields", 1.2f},
    {100, "Deal additional 30% damage to Yellow Shields", 1.3f},
    {120, "Deal additional 40% damage to Yellow Shields", 1.4f},
}};
// Carries the same percentages and factors as the yellow shield rows; the prices differ, running
// from 40 to 300 instead of 20 to 120.
constexpr std::array<SkillLevel, 6> kBlueShield{{
    {40, "Deal additional 0% damage to Blue Shields", 1.0f},
    {80, "Deal additional 5% damage to Blue Shields", 1.05f},
    {120, "Deal additional 10% damage to Blue Shields", 1.1f},
    {150, "Deal additional 20% damage to Blue Shields", 1.2f},
    {220, "Deal additional 30% damage to Blue Shields", 1.3f},
    {300, "Deal additional 40% damage to Blue Shields", 1.4f},
}};
// No factor is given in these rows, so that member keeps SkillLevel's default and the percentage
// appears only in the text. The first level already grants 10%.
constexpr std::array<SkillLevel, 5> kYellowShieldOrb{{
    {10, "Deal additional 10% damage to Yellow Shield Orbs"},
    {20, "Deal additional 20% damage to Yellow Shield Orbs"},
    {30, "Deal additional 30% damage to Yellow Shield Orbs"},
    {40, "Deal additional 40% damage to Yellow Shield Orbs"},
    {50, "Deal additional 50% damage to Yellow Shield Orbs"},
}};
// Matches the yellow orb rows in its percentages, 10% to 50%, at prices from 15 to 60.
constexpr std::array<SkillLevel, 5> kBlueShieldOrb{{
    {15, "Deal additional 10% damage to Blue Shield Orbs"},
    {25, "Deal additional 20% damage to Blue Shield Orbs"},
    {35, "Deal additional 30% damage to Blue Shield Orbs"},
    {45, "Deal additional 40% damage to Blue Shield Orbs"},
    {60, "Deal additional 50% damage to Blue Shield Orbs"},
}};
// Rises by 15 points a row to 75%, then by 25 on mastery to 100%. As with the orbs, the rows leave
// the factor at its default.
constexpr std::array<SkillLevel, 5> kDarkAura{{
    {30, "Deal additional 15% damage to Dark Auras"},
    {45, "Deal additional 30% damage to Dark Auras"},
    {65, "Deal additional 45% damage to Dark Auras"},
    {85, "Deal additional 60% damage to Dark Auras"},
    {100, "Deal additional 75% damage to Dark Auras"},
}};

// The two shields set masteredMultiplier because their rows carry factors: 1.5 continues 1.0 to
// 1.4 and agrees with the 50% in the mastered text. The orbs and the dark aura leave it at the
// default, like their rows. Caps again equal the row counts, 6 for the shields and 5 for the rest.
// Yellow shield is the one entry here that turns hasViews off.
const std::array<SkillDef, 5> kWeaponSkills{{
    {.stem = "YellowShield", .flagStem = "yellowShield", .buyPrice = 25, .levelCap = 6, .levels = kYellowShield,
     .masteredDescription = "Deal additional 50% damage to Yellow Shields", .masteredMultiplier = 1.5f,
     .boughtKey = kBoughtYellowShieldSkill, .equippedKey = kEquippedYellowShield, .levelKey = kYellowShieldLVLINT, .hasViews = false, .title = "YELLOW SHIELD"},
    {.stem = "BlueShield", .flagStem = "blueShield", .buyPrice = 50, .levelCap = 6, .levels = kBlueShield,
     .masteredDescription = "Deal additional 50% damage to Blue Shields", .masteredMultiplier = 1.5f,
     .boughtKey = kBoughBlueShieldSkill, .equippedKey = kEquippedBlueShield, .levelKey = kBlueShieldLVLINT, .title = "BLUE SHIELD"},
    {.stem = "YellowShieldOrb", .flagStem = "yellowShieldOrb", .buyPrice = 30, .levelCap = 5, .levels = kYellowShieldOrb,
     .masteredDescription = "Deal additional 60% damage to Yellow Shield Orbs", .boughtKey = kBoughYellowShieldOrbSkill,
     .equippedKey = kEquippedYellowShieldOrb, .levelKey = kYellowShieldOrbLVLINT, .title = "YELLOW SHIELD ORB"},
    {.stem = "BlueShieldOrb", .flagStem = "blueShieldOrb", .buyPrice = 35, .levelCap = 5, .levels = kBlueShieldOrb,
     .masteredDescription = "Deal additional 60% damage to Blue Shield Orbs", .boughtKey = kBoughBlueShieldOrbSkill,
     .equippedKey = kEquippedBlueShieldOrb, .levelKey = kBlueShieldOrbLVLINT, .title = "BLUE SHIELD ORB"},
    {.stem = "DarkAura", .flagStem = "darkAura", .buyPrice = 60, .levelCap = 5, .levels = kDarkAura,
     .masteredDescription = "Deal additional 100% damage to Dark Auras", .boughtKey = kBoughDarkAuraSkill,
     .equippedKey = kEquippedDarkAura, .levelKey = kDarkAuraLVLINT, .title = "DARK AURA"},
}};

// These skills set no levels, cap, mastered text or level key; the bought and equipped keys are
// the save keys they name. Crust gives no unlockStage, and the others open ten stages apart, from
// 35 to 75. The add-on names no layerName, since it charges the dome of the entry before it
// instead of adding a layer. View and handler names are written out only where an entry departs
// from SkillDef's defaults.
const std::array<SkillDef, 6> kPlanetDefSkills{{
    {.stem = "PlanetDefCrust", .flagStem = "planetDefCrust", .buyPrice = 20, .boughtKey = kBoughtPlanetDefCrustSkill,
     .equippedKey = kEquippedPlanetDefCrust, .hasViews = false, .layerName = "PlanetDefCrustSpriteGO", .title = "CRUST", .blurb = "A shell of rock around the planet"},
    {.stem = "Troposphere", .flagStem = "troposphere", .buyPrice = 40, .boughtKey = kBoughtPlanetDefTroposphereSkill,
     .equippedKey = kEquippedTroposphere, .unlockStage = 35, .layerName = "TroposphereSpriteGO", .title = "TROPOSPHERE", .blurb = "Clouds close to the ground"},
    {.stem = "Stratosphere", .flagStem = "stratosphere", .buyPrice = 60, .boughtKey = kBoughtPlanetDefStratosphereSkill,
     .equippedKey = kEquippedStratosphere, .lockedViewName = "LockedSkillStratopsphereGO", .unlockStage = 45,
     .layerName = "StratosphereSpriteGO", .title = "STRATOSPHERE", .blurb = "A calm blue band of high air"},
    {.stem = "Mesosphere", .flagStem = "mesosphere", .buyPrice = 80, .boughtKey = kBoughtPlanetDefMesosphereSkill,
     .equippedKey = kEquippedMesosphere, .unlockStage = 55, .layerName = "MesosphereSpriteGO", .title = "MESOSPHERE", .blurb = "A violet glow where meteors burn"},
    {.stem = "UltimateDef", .flagStem = "ultimateDef", .buyPrice = 100, .boughtKey = kBoughtPlanetDefUltimateDefSkill,
     .equippedKey = kEquippedUltimateDef, .iconHandlerName = "EQBlueButtMUltimateDefWithIcon", .unlockStage = 65,
     .layerName = "UltimateDefSpriteGO", .title = "ULTIMATE DEFENCE", .blurb = "A golden dome around everything"},
    {.stem = "UltimateDefAddOn", .flagStem = "ultimateDefAddOn", .buyPrice = 200, .boughtKey = kBoughtPlanetDefUltimateDefAddOnSkill,
     .equippedKey = kEquippedUltimateDefAddOn, .iconHandlerName = "EQBlueButtMUltimateDefAddOnWithIcon", .unlockStage = 75, .title = "ULTIMATE DEFENCE ADD-ON", .blurb = "Charges the golden dome"},
}};

}  // namespace

// The span points into the static array and copies nothing, so it stays valid for the whole run
// and callers must not try to free it. The arrays are const, not constexpr, so call this once the
// program is running, not from another file's static initialiser.
std::span<const SkillDef> BonusSkills() { return kBonusSkills; }
// Five entries, where the other two shops have six; take the count from the span instead of
// assuming one size for all shops.
std::span<const SkillDef> WeaponSkills() { return kWeaponSkills; }
// Entries here have no level rows, so code that walks all three shops must cope with an empty
// levels member.
std::span<const SkillDef> PlanetDefSkills() { return kPlanetDefSkills; }

}  // namespace pt::skills
