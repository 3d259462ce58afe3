#pragma once
// What the skill shops share: each sells skills for gems from a table, one row per skill.
// A skill is bought once, then (in the levelled shops) raised level by level up to its
// cap, and equipped or not; at most one equipped skill per levelled shop is below its
// cap. The purchase, the 0.6-second change of the row's pictures, the equip toggle with
// its exclusivity step, the upgrade, the row's labels, the start-up load and the saves
// live here once; each shop adds its stage locks and what the battle reads.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "shop/skills/SkillDef.h"
#include "shop/skills/SkillRow.h"

namespace pt {

struct LevelManagerMastahSO;
struct RectTransform;
class LevelManager;
class ScrollView;
class AudioSource;

class SkillShopModel : public Component {
public:
    // The price label's font size below the cap (a number) and at it ("EQUIP").
    static constexpr float kPriceFontSize = 35.0f;
    static constexpr float kMasteredFontSize = 28.0f;
    static constexpr float kChangingSpriteSeconds = 0.6f;

    const OperationTable* Ops() const override { return ops_.get(); }
    void Reflect(FieldVisitor& v) override;
    // Leaving the menus in the middle of a picture change finishes it.
    void OnDisable() override;

    // Gives the shop its skills, in shop order: one row each, with its named operations.
    void SetTable(std::span<const SkillDef> table);
    std::span<SkillRow> Rows() { return rows_; }
    SkillRow& Row(int row) { return rows_.at(static_cast<std::size_t>(row)); }
    const SkillRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Pure rules of a row at `level`: the price of the next upgrade (what the label shows),
    // the description, and the shield multiplier. A level below 0 counts as 0.
    static bool Mastered(const SkillDef& def, int32_t level) { return level >= def.levelCap; }
    static int32_t UpgradePrice(const SkillDef& def, int32_t level);
    static std::string_view Description(const SkillDef& def, int32_t level);
    static float Multiplier(const SkillDef& def, int32_t level);

    // The handlers of a levelled shop's row (bound by name: BuyingDMGMultSkillPressed, …).
    void BuyingSkillPressed(int row);
    void BuyingSkillDepressed(int row);
    void BuyingSkill(int row);
    void ChangingSpriteCO(int row);
    void EQBlueButtIcon(int row);
    void UpgradeBlueButt(int row);
    void UpgradeBlueButtDepressed(int row);
    void CheckingNonMastery(int row);

    // The full save's steps for this shop.
    void SaveBoughtSkills();
    void SaveEquipSkills();
    void SaveSkillLVL();
    void SaveTotalGemQSV();

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    LevelManager* theLM = nullptr;
    ScrollView* jibunScrollRect = nullptr;
    // The effects put over a row's icon; showing one plays it, and it hides itself.
    GameObject* UnlockSkillCanvasGO = nullptr;
    GameObject* EQSkillCanvasGO = nullptr;
    Image* EQSkillIconMagnificationIMG = nullptr;
    GameObject* UpgradeSkillCanvasGO = nullptr;
    GameObject* MasteredSkillCanvasGO = nullptr;
    std::string PressedGreyButtSprite;
    std::string DepressedGreyButtSprite;
    std::string PressedBlankBlueButtSprite;
    std::string DepressedBlankBlueButtSprite;
    std::string PressedGemBlueButtSprite;
    std::string DepressedGemBlueButtSprite;

    // --- state ---
    // The stage number taken by the start-up load.
    int32_t getTempoCurrentLVLInt = 0;
    // How far the stage locks have opened; never goes down (the planet defence shop has none).
    int32_t lockMarker = 0;
    Vec2 ZeroVector2{0.0f, 0.0f};
    float changingSpriteWFS = kChangingSpriteSeconds;

protected:
    // A mastered (or planet defence) row's label.
    static constexpr std::string_view kEquip = "EQUIP";
    static constexpr std::string_view kEquipped = "EQUIPPED";

    // The shop's own names: the stage copy, the marker and its key, the save
    // operations and the start-up load.
    struct ShopNames {
        std::string_view stageCopy;
        std::string_view marker;     // empty: no marker
        std::string_view markerKey;
        std::string_view load;
        std::string_view saveBought;
        std::string_view saveEquip;
        std::string_view saveLevels;  // empty: no levels
    };
    virtual ShopNames Names() const = 0;
    // Shows the locked or unlocked view of each row by the stage (and the marker).
    virtual void ApplyLockRule() = 0;
    // Whether the row is owned whatever its key says (the yellow shield).
    virtual bool OwnedFromStart(int /*row*/) const { return false; }
    // The row was equipped or unequipped (by its icon or by the exclusivity step).
    virtual void OnEquipChanged(int /*row*/) {}
    // After the start-up load has read every row.
    virtual void AfterLoad() {}
    // Named operations beyond the common ones (the planet defence's own handlers).
    virtual void AddOps(Operations<SkillShopModel>& /*ops*/) {}
    // The bought flag's name: "bought" + flag stem in the levelled shops.
    virtual std::string BoughtFieldName(const SkillDef& def) const;

    // The start-up load: stage copy, locks, then every row's flags and level.
    void LoadShop();
    // Shows a row's locked or unlocked view.
    void ShowLocked(int row, bool locked);
    // Whether the gems cover a price; the part of a purchase every shop shares.
    bool CanAfford(int32_t price) const;
    void CompletePurchase(int row);
    // Puts an effect over a row's icon and plays it from the start.
    void PlayEffectOver(GameObject* effect, int row);
    // A row's price label, button face and description for its level.
    void ShowRowLevel(int row);
    void SetBorder(int row, bool on);
    void SetLabel(int row, std::string_view text);
    void PlaySound(AudioSource* sound) const;
    void Pulse() const;
    // Whether the shop's skills have levels (the planet defence's have none).
    bool Levelled() const { return !Names().saveLevels.empty(); }

private:
    Sequence ChangingSprite(int row);
    void BuildOps();

    std::vector<SkillRow> rows_;
    std::unique_ptr<Operations<SkillShopModel>> ops_;
};

}  // namespace pt
