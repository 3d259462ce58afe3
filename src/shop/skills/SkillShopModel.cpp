#include "shop/skills/SkillShopModel.h"

#include <algorithm>

#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/SaveStore.h"
#include "platform/SaveType.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"
#include "state/SaveKeys.h"

namespace pt {

int32_t SkillShopModel::UpgradePrice(const SkillDef& def, int32_t level) {
    if (Mastered(def, level) || def.levels.empty()) return 0;
    return def.levels[static_cast<std::size_t>(std::max(level, 0))].upgradePrice;
}

std::string_view SkillShopModel::Description(const SkillDef& def, int32_t level) {
    if (Mastered(def, level) || def.levels.empty()) return def.masteredDescription;
    return def.levels[static_cast<std::size_t>(std::max(level, 0))].description;
}

float SkillShopModel::Multiplier(const SkillDef& def, int32_t level) {
    if (Mastered(def, level) || def.levels.empty()) return def.masteredMultiplier;
    return def.levels[static_cast<std::size_t>(std::max(level, 0))].multiplier;
}

void SkillShopModel::SetTable(std::span<const SkillDef> table) {
    rows_.assign(table.size(), SkillRow{});
    for (std::size_t i = 0; i < table.size(); ++i) rows_[i].def = &table[i];
    BuildOps();
}

std::string SkillShopModel::BoughtFieldName(const SkillDef& def) const { return "bought" + std::string(def.flagStem) + "Bool"; }

void SkillShopModel::Reflect(FieldVisitor& v) {
    const ShopNames names = Names();
    v.Field(names.stageCopy, getTempoCurrentLVLInt);
    if (!names.marker.empty()) v.Field(names.marker, lockMarker);
    v.Field("ZeroVector2", ZeroVector2);
    v.Field("changingSpriteWFS", changingSpriteWFS);
    v.Ref("theLM", theLM);
    v.Ref("jibunScrollRect", jibunScrollRect);
    v.Object("UnlockSkillCanvasGO", UnlockSkillCanvasGO);
    v.Object("EQSkillCanvasGO", EQSkillCanvasGO);
    v.Ref("EQSkillIconMagnificationIMG", EQSkillIconMagnificationIMG);
    v.Object("UpgradeSkillCanvasGO", UpgradeSkillCanvasGO);
    v.Object("MasteredSkillCanvasGO", MasteredSkillCanvasGO);
    // An effect's rectangle is its own object's.
    v.Object("UnlockSkillRectXform", UnlockSkillCanvasGO);
    v.Object("EQSkillRectXform", EQSkillCanvasGO);
    v.Object("UpgradeSkillRectXform", UpgradeSkillCanvasGO);
    v.Object("MasteredSkillRectXform", MasteredSkillCanvasGO);
    for (SkillRow& r : rows_) {
        const SkillDef& d = *r.def;
        const std::string stem(d.stem);
        const std::string flag(d.flagStem);
        v.Field(flag + "EQBool", r.equipped);
        v.Field(BoughtFieldName(d), r.bought);
        if (Levelled()) {
            v.Field(stem + "LVLInt", r.level);
            v.Field(stem + "UpgradeGemInt", r.upgradeGem);
            v.Field("upgradeSuccess" + flag + "Bool", r.upgradeSuccess);
            v.Ref(stem + "DescriptionText", r.descriptionText);
        }
        v.Field("CanvasEQSkill" + stem + "Sprite", r.canvasEQSprite);
        v.Field("UnlockedSkill" + stem + "Sprite", r.unlockedSprite);
        v.Ref(stem + "IconIMG", r.iconIMG);
        v.Object("Icon" + stem + "RectXform", r.iconIMG != nullptr ? &r.iconIMG->gameObject() : nullptr);
        if (d.hasViews) {
            v.Object(d.lockedViewName.empty() ? "LockedSkill" + stem + "GO" : std::string(d.lockedViewName), r.lockedGO);
            v.Object(d.unlockedViewName.empty() ? "UnlockedSkill" + stem + "GO" : std::string(d.unlockedViewName), r.unlockedGO);
        }
        v.Ref(stem + "SelectionBorderIMG", r.selectionBorderIMG);
        v.Object("Buy" + stem + "ButtGO", r.buyButtGO);
        v.Ref("Buy" + stem + "ButtIMG", r.buyButtIMG);
        v.Object("Bought" + stem + "ButtGO", r.boughtButtGO);
        v.Ref("Bought" + stem + "ButtIMG", r.boughtButtIMG);
        v.Ref(stem + "Text", r.priceText);
        if (!d.layerName.empty()) v.Object(d.layerName, r.layerGO);
    }
}

// ---- purchase ----------------------------------------------------------------------

bool SkillShopModel::CanAfford(int32_t price) const { return levelManagerMastahSO->TotalGemCountSO >= price; }

void SkillShopModel::BuyingSkillPressed(int row) {
    theLM->ClickFeedback();
    if (Row(row).buyButtIMG != nullptr) Row(row).buyButtIMG->sprite = PressedGreyButtSprite;
    BuyingSkill(row);
}

void SkillShopModel::BuyingSkillDepressed(int row) {
    if (Row(row).buyButtIMG != nullptr) Row(row).buyButtIMG->sprite = DepressedGreyButtSprite;
}

void SkillShopModel::BuyingSkill(int row) {
    SkillRow& r = Row(row);
    // The Buy button stays up for the picture change's 0.6 s: a second press then finds
    // the skill bought and charges nothing.
    if (r.bought || !CanAfford(r.def->buyPrice)) return;
    CompletePurchase(row);
}

void SkillShopModel::CompletePurchase(int row) {
    SkillRow& r = Row(row);
    if (jibunScrollRect != nullptr) {
        jibunScrollRect->vertical = false;
        jibunScrollRect->velocity = ZeroVector2;
    }
    PlayEffectOver(UnlockSkillCanvasGO, row);
    ChangingSpriteCO(row);
    levelManagerMastahSO->TotalGemCountSO -= r.def->buyPrice;
    theLM->UpdateGemText();
    r.bought = true;
}

void SkillShopModel::ChangingSpriteCO(int row) { StartSequence(ChangingSprite(row)); }

Sequence SkillShopModel::ChangingSprite(int row) {
    co_await Wait(changingSpriteWFS);
    if (jibunScrollRect != nullptr) jibunScrollRect->vertical = true;
    SkillRow& r = Row(row);
    if (r.iconIMG != nullptr) r.iconIMG->sprite = r.unlockedSprite;
    Show(r.buyButtGO, false);
    Show(r.boughtButtGO, true);
}

void SkillShopModel::OnDisable() {
    if (jibunScrollRect != nullptr) jibunScrollRect->vertical = true;
    for (SkillRow& r : rows_) {
        if (!r.bought || r.buyButtGO == nullptr || !r.buyButtGO->activeSelf()) continue;
        if (r.iconIMG != nullptr) r.iconIMG->sprite = r.unlockedSprite;
        Show(r.buyButtGO, false);
        Show(r.boughtButtGO, true);
    }
}

void SkillShopModel::PlayEffectOver(GameObject* effect, int row) {
    const SkillRow& r = Row(row);
    if (effect == nullptr || r.iconIMG == nullptr) return;
    effect->SetActive(false);
    effect->SetParent(&r.iconIMG->gameObject());
    if (effect->rect() != nullptr) effect->rect()->anchoredPosition = ZeroVector2;
    effect->SetActive(true);
}

// ---- equip -------------------------------------------------------------------------

void SkillShopModel::EQBlueButtIcon(int row) {
    Pulse();
    SkillRow& r = Row(row);
    if (!r.bought) {
        BuyingSkill(row);
        return;
    }
    const bool mastered = Mastered(*r.def, r.level);
    if (r.equipped) {
        PlaySound(theLM->unEquipSound);
        if (mastered) SetLabel(row, kEquip);
        SetBorder(row, false);
        r.equipped = false;
        OnEquipChanged(row);
        return;
    }
    PlaySound(theLM->equipSound);
    if (EQSkillIconMagnificationIMG != nullptr) EQSkillIconMagnificationIMG->sprite = r.canvasEQSprite;
    PlayEffectOver(EQSkillCanvasGO, row);
    if (!mastered) {
        CheckingNonMastery(row);
    } else {
        SetLabel(row, kEquipped);
    }
    SetBorder(row, true);
    r.equipped = true;
    OnEquipChanged(row);
}

void SkillShopModel::CheckingNonMastery(int row) {
    for (int other = 0; other < RowCount(); ++other) {
        SkillRow& o = Row(other);
        if (other == row || !o.equipped || Mastered(*o.def, o.level)) continue;
        SetBorder(other, false);
        o.equipped = false;
        OnEquipChanged(other);
    }
}

// ---- upgrade -----------------------------------------------------------------------

void SkillShopModel::UpgradeBlueButt(int row) {
    theLM->ClickFeedback();
    SkillRow& r = Row(row);
    if (r.boughtButtIMG != nullptr)
        r.boughtButtIMG->sprite = Mastered(*r.def, r.level) ? PressedBlankBlueButtSprite : PressedGemBlueButtSprite;
}

void SkillShopModel::UpgradeBlueButtDepressed(int row) {
    SkillRow& r = Row(row);
    if (Mastered(*r.def, r.level)) {
        EQBlueButtIcon(row);
        if (r.boughtButtIMG != nullptr) r.boughtButtIMG->sprite = DepressedBlankBlueButtSprite;
        return;
    }
    if (r.boughtButtIMG != nullptr) r.boughtButtIMG->sprite = DepressedGemBlueButtSprite;
    const int32_t price = UpgradePrice(*r.def, r.level);
    r.upgradeGem = price;
    if (!CanAfford(price)) return;
    PlaySound(theLM->upgradingWeapSound);
    r.upgradeSuccess = true;
    ++r.level;
    PlayEffectOver(Mastered(*r.def, r.level) ? MasteredSkillCanvasGO : UpgradeSkillCanvasGO, row);
    ShowRowLevel(row);
    levelManagerMastahSO->TotalGemCountSO -= price;
    theLM->UpdateGemText();
}

void SkillShopModel::ShowRowLevel(int row) {
    SkillRow& r = Row(row);
    const bool mastered = Mastered(*r.def, r.level);
    if (r.priceText != nullptr) r.priceText->fontSize = mastered ? kMasteredFontSize : kPriceFontSize;
    if (r.boughtButtIMG != nullptr) r.boughtButtIMG->sprite = mastered ? DepressedBlankBlueButtSprite : DepressedGemBlueButtSprite;
    if (mastered) {
        SetLabel(row, r.equipped ? kEquipped : kEquip);
    } else {
        SetLabel(row, std::to_string(UpgradePrice(*r.def, r.level)));
    }
    if (r.descriptionText != nullptr) r.descriptionText->text = std::string(Description(*r.def, r.level));
}

void SkillShopModel::SetBorder(int row, bool on) {
    if (Row(row).selectionBorderIMG != nullptr) Row(row).selectionBorderIMG->SetEnabled(on);
}

void SkillShopModel::SetLabel(int row, std::string_view text) {
    if (Row(row).priceText != nullptr) Row(row).priceText->text = std::string(text);
}

void SkillShopModel::ShowLocked(int row, bool locked) {
    Show(Row(row).lockedGO, locked);
    Show(Row(row).unlockedGO, !locked);
}

void SkillShopModel::PlaySound(AudioSource* sound) const { theLM->PlaySound(sound); }
void SkillShopModel::Pulse() const { theLM->ButtonPulse(); }

// ---- load and save -----------------------------------------------------------------

void SkillShopModel::LoadShop() {
    SaveStore& file = *LevelManager::qsvFile;
    getTempoCurrentLVLInt = levelManagerMastahSO->currentLvlIntSO;
    const ShopNames names = Names();
    if (!names.markerKey.empty()) {
        if (!file.KeyExists(names.markerKey, SaveType::Int)) file.SaveInt(names.markerKey, 0);
        lockMarker = file.LoadInt(names.markerKey);
    }
    ApplyLockRule();

    for (int i = 0; i < RowCount(); ++i) {
        SkillRow& r = Row(i);
        if (!file.KeyExists(r.def->boughtKey, SaveType::Bool)) file.SaveBool(r.def->boughtKey, false);
        r.bought = file.LoadBool(r.def->boughtKey) || OwnedFromStart(i);
        if (r.bought && r.iconIMG != nullptr) r.iconIMG->sprite = r.unlockedSprite;
        Show(r.buyButtGO, !r.bought);
        Show(r.boughtButtGO, r.bought);
        if (!file.KeyExists(r.def->equippedKey, SaveType::Bool)) file.SaveBool(r.def->equippedKey, false);
        r.equipped = file.LoadBool(r.def->equippedKey);
        SetBorder(i, r.equipped);
    }
    if (Levelled()) {
        for (int i = 0; i < RowCount(); ++i) {
            SkillRow& r = Row(i);
            if (!file.KeyExists(r.def->levelKey, SaveType::Int)) file.SaveInt(r.def->levelKey, 0);
            r.level = file.LoadInt(r.def->levelKey);
            ShowRowLevel(i);
        }
    }
    AfterLoad();
}

void SkillShopModel::SaveBoughtSkills() {
    SaveStore& file = *LevelManager::qsvFile;
    const ShopNames names = Names();
    if (!names.markerKey.empty()) file.SaveInt(names.markerKey, lockMarker);
    for (const SkillRow& r : rows_)
        if (r.bought) file.SaveBool(r.def->boughtKey, true);
}

void SkillShopModel::SaveEquipSkills() {
    for (const SkillRow& r : rows_) LevelManager::qsvFile->SaveBool(r.def->equippedKey, r.equipped);
}

void SkillShopModel::SaveSkillLVL() {
    for (SkillRow& r : rows_) {
        if (!r.upgradeSuccess) continue;
        LevelManager::qsvFile->SaveInt(r.def->levelKey, r.level);
        r.upgradeSuccess = false;
    }
}

void SkillShopModel::SaveTotalGemQSV() { LevelManager::qsvFile->SaveInt(kTotalGemCount, levelManagerMastahSO->TotalGemCountSO); }

}  // namespace pt
