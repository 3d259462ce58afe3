// SkillShopModel: the named operations, a few handler patterns crossed with the rows,
// named from each row's stem (BuyingDMGMultSkillPressed calls BuyingSkillPressed(0)).
#include "shop/skills/SkillShopModel.h"

namespace pt {

// Needs rows_ filled first, because the row entries take their names from each row's def. It also
// calls the pure virtual Names(), so it cannot run from the base constructor.
void SkillShopModel::BuildOps() {
    using M = SkillShopModel;
    ops_ = std::make_unique<Operations<M>>(std::initializer_list<Operations<M>::Entry>{});
    const ShopNames names = Names();
    if (!names.load.empty()) ops_->Add(std::string(names.load), &M::LoadShop);
    ops_->Add(std::string(names.saveBought), &M::SaveBoughtSkills);
    ops_->Add(std::string(names.saveEquip), &M::SaveEquipSkills);
    if (Levelled()) ops_->Add(std::string(names.saveLevels), &M::SaveSkillLVL);
    ops_->Add("SaveTotalGemQSV", &M::SaveTotalGemQSV);
    // One set of shared handlers serves every row, with the row index bound as the argument. For
    // the stem DMGMult on row 0, "UpgradeBlueButtDMGMult" calls UpgradeBlueButt(0). A shop without
    // levels gets none of these entries.
    if (Levelled()) {
        for (int row = 0; row < RowCount(); ++row) {
            const std::string stem(Row(row).def->stem);
            ops_->Add("Buying" + stem + "SkillPressed", &M::BuyingSkillPressed, row);
            ops_->Add("Buying" + stem + "SkillDepressed", &M::BuyingSkillDepressed, row);
            ops_->Add("Buying" + stem + "Skill", &M::BuyingSkill, row);
            ops_->Add("Changing" + stem + "SpriteCO", &M::ChangingSpriteCO, row);
            ops_->Add("EQBlueButt" + stem + "Icon", &M::EQBlueButtIcon, row);
            ops_->Add("UpgradeBlueButt" + stem, &M::UpgradeBlueButt, row);
            ops_->Add("UpgradeBlueButt" + stem + "Depressed", &M::UpgradeBlueButtDepressed, row);
            ops_->Add("CheckingNon" + stem + "Mastery", &M::CheckingNonMastery, row);
        }
    }
    // Comes last, so the shop's own entries join a table that already holds the common ones.
    AddOps(*ops_);
}

}  // namespace pt
