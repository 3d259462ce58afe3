#pragma once
// The weapon shop: the list of 65 weapons between battles. Weapon 1 is owned from the
// start; the others wait behind padlocks that open as the stage rises, then unlock (2 to
// 10 free, 11 to 65 for coins). Every owned weapon can be equipped and has two upgrades
// bought with coins, power and ammunition. The shop owns all of that state, loads and
// saves it, and hands the equipped weapon's power and ammunition to the battle.
//
// Its work is split over files by topic: WeaponSRManager.cpp (fields, the load
// sequence, padlocks, owned flags, showing the list, saves), WeaponSRManagerUnlock.cpp
// (unlocking and equipping), WeaponSRManagerUpgrades.cpp (the power and ammunition
// upgrades, one code path for both, and the hand-over to the player),
// WeaponSRManagerRules.cpp (the pure rules: padlocks, amounts, prices, labels).
//
// Arrays of 65 are indexed by weapon number − 1; arrays of 64 (the parts weapon 1 has
// not: padlock, unlock button, owned content) by weapon number − 2; unlockedWeaponBool
// by the weapon number itself.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "state/Int128.h"
#include "state/SaveKeys.h"

namespace pt {

struct LevelManagerMastahSO;
struct RectTransform;
class BonusSkillSRManager;
class Button;
class Canvas;
class GameObject;
class Image;
class LevelManager;
class PlayahController;
class PrefsStore;
class Random;
class ScrollView;
class Text;

class WeaponSRManager : public Component {
public:
    static constexpr int kWeapons = kWeaponCount;
    static constexpr int kLockable = kWeaponCount - 1;  // weapons 2 to 65
    // Weapons up to this one unlock free of charge; the rest cost coins.
    static constexpr int kLastFreeWeapon = 10;
    // Weapons 11 to 21 are priced by the shop's own table, 22 on by the shared record.
    static constexpr int kFirstBoughtWeapon = 11;
    static constexpr int kShopPricedWeapons = 11;
    // What an overflowed ammunition count becomes.
    static constexpr int32_t kMaxxedAmmo = 2147483646;

    using Texts = std::array<Text*, kWeapons>;
    using Images = std::array<Image*, kWeapons>;
    using Buttons = std::array<Button*, kWeapons>;
    using Ints = std::array<int32_t, kWeapons>;
    using Int128s = std::array<Int128, kWeapons>;
    using Flags = std::array<bool, kWeapons>;
    using Lockables = std::array<GameObject*, kLockable>;

