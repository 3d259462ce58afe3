#pragma once
// The weapon skill shop: five skills bought and levelled with gems. The yellow and blue
// shield skills make each hit wear yellow or blue shields faster: the shop writes the
// wear amounts straight into the shield classes whenever they change. The yellow shield
// is owned from the first start; the blue one opens at stage 35; the other three rows are
// always locked.
#include "shop/skills/SkillShopModel.h"

namespace pt {

class WeaponSkilSRManager final : public SkillShopModel {
public:
    enum Skill : int { kYellowShield = 0, kBlueShield, kYellowShieldOrb, kBlueShieldOrb, kDarkAura };
    static constexpr int32_t kBlueShieldStage = 35;

    std::string_view TypeName() const override { return "WeaponSkilSRManager"; }
    void Start() override { InitializeStats(); }

    // The start-up load, also run as the last step of the player's start.
    void InitializeStats() { LoadShop(); }
    void SaveBoughtWeaponSkillsQSV() { SaveBoughtSkills(); }
    void SaveEquipWeaponSkillsQSV() { SaveEquipSkills(); }
    void SaveWeaponSkillLVLQSV() { SaveSkillLVL(); }

    // The wear amount a shield skill gives: its level's multiplier while equipped, else 1.
    static float ShieldAmount(const SkillRow& row);

protected:
    ShopNames Names() const override;
    void ApplyLockRule() override;
    bool OwnedFromStart(int row) const override { return row == kYellowShield; }
    void OnEquipChanged(int row) override;
    void AfterLoad() override;

private:
    void WriteYellowAmount();
    void WriteBlueAmount();
};

}  // namespace pt
