#include "shop/skills/BonusSkillSRManager.h"

#include <algorithm>
#include <array>

#include "state/SaveKeys.h"

namespace pt {

namespace {
// The chance of coins from a shield hit by level; any level past the table is the mastered one's.
constexpr std::array<float, 6> kCoinObstaclesChances{0.0f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f};
constexpr float kMasteredCoinObstaclesChance = 0.5f;
}  // namespace

SkillShopModel::ShopNames BonusSkillSRManager::Names() const {
    return {.stageCopy = "GetTempoCurrentLVLInt",
            .marker = "saveBonusLockUnlockSkill",
            .markerKey = kSaveBonusLockUnlockSkill,
            .load = "BackFromBattle",
            .saveBought = "SaveBoughtBonusSkillsQSV",
            .saveEquip = "SaveEquipBonusSkillsQSV",
            .saveLevels = "SaveBonusSkillLVLQSV"};
}

int32_t BonusSkillSRManager::RowsOpenedByStage(int32_t stage) {
    return static_cast<int32_t>(std::count_if(kOpeningStages.begin(), kOpeningStages.end(), [stage](int32_t s) { return stage >= s; }));
}

float BonusSkillSRManager::CoinObstaclesChance(int32_t level) {
    if (level >= 0 && level < static_cast<int32_t>(kCoinObstaclesChances.size())) return kCoinObstaclesChances[static_cast<std::size_t>(level)];
    return kMasteredCoinObstaclesChance;
}

void BonusSkillSRManager::ApplyLockRule() {
    // A marker that is not a count of rows leaves the first three rows as they are.
    if (lockMarker >= 0 && lockMarker <= kStageLocked) {
        const int32_t open = std::max(lockMarker, RowsOpenedByStage(getTempoCurrentLVLInt));
        for (int row = 0; row < kStageLocked; ++row) ShowLocked(row, row >= open);
        lockMarker = open;
    }
    for (int row = kStageLocked; row < RowCount(); ++row) ShowLocked(row, true);
}

}  // namespace pt
