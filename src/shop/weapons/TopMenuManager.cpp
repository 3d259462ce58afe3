/*
 * Switches the shop between its four tabs. The Pointer methods pass a tab number to SelectTab,
 * which updates the icons, the canvases and the scroll speeds through PartsOf, the single place
 * that ties a tab number to its objects. OnEnabledAfterBattle returns the menu to the weapon tab
 * without touching a canvas. Both record the selected tab in currentTopMenuIcon.
 */
#include "shop/weapons/TopMenuManager.h"

#include "flow/LevelManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace pt {

const OperationTable* TopMenuManager::Ops() const {
    static const Operations<TopMenuManager> ops{
        {"OnEnabledAfterBattle", &TopMenuManager::OnEnabledAfterBattle},
        {"PointerWeapIcon", &TopMenuManager::PointerWeapIcon},
        {"PointerWeapSkillsIcon", &TopMenuManager::PointerWeapSkillsIcon},
        {"PointerPlanetDefIcon", &TopMenuManager::PointerPlanetDefIcon},
        {"PointerBonusSkillsIcon", &TopMenuManager::PointerBonusSkillsIcon},
    };
    return &ops;
}

void TopMenuManager::Reflect(FieldVisitor& v) {
    v.Field("currentTopMenuIcon", currentTopMenuIcon);
    v.Field("zeroVect2", zeroVect2);
    v.Ref("theLM", theLM);
    v.Ref("CanvasWeaponSR", CanvasWeaponSR);
    v.Ref("CanvasWeaponSkillsSR", CanvasWeaponSkillsSR);
    v.Ref("CanvasPlanetDefSR", CanvasPlanetDefSR);
    v.Ref("CanvasBonusSkillsSR", CanvasBonusSkillsSR);
    v.Ref("CanvasResetGem", CanvasResetGem);
    v.Ref("SRWeapon", SRWeapon);
    v.Ref("SRWeaponSkills", SRWeaponSkills);
    v.Ref("SRPlanetDef", SRPlanetDef);
    v.Ref("SRBonusSkills", SRBonusSkills);
    v.Ref("WeapIconIMG", WeapIconIMG);
    v.Ref("WeapSkillIconIMG", WeapSkillIconIMG);
    v.Ref("PlanetDefIconIMG", PlanetDefIconIMG);
    v.Ref("BonusSkillIconIMG", BonusSkillIconIMG);
}

// The result holds references to the sprite name members, so it is only good while this component
// lives. A number outside the four tabs falls to the weapon tab's parts.
TopMenuManager::TabParts TopMenuManager::PartsOf(int32_t tab) {
    switch (tab) {
        case kWeaponSkills: return {CanvasWeaponSkillsSR, SRWeaponSkills, WeapSkillIconIMG, SelWeapSkillSprite, DeselWeapSkillSprite};
        case kPlanetDef: return {CanvasPlanetDefSR, SRPlanetDef, PlanetDefIconIMG, SelPlanetDefSprite, DeselPlanetDefSprite};
        case kBonusSkills: return {CanvasBonusSkillsSR, SRBonusSkills, BonusSkillIconIMG, SelBonusSkillSprite, DeselBonusSkillSprite};
        default: return {CanvasWeaponSR, SRWeapon, WeapIconIMG, SelWeapSprite, DeselWeapSprite};
    }
}

void TopMenuManager::ShowIcons(int32_t selected) {
    for (int32_t tab = 0; tab < kTabs; ++tab) {
        const TabParts p = PartsOf(tab);
        if (p.icon != nullptr) p.icon->sprite = tab == selected ? p.selected : p.deselected;
    }
}

void TopMenuManager::OnEnabledAfterBattle() {
    // SelectTab ignores a press on the tab noted here, so it will not draw the weapon canvas
    // afterwards; the caller has to.
    currentTopMenuIcon = kWeapons;
    ShowIcons(kWeapons);
    // The flow draws the weapon panel itself in the same step.
    for (int32_t tab = kWeaponSkills; tab < kTabs; ++tab)
        if (ScrollView* list = PartsOf(tab).list) list->velocity = zeroVect2;
}

void TopMenuManager::SelectTab(int32_t tab) {
    // A press on the open tab gives no click feedback and leaves its list gliding.
    if (tab == currentTopMenuIcon) return;
    theLM->ClickFeedback();
    ShowIcons(tab);
    currentTopMenuIcon = tab;
    // Setting all four means the result does not depend on what was drawn before: for tab 2,
    // canvas 2 goes on and 0, 1 and 3 go off.
    for (int32_t other = 0; other < kTabs; ++other) {
        const TabParts p = PartsOf(other);
        if (p.canvas != nullptr) p.canvas->SetEnabled(other == tab);
        // The chosen list keeps its motion and place; the others stop where they are.
        if (other != tab && p.list != nullptr) p.list->velocity = zeroVect2;
    }
    if (CanvasResetGem != nullptr) CanvasResetGem->SetEnabled(tab != kWeapons);
}

}  // namespace pt
