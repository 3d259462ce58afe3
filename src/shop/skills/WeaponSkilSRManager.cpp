#include "shop/skills/WeaponSkilSRManager.h"

#include "battle/enemy/EnemyArc1ShieldManager.h"
#include "battle/enemy/EnemyArc3ShieldManager.h"
#include "battle/enemy/EnemyRectShieldManager.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// Wear per hit without a shield skill.
constexpr float kPlainWear = 1.0f;
}  // namespace

SkillShopModel::ShopNames WeaponSkilSRManager::Names() const {
    return {.stageCopy = "getTempoCurrentLVLInt",
            .marker = "saveWeaponSkillsLockUnlockSkill",
            .markerKey = kSaveWeaponSkillsLockUnlockSkill,
            .load = "InitializeStats",
            .saveBought = "SaveBoughtWeaponSkillsQSV",
            .saveEquip = "SaveEquipWeaponSkillsQSV",
            .saveLevels = "SaveWeaponSkillLVLQSV"};
}

float WeaponSkilSRManager::ShieldAmount(const SkillRow& row) { return row.equipped ? Multiplier(*row.def, row.level) : kPlainWear; }

void WeaponSkilSRManager::ApplyLockRule() {
    // Once opened, the blue shield stays open whatever the stage falls back to.
    const bool blueOpen = lockMarker != 0 || getTempoCurrentLVLInt >= kBlueShieldStage;
    ShowLocked(kBlueShield, !blueOpen);
    if (blueOpen && lockMarker == 0) lockMarker = 1;
    for (int row = kYellowShieldOrb; row < RowCount(); ++row) ShowLocked(row, true);
}

void WeaponSkilSRManager::OnEquipChanged(int row) {
    if (row == kYellowShield) WriteYellowAmount();
    if (row == kBlueShield) WriteBlueAmount();
}

void WeaponSkilSRManager::AfterLoad() {
    WriteYellowAmount();
    WriteBlueAmount();
}

// An upgrade does not pass through here: the amount in force stays that of the level it
// was equipped at until it is equipped again or the shop loads again.
void WeaponSkilSRManager::WriteYellowAmount() {
    const float amount = ShieldAmount(Row(kYellowShield));
    EnemyRectShieldManager::increasingShieldHealthAmtYellow = amount;
    EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtYellow = amount;
}

void WeaponSkilSRManager::WriteBlueAmount() {
    const float amount = ShieldAmount(Row(kBlueShield));
    EnemyRectShieldManager::increasingShieldHealthAmtBlue = amount;
    EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtBlue = amount;
    EnemyArc3ShieldManager::increasingArc3SShieldHealthAmtBlue = amount;
}

}  // namespace pt
