#pragma once
// The planet defence shop: six layers bought once with gems and then equipped or not,
// as many at once as the player likes; an equipped layer is shown around the planet in
// battle. The ultimate defence's add-on is never equipped without the ultimate defence.
// Rows open with the current stage alone, and from stage 25 a purchase short of gems
// opens the not-enough-gems panel.
#include "shop/skills/SkillShopModel.h"

namespace pt {

class PlanetDefSRManager final : public SkillShopModel {
public:
    enum Skill : int { kPlanetDefCrust = 0, kTroposphere, kStratosphere, kMesosphere, kUltimateDef, kUltimateDefAddOn };
    // From this stage a purchase short of gems opens the not-enough-gems panel.
    static constexpr int32_t kNotEnoughGemPanelStage = 25;

    std::string_view TypeName() const override { return "PlanetDefSRManager"; }
    void Reflect(FieldVisitor& v) override;
    void Start() override { LoadShop(); }

    void SaveBoughtPlanetDefSkillsQSV() { SaveBoughtSkills(); }
    void SaveEquipPlanetDefSkillsQSV() { SaveEquipSkills(); }

    // The handlers of a row (BuyingTroposphereSkill, EQBlueButtTroposphereDepressed, …).
    void BuyingPressed(int row);
    void BuyingDepressed(int row);
    void Purchase(int row);
    void EQBlueButt(int row);
    void EQBlueButtDepressed(int row);
    void EQBlueButtWithIcon(int row);
    // The not-enough-gems panel's button.
    void CloseNotEnoughGemPanel();

    // --- scene references ---
    GameObject* ResetGEMNotEnoughGemCanvasPanelGO = nullptr;
    std::string PressedGemGreyButtSprite;
    std::string DepressedGemGreyButtSprite;

protected:
    ShopNames Names() const override;
    void ApplyLockRule() override;
    void AfterLoad() override;
    void AddOps(Operations<SkillShopModel>& ops) override;
    std::string BoughtFieldName(const SkillDef& def) const override;

private:
    // The equip toggle of one row; the two ultimate rows unequip each other.
    void Toggle(int row);
    void Equip(int row, bool withEffect);
    void Unequip(int row);
};

}  // namespace pt
