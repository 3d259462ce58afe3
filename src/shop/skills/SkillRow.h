#pragma once
// One skill's row in a skill shop: its state and the scene pieces that show it, kept
// together so one piece of code serves every skill.
#include <cstdint>
#include <string>

namespace pt {

struct SkillDef;
class GameObject;
class Image;
class Text;

struct SkillRow {
    const SkillDef* def = nullptr;

    // --- state ---
    bool equipped = false;
    bool bought = false;  // never cleared once set
    int32_t level = 0;    // never lowered; at or past the cap the skill is mastered
    int32_t upgradeGem = 0;  // the price of the last attempted upgrade
    bool upgradeSuccess = false;  // the level changed since the levels were last saved

    // --- scene references ---
    std::string canvasEQSprite;  // the magnified icon the equip effect shows
    std::string unlockedSprite;  // the icon of a bought skill
    Text* descriptionText = nullptr;
    Image* iconIMG = nullptr;  // the effects are put over its object
    GameObject* lockedGO = nullptr;
    GameObject* unlockedGO = nullptr;
    Image* selectionBorderIMG = nullptr;
    GameObject* buyButtGO = nullptr;
    Image* buyButtIMG = nullptr;
    GameObject* boughtButtGO = nullptr;  // the upgrade (or equip) button of a bought skill
    Image* boughtButtIMG = nullptr;
    Text* priceText = nullptr;  // its label
    GameObject* layerGO = nullptr;  // planet defence: the layer shown around the planet
};

}  // namespace pt
