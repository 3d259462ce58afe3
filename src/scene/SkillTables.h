#pragma once
// The three skill shops' tables, in shop order: what each skill costs, how far it levels,
// what every level says and does, and its save keys with their old spellings.
#include <span>

#include "shop/skills/SkillDef.h"

namespace pt::skills {

// Damage multiplier, coin multiplier, coins from obstacles, weapon cost, bind breaker,
// shadow partner.
std::span<const SkillDef> BonusSkills();
// Yellow shield, blue shield, yellow shield orb, blue shield orb, dark aura.
std::span<const SkillDef> WeaponSkills();
// Crust, troposphere, stratosphere, mesosphere, ultimate defence and its add-on.
std::span<const SkillDef> PlanetDefSkills();

}  // namespace pt::skills
