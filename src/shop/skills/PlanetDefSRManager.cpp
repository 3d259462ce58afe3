#include "shop/skills/PlanetDefSRManager.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

SkillShopModel::ShopNames PlanetDefSRManager::Names() const {
    return {.stageCopy = "getTempoCurrentLVLInt",
            .marker = {},
            .markerKey = {},
            .load = {},
            .saveBought = "SaveBoughtPlanetDefSkillsQSV",
            .saveEquip = "SaveEquipPlanetDefSkillsQSV",
            .saveLevels = {}};
}

std::string PlanetDefSRManager::BoughtFieldName(const SkillDef& def) const { return "bought" + std::string(def.stem) + "Bool"; }

void PlanetDefSRManager::Reflect(FieldVisitor& v) {
    SkillShopModel::Reflect(v);
    v.Object("ResetGEMNotEnoughGemCanvasPanelGO", ResetGEMNotEnoughGemCanvasPanelGO);
}

void PlanetDefSRManager::AddOps(Operations<SkillShopModel>& ops) {
    using RowHandler = void (SkillShopModel::*)(int);
    ops.Add("CloseNotEnoughGemPanel", static_cast<void (SkillShopModel::*)()>(&PlanetDefSRManager::CloseNotEnoughGemPanel));
    for (int row = 0; row < RowCount(); ++row) {
        const SkillDef& d = *Rows()[static_cast<std::size_t>(row)].def;
        const std::string stem(d.stem);
        ops.Add("Buying" + stem + "Skill", static_cast<RowHandler>(&PlanetDefSRManager::BuyingPressed), row);
        ops.Add("Buying" + stem + "SkillDepressed", static_cast<RowHandler>(&PlanetDefSRManager::BuyingDepressed), row);
        ops.Add("Changing" + stem + "SpriteCO", &SkillShopModel::ChangingSpriteCO, row);
        ops.Add("EQBlueButt" + stem, static_cast<RowHandler>(&PlanetDefSRManager::EQBlueButt), row);
        ops.Add("EQBlueButt" + stem + "Depressed", static_cast<RowHandler>(&PlanetDefSRManager::EQBlueButtDepressed), row);
        ops.Add(d.iconHandlerName.empty() ? "EQBlueButt" + stem + "WithIcon" : std::string(d.iconHandlerName),
                static_cast<RowHandler>(&PlanetDefSRManager::EQBlueButtWithIcon), row);
    }
}

void PlanetDefSRManager::ApplyLockRule() {
    for (int row = 0; row < RowCount(); ++row)
        if (Row(row).def->hasViews) ShowLocked(row, getTempoCurrentLVLInt < Row(row).def->unlockStage);
}

void PlanetDefSRManager::AfterLoad() {
    for (int row = 0; row < RowCount(); ++row) {
        const SkillRow& r = Row(row);
        SetLabel(row, r.equipped ? kEquipped : kEquip);
        Show(r.layerGO, r.equipped);
    }
}

void PlanetDefSRManager::BuyingPressed(int row) {
    if (Row(row).buyButtIMG != nullptr) Row(row).buyButtIMG->sprite = PressedGemGreyButtSprite;
    Purchase(row);
}

void PlanetDefSRManager::BuyingDepressed(int row) {
    if (Row(row).buyButtIMG != nullptr) Row(row).buyButtIMG->sprite = DepressedGemGreyButtSprite;
}

void PlanetDefSRManager::Purchase(int row) {
    SkillRow& r = Row(row);
    // A layer already bought is never charged again (nor marked unbought).
    if (r.bought) return;
    if (!CanAfford(r.def->buyPrice)) {
        if (getTempoCurrentLVLInt >= kNotEnoughGemPanelStage) Show(ResetGEMNotEnoughGemCanvasPanelGO, true);
        return;
    }
    CompletePurchase(row);
}

void PlanetDefSRManager::CloseNotEnoughGemPanel() { Show(ResetGEMNotEnoughGemCanvasPanelGO, false); }

void PlanetDefSRManager::EQBlueButt(int row) {
    if (Row(row).boughtButtIMG != nullptr) Row(row).boughtButtIMG->sprite = PressedBlankBlueButtSprite;
}

void PlanetDefSRManager::EQBlueButtDepressed(int row) {
    if (Row(row).boughtButtIMG != nullptr) Row(row).boughtButtIMG->sprite = DepressedBlankBlueButtSprite;
    Toggle(row);
}

void PlanetDefSRManager::EQBlueButtWithIcon(int row) {
    if (Row(row).bought) {
        Toggle(row);
    } else {
        Purchase(row);
    }
}

void PlanetDefSRManager::Toggle(int row) {
    if (row == kUltimateDefAddOn) {
        if (Row(row).equipped) {
            Unequip(kUltimateDefAddOn);
            Unequip(kUltimateDef);
        } else {
            // The add-on brings the ultimate defence with it, without its effect.
            if (!Row(kUltimateDef).equipped) Equip(kUltimateDef, false);
            Equip(kUltimateDefAddOn, true);
        }
        return;
    }
    if (!Row(row).equipped) {
        Equip(row, true);
        return;
    }
    Unequip(row);
    if (row == kUltimateDef) Unequip(kUltimateDefAddOn);
}

void PlanetDefSRManager::Equip(int row, bool withEffect) {
    SkillRow& r = Row(row);
    if (withEffect) {
        if (EQSkillIconMagnificationIMG != nullptr) EQSkillIconMagnificationIMG->sprite = r.canvasEQSprite;
        PlayEffectOver(EQSkillCanvasGO, row);
    }
    SetLabel(row, kEquipped);
    SetBorder(row, true);
    r.equipped = true;
    Show(r.layerGO, true);
}

void PlanetDefSRManager::Unequip(int row) {
    SkillRow& r = Row(row);
    SetLabel(row, kEquip);
    SetBorder(row, false);
    r.equipped = false;
    Show(r.layerGO, false);
}

}  // namespace pt
