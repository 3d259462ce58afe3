#pragma once
// The top menu's four tabs: weapons, weapon skills, planet defence and bonus skills.
// Exactly one is selected; its shop panel is drawn and the other three are not, and the
// reset panel is drawn beside the three skill tabs. Panels are switched by drawing their
// canvases, so their objects stay active and no shop reloads on a switch.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class LevelManager;
class Canvas;
class ScrollView;
class Image;

class TopMenuManager final : public Component {
public:
    enum Tab : int32_t { kWeapons = 0, kWeaponSkills = 1, kPlanetDef = 2, kBonusSkills = 3 };
    static constexpr int kTabs = 4;

    std::string_view TypeName() const override { return "TopMenuManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    // The post-battle collect step: the weapon tab is selected again.
    void OnEnabledAfterBattle();
    void PointerWeapIcon() { SelectTab(kWeapons); }
    void PointerWeapSkillsIcon() { SelectTab(kWeaponSkills); }
    void PointerPlanetDefIcon() { SelectTab(kPlanetDef); }
    void PointerBonusSkillsIcon() { SelectTab(kBonusSkills); }

    // --- scene references ---
    LevelManager* theLM = nullptr;
    Canvas* CanvasWeaponSR = nullptr;
    Canvas* CanvasWeaponSkillsSR = nullptr;
    Canvas* CanvasPlanetDefSR = nullptr;
    Canvas* CanvasBonusSkillsSR = nullptr;
    ScrollView* SRWeapon = nullptr;
    ScrollView* SRWeaponSkills = nullptr;
    ScrollView* SRPlanetDef = nullptr;
    ScrollView* SRBonusSkills = nullptr;
    Vec2 zeroVect2{0.0f, 0.0f};
    Canvas* CanvasResetGem = nullptr;
    Image* WeapIconIMG = nullptr;
    Image* WeapSkillIconIMG = nullptr;
    Image* PlanetDefIconIMG = nullptr;
    Image* BonusSkillIconIMG = nullptr;
    std::string SelWeapSprite;
    std::string DeselWeapSprite;
    std::string SelWeapSkillSprite;
    std::string DeselWeapSkillSprite;
    std::string SelPlanetDefSprite;
    std::string DeselPlanetDefSprite;
    std::string SelBonusSkillSprite;
    std::string DeselBonusSkillSprite;

    // --- state ---
    int32_t currentTopMenuIcon = kWeapons;

private:
    // One tab's pieces, so the four are switched by one piece of code.
    struct TabParts {
        Canvas* canvas;
        ScrollView* list;
        Image* icon;
        const std::string& selected;
        const std::string& deselected;
    };
    TabParts PartsOf(int32_t tab);
    void SelectTab(int32_t tab);
    void ShowIcons(int32_t selected);
};

}  // namespace pt