    std::string_view TypeName() const override { return "WeaponSRManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Start() override { LoadSequence(); }
    void OnEnable() override;
    void OnDisable() override;

    // After a battle (both post-battle screens): the load sequence again.
    void BackFromBattle() { LoadSequence(); }
    // The four steps of the load sequence, in this order; the player runs them on its start.
    void PadlockLevelChecker();
    void QSVUnlockWeaponQSVChecker();
    void QSVEQWeaponQSVChecker();
    void QSVPowerAndAmmoLevelQSVChecker();

    // The cells' buttons, each carrying its weapon number.
    void NormalUnlockWeapon(int buttonUnlockNombor);
    void FreeUnlockWeapon(int buttonUnlockNombor);
    void EquipWeapon(int buttonEquipNombor);
    void UpgradingPowerButton(int PowerButtonNombor);
    void UpgradingAmmoButton(int AmmoButtonNombor);
    void AlreadyMaxxedPowerUpgrade(int PowerButtButtNo);
    void AlreadyMaxxedAmmoUpgrade(int AmmoButtButtNo);
    // The not-enough-coins panel's close button (and a tap beside its card).
    void CloseNotEnoughCoinPanel();

    // Saves: the full save runs the first two and then SaveAmmoAndPower.
    void SaveUpgradeQSV();
    void SaveEQWeapQSV();
    void SaveTotalCoinQSV();
    // Weapon state and coins into the save store, without writing the file.
    void TestSavingButt();
    // Hands the equipped weapon's ammunition and power to the player.
    void SaveAmmoAndPower();

    // Formats a number as the upgrade labels show it; leaves returningFloat, ValueSuffix
    // and format3Bool, and returns the text.
    std::string UpdateTextFormat(Int128 ValueToFormat);

    // --- the pure rules (WeaponSRManagerRules.cpp) ---

    // The padlock rule's outcome for a stage and a stored marker: the new marker and the
    // last weapon it opens (1: none; weapons 2 to lastOpened open).
    struct Padlocks {
        int32_t marker = 3;
        int32_t lastOpened = 1;
    };
    static Padlocks PadlockRule(int32_t stage, int32_t storedMarker);
    // The marker a stage earns by itself (3, 5, 8, 12, 15, 20 or 280).
    static int32_t StageMarker(int32_t stage);
    // The stage at which the padlock of weapon n (2 to 65) opens.
    static int32_t OpeningStage(int n);
    // Power and ammunition gained per level by weapon n (1 to 65).
    static int32_t PowerStep(int n);
    static int32_t AmmoStep(int n);
    // base + step × level in the game's 32-bit arithmetic; nullopt when it overflowed.
    static std::optional<int32_t> AmountAt(int32_t base, int32_t step, int32_t level);
    // The price increment of weapon n's next upgrade at `level`, in single precision.
    static float PriceIncrement(int n, int32_t level);
    // The price of weapon n's next upgrade at `level` from its base price; nullopt when
    // the upgrade is maxed. `negativeIncrementIsMaxxed` is the rule's first test, which
    // the power purchase leaves out.
    static std::optional<Int128> UpgradePrice(int32_t basePrice, int n, int32_t level, bool negativeIncrementIsMaxxed = true);
    // The player's power from the weapon's: plus a tenth per damage bonus level when the
    // skill is equipped (truncating), never past the largest amount.
    static Int128 PowerWithDamageBonus(Int128 power, bool equipped, int32_t level);
    // Twice a power, for a critical hit, never past the largest amount.
    static Int128 CriticalPower(Int128 power);
    // The text of an upgrade label: below 1000 the whole number, else three decimals and
    // the unit letter of the abbreviated coin display ("1.500K").
    static std::string UpgradeLabel(const Int128& value);

    // --- scene references ---
    // The bonus skill shop: its damage bonus raises the power handed to the player. The
    // scene sets it once that shop exists; until then the bonus counts as not equipped.
    BonusSkillSRManager* bonusSkillSRManager = nullptr;
    Text* ammoCountText = nullptr;
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    int32_t getTempoCurrentLVLInt = 0;
    LevelManager* theLM = nullptr;
    PlayahController* thePlayah = nullptr;
    PrefsStore* prefs = nullptr;
    Random* random = nullptr;
    GameObject* NotEnoughCoinCanvasPanelGO = nullptr;
    GameObject* UnlockWeaponCanvasGO = nullptr;
    RectTransform* UnlockWeaponRectXform = nullptr;
    GameObject* EQWeaponCanvasGO = nullptr;
    RectTransform* EQWeaponRectXform = nullptr;
    Image* EQWeaponIconMagnificationIMG = nullptr;
    std::array<std::string, kWeapons> CanvasEQWeaponSpriteArray;
    Vec2 UIEQWeaponVFXVector{-287.0f, 0.0f};
    Image* WeaponSelectionBorderIMG = nullptr;
    RectTransform* WeaponSelectionBorderRectXform = nullptr;
    Vec2 WeaponSelectionBorderVector2{68.0f, 0.0f};
    Vec3 weaponSelectionBorderScale{1.0f, 1.0f, 1.0f};
    Lockables WeaponMastahGO{};
    // The cells, by their objects (the rectangle is each object's own).
    std::array<GameObject*, kWeapons> WeaponMastahRectXform{};
    Lockables GreyButtUnlockGO{};
    Lockables PadlockedGO{};
    // The list's own canvas: switched to ignore touches, the list takes none (the panel
    // under it swallows them, so they never reach the play area).
    Canvas* UIGraphicRayRay = nullptr;
    std::array<int32_t, kShopPricedWeapons> unlockWeaponCostPriceArray{};
    ScrollView* jibunSR = nullptr;
    GameObject* RateUSGO = nullptr;

    Texts CurrentPowerValueText{};
    Images PowerButtonBlueButtImg{};
    Buttons PowerButtonBlueButton{};
    Texts UpgradingPowerButtonCoinValueText{};
    Ints InitialPowerCostPriceArray{};
    Ints InitialPowerCurrentValueArray{};
    Texts CurrentAmmoValueText{};
    Images AmmoButtonBlueButtImg{};
    Buttons AmmoButtonBlueButton{};
    Texts UpgradingAmmoButtonCoinValueText{};
    Ints InitialAmmoCostPriceArray{};
    Ints InitialAmmoCurrentValueArray{};
    std::string greyBlankButtonSprite;

    // --- state ---
    std::array<bool, kWeapons + 1> unlockedWeaponBool{};
    int32_t unlockingNomborINT = 0;
    int32_t eqWeaponINT = 1;
    Int128 unlockWeaponCostPrice;
    int32_t saveWeaponLockUnlockSkill = 3;
    float jibunSRPos = 1.0f;  // 1: the top of the list
    bool DoNotLoadInter = false;
    int32_t RoundNomborForInterAd = 0;
    float UnlockingWeaponWFS = 1.0f;  // seconds the unlock effect plays before the cell opens
    std::string unlockingStringForQSVFileSave;

    int32_t InitialPowerCostPriceInt = 0;
    float powerCostPriceIncrementAmt = 0.0f;
    int32_t InitialPowerCurrentValueInt = 0;
    Int128s upgradePowerCostPriceArray{};
    Int128s currentPowerAmtArray{};
    Int128 currentPowerAmtInt;
    Int128 tempoCurrentPowerAmtInt;
    Int128 upgradePowerCostPrice;
    Ints currentPowerLevelArray{};
    int32_t currentPowerLevelInt = 0;
    Flags maxxedPowerLevelArray{};
    int32_t InitialAmmoCostPriceInt = 0;
    float ammoCostPriceIncrementAmt = 0.0f;
    int32_t InitialAmmoCurrentValueInt = 0;
    Int128s upgradeAmmoCostPriceArray{};
    Ints currentAmmoAmtArray{};
    int32_t currentAmmoAmtInt = 0;
    Int128 upgradeAmmoCostPrice;
    Ints currentAmmoLevelArray{};
    int32_t currentAmmoLevelInt = 0;
    Flags maxxedAmmoLevelArray{};
    std::string currentWeapAmmoLevelForQSVFileSave;
    std::string currentWeapPowerLevelForQSVFileSave;
    std::string maxxedWeapLevelForQSVFileSave;
    Flags changedPowahWeap{};
    Flags changedAmmoWeap{};
    float returningFloat = 0.0f;
    std::string ValueSuffix;
    bool format3Bool = false;

private:
    // One upgrade's fields, so power and ammunition run through one piece of code.
    enum class Kind { Power, Ammo };
    struct Track {
        Kind kind;
        Ints& level;
        Ints& baseValue;
        Ints& basePrice;
        Int128s& price;
        Flags& maxxed;
        Flags& changed;
        Texts& valueText;
        Images& buttonImg;
        Buttons& button;
        Texts& priceText;
        int32_t& levelInt;
        int32_t& basePriceInt;
        int32_t& baseValueInt;
        float& increment;
        Int128& priceInt;
    };
    Track TrackOf(Kind kind);

    void LoadSequence();
    void OpenWeapon(int n);
    void MoveSelectionBorder(int n);
    void StartUnlockEffect(int n);
    Sequence UnlockWeaponCO();
    // Opens the cell of the unlock in progress. The effect's wait ends it; so does a save
    // or the list being hidden before the wait is over, so a weapon paid for is never lost.
    void FinishUnlock();
    bool unlockPending_ = false;
    void ShowListAds();
    void ShowBanner();

    // Builds the level key of weapon n (a number outside 1 to 65 gives weapon 1's).
    void SwitchQSVCaseUpgradePowah(int o);
    void SwitchQSVCaseUpgradeAmmo(int p);
    const std::string& LevelKey(Kind kind, int n);

    // The track's amount of weapon n (index i = n − 1), widened; and storing one.
    Int128 AmountOf(const Track& t, int i) const;
    void StoreAmount(const Track& t, int i, std::optional<int32_t> amount);
    Int128 OverflowedAmount(Kind kind) const;
    void LoadTrack(Kind kind, int n);
    void Upgrade(Kind kind, int n);
    void Maxxed(Kind kind, int n);
    void RetrieveBack(const Track& t, int i);
    void ShowAmount(const Track& t, int i);
    // Computes the price into the working copies; nullopt when the upgrade is maxed.
    std::optional<Int128> NextPrice(const Track& t, int n, bool negativeIncrementIsMaxxed);

    // The damage bonus skill as the bonus skill shop holds it.
    struct DamageBonus {
        bool equipped = false;
        int32_t level = 0;
    };
    DamageBonus CurrentDamageBonus() const;

    bool ValidWeapon(int n) const { return n >= 1 && n <= kWeapons; }
};

}  // namespace pt
