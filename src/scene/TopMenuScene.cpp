/*
 * Puts the tab manager on the top menu's canvas object, hands it the panels and scroll lists it
 * switches between, and creates the four tab icons. A table of member pointers lets one loop fill
 * a different set of manager fields for each tab. The shops and the menu canvas must already be
 * built, because their pointers are copied here once.
 */
#include "scene/TopMenuScene.h"

#include <string>

#include "flow/LevelManager.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/PlanetDefSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/TopMenuManager.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {

namespace {
using TMM = TopMenuManager;

// The four tabs across the strip, in tab order: their art and handler, and the
// manager's fields they fill.
struct TabRow {
    const char* name;
    const char* sprite;  // unselected; "_selected" names the other face
    const char* operation;
    // Member pointers name a field without an object; the loop applies them to the one manager.
    Image* TMM::*icon;
    std::string TMM::*selected;
    std::string TMM::*deselected;
};
// Row order is the tab index, so it must agree with TMM::kWeapons. TMM::kTabs is the count, not
// this array, and must not exceed the rows here.
constexpr TabRow kTabs[] = {
    {"WeapIcon", "ui_tab_weapons", "PointerWeapIcon", &TMM::WeapIconIMG, &TMM::SelWeapSprite, &TMM::DeselWeapSprite},
    {"WeapSkillIcon", "ui_tab_weapon_skills", "PointerWeapSkillsIcon", &TMM::WeapSkillIconIMG, &TMM::SelWeapSkillSprite,
     &TMM::DeselWeapSkillSprite},
    {"PlanetDefIcon", "ui_tab_planet_def", "PointerPlanetDefIcon", &TMM::PlanetDefIconIMG, &TMM::SelPlanetDefSprite,
     &TMM::DeselPlanetDefSprite},
    {"BonusSkillIcon", "ui_tab_bonus_skills", "PointerBonusSkillsIcon", &TMM::BonusSkillIconIMG, &TMM::SelBonusSkillSprite,
     &TMM::DeselBonusSkillSprite},
};
// Measured centre to centre: icons 150 wide leave a gap of 80.
constexpr float kTabSpacing = 230.0f;
constexpr Vec2 kTabSize{150, 150};

// Yields null for a shop that is absent, so the menu can be wired without it.
ScrollView* ListOf(SkillShopModel* shop) { return shop != nullptr ? shop->jibunScrollRect : nullptr; }
}  // namespace

// Dereferences the level manager, its top menu canvas object and the weapon shop unchecked; all
// three must exist.
void BuildTopMenuTabs(World& world, SceneRefs& refs) {
    LevelManager& lm = *refs.levelManager;
    TMM& menu = lm.TopMenuCanvasGO->Add<TMM>();
    menu.theLM = &lm;
    menu.CanvasWeaponSR = lm.WeapSRCanvas;
    menu.CanvasWeaponSkillsSR = lm.WeapSkillSRCanvas;
    menu.CanvasPlanetDefSR = lm.PlanetDefSRCanvas;
    menu.CanvasBonusSkillsSR = lm.BonusSkillSRCanvas;
    menu.CanvasResetGem = lm.ResetGemCanvas;
    menu.SRWeaponSkills = ListOf(refs.weaponSkills);
    menu.SRPlanetDef = ListOf(refs.planetDef);
    menu.SRBonusSkills = ListOf(refs.bonusSkills);
    menu.SRWeapon = refs.weaponShop->jibunSR;

    // Found by name among the direct children, so renaming the strip breaks the tabs.
    GameObject* strip = nullptr;
    for (GameObject* c : lm.TopMenuCanvasGO->children())
        if (c->name == "Strip") strip = c;
    // Centres four tabs on the strip: -345, -115, 115 and 345.
    const float first = -kTabSpacing * 1.5f;
    for (int t = 0; t < TMM::kTabs; ++t) {
        const TabRow& row = kTabs[t];
        // Both names are stored before the icon is made, since its first picture is read from
        // them. The weapons tab starts selected.
        menu.*row.selected = std::string(row.sprite) + "_selected";
        menu.*row.deselected = row.sprite;
        Image& icon = ui::MakeImage(world, *strip, row.name, RectTransform::At({first + kTabSpacing * static_cast<float>(t), 0}, kTabSize),
                                    t == TMM::kWeapons ? menu.*row.selected : menu.*row.deselected);
        icon.raycastTarget = true;
        // A press is addressed by object and handler name, so the string must stay in step with
        // the manager.
        icon.gameObject().Add<Button>().onPressed.push_back({&menu, row.operation, std::nullopt});
        menu.*row.icon = &icon;
    }
    lm.topMenuManager = &menu;
    refs.topMenu = &menu;
}

}  // namespace pt
