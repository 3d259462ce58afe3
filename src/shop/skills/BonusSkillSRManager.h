#pragma once
// The bonus skill shop: six skills bought and levelled with gems. The damage multiplier
// raises the weapon's power, the coin multiplier the coins of each pick-up, and coins from
// obstacles lets shield hits shake coins loose; the last three rows are always locked.
#include <array>

#include "shop/skills/SkillShopModel.h"

namespace pt {

class BonusSkillSRManager final : public SkillShopModel {
public:
    enum Skill : int { kDMGMult = 0, kCoinMult, kCoinObstacles, kWeaponCost, kBindBreaker, kShadowPartner };
    // The first three rows open with the stage; the marker counts how many are open.
    static constexpr int kStageLocked = 3;
    // The stages at which the damage multiplier, the coin multiplier and coins from obstacles open.
    static constexpr std::array<int32_t, kStageLocked> kOpeningStages{35, 45, 55};

    std::string_view TypeName() const override { return "BonusSkillSRManager"; }
    void Start() override { BackFromBattle(); }

    // The start-up load, also run early in the player's start.
    void BackFromBattle() { LoadShop(); }
    void SaveBoughtBonusSkillsQSV() { SaveBoughtSkills(); }
    void SaveEquipBonusSkillsQSV() { SaveEquipSkills(); }
    void SaveBonusSkillLVLQSV() { SaveSkillLVL(); }

    // How many of the first three rows a stage opens: 0 up to 34, then one more at 35,
    // 45 and 55.
    static int32_t RowsOpenedByStage(int32_t stage);
    // The chance that a shield hit shakes coins loose at a coins-from-obstacles level.
    static float CoinObstaclesChance(int32_t level);

    // What the battle reads.
    bool dmgMultEQBool() const { return Row(kDMGMult).equipped; }
    int32_t DMGMultLVLInt() const { return Row(kDMGMult).level; }
    bool coinMultEQBool() const { return Row(kCoinMult).equipped; }
    int32_t CoinMultLVLInt() const { return Row(kCoinMult).level; }
    bool coinObstaclesEQBool() const { return Row(kCoinObstacles).equipped; }
    int32_t CoinObstaclesLVLInt() const { return Row(kCoinObstacles).level; }

protected:
    ShopNames Names() const override;
    void ApplyLockRule() override;
};

}  // namespace pt
