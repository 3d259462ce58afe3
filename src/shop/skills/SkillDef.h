#pragma once
// What a skill shop sells, one entry per skill: its stem (every per-skill field and
// handler is named from it), its prices and level cap, what each level says and does,
// and the keys it is saved under. The shops' tables live with the scene.
#include <cstdint>
#include <span>
#include <string_view>

namespace pt {

struct SkillLevel {
    int32_t upgradePrice = 0;      // gems the upgrade from this level costs
    std::string_view description;  // what this level does
    float multiplier = 1.0f;       // the shield wear amount of this level (weapon skills)
};

struct SkillDef {
    std::string_view stem;      // "DMGMult": BuyingDMGMultSkillPressed, DMGMultLVLInt, …
    std::string_view flagStem;  // "dmgMult": dmgMultEQBool, boughtdmgMultBool, …
    int32_t buyPrice = 0;
    // Levels 0 .. cap − 1 can be upgraded; at the cap the skill is mastered. 0: no levels.
    int32_t levelCap = 0;
    std::span<const SkillLevel> levels{};  // one per level below the cap
    std::string_view masteredDescription{};
    float masteredMultiplier = 1.0f;
    std::string_view boughtKey;
    std::string_view equippedKey;
    std::string_view levelKey{};
    // The row has locked and unlocked views (the first skill of some shops has none).
    bool hasViews = true;
    // Names off the stem pattern; empty: the pattern's own.
    std::string_view unlockedViewName{};
    std::string_view lockedViewName{};
    std::string_view iconHandlerName{};
    // Planet defence: the stage from which the row is for sale, and its layer object.
    int32_t unlockStage = 0;
    std::string_view layerName{};
    // The skill's name on its row, and what a layer without levels does.
    std::string_view title{};
    std::string_view blurb{};
};

}  // namespace pt
