// The power and ammunition upgrades: one code path for both, through a Track that names
// the upgrade's arrays. Power is a 128-bit amount computed in 32 bits; ammunition a
// 32-bit count. Overflow of either, or of a price, ends in the maxed state.
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/weapons/WeaponSRManager.h"

#include "shop/skills/BonusSkillSRManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

namespace {
// Turns a saved level into an amount and a next price, sells one level at a time, and passes the
// equipped weapon's result to the player. Loading and buying share the same formulas: the amount
// is recomputed from base, step and level rather than added up, so the level is enough to restore
// it. A purchase works on single-value copies of the weapon's entries, which RetrieveBack writes
// to the arrays. The hand-over reads those arrays, so they must be filled first.
constexpr const char* kMaxxedLabel = "MAXXED";

int32_t StepOf(bool power, int n) { return power ? WeaponSRManager::PowerStep(n) : WeaponSRManager::AmmoStep(n); }
}  // namespace

// The Track holds references, so writing through a const Track changes the shop's own fields. The
// initialisers must follow the order of the struct's members: level, base value and base price
// share one type, so swapping them would still compile.
WeaponSRManager::Track WeaponSRManager::TrackOf(Kind kind) {
    if (kind == Kind::Power) {
        return {kind,
                currentPowerLevelArray,
                InitialPowerCurrentValueArray,
                InitialPowerCostPriceArray,
                upgradePowerCostPriceArray,
                maxxedPowerLevelArray,
                changedPowahWeap,
                CurrentPowerValueText,
                PowerButtonBlueButtImg,
                PowerButtonBlueButton,
                UpgradingPowerButtonCoinValueText,
                currentPowerLevelInt,
                InitialPowerCostPriceInt,
                InitialPowerCurrentValueInt,
                powerCostPriceIncrementAmt,
                upgradePowerCostPrice};
    }
    return {kind,
            currentAmmoLevelArray,
            InitialAmmoCurrentValueArray,
            InitialAmmoCostPriceArray,
            upgradeAmmoCostPriceArray,
            maxxedAmmoLevelArray,
            changedAmmoWeap,
            CurrentAmmoValueText,
            AmmoButtonBlueButtImg,
            AmmoButtonBlueButton,
            UpgradingAmmoButtonCoinValueText,
            currentAmmoLevelInt,
            InitialAmmoCostPriceInt,
            InitialAmmoCurrentValueInt,
            ammoCostPriceIncrementAmt,
            upgradeAmmoCostPrice};
}

Int128 WeaponSRManager::OverflowedAmount(Kind kind) const {
    return kind == Kind::Power ? levelManagerMastahSO->maxINT128ValueSO : Int128(kMaxxedAmmo);
}

// The amount arrays differ in element type, so the Track cannot refer to them; this method and
// StoreAmount choose the array by kind instead.
Int128 WeaponSRManager::AmountOf(const Track& t, int i) const {
    const auto k = static_cast<std::size_t>(i);
    return t.kind == Kind::Power ? currentPowerAmtArray[k] : Int128(currentAmmoAmtArray[k]);
}

// An empty amount means the 32-bit sum overflowed, and the kind's ceiling is stored in its place.
void WeaponSRManager::StoreAmount(const Track& t, int i, std::optional<int32_t> amount) {
    const auto k = static_cast<std::size_t>(i);
    if (t.kind == Kind::Power) {
        currentPowerAmtArray[k] = amount ? Int128(*amount) : OverflowedAmount(Kind::Power);
    } else {
        currentAmmoAmtArray[k] = amount ? *amount : kMaxxedAmmo;
    }
}

void WeaponSRManager::ShowAmount(const Track& t, int i) {
    Text* label = t.valueText[static_cast<std::size_t>(i)];
    // Formatted even without a label, because the call also updates returningFloat, ValueSuffix
    // and format3Bool.
    const std::string text = UpdateTextFormat(AmountOf(t, i));
    if (label != nullptr) label->text = text;
}

void WeaponSRManager::QSVPowerAndAmmoLevelQSVChecker() {
    for (int n = 1; n <= kWeapons; ++n) {
        LoadTrack(Kind::Power, n);
        LoadTrack(Kind::Ammo, n);
    }
    // Runs after the loop because it reads the equipped weapon's freshly computed amounts;
    // eqWeaponINT must already be set.
    SaveAmmoAndPower();
}

// Rebuilds one weapon's amount, price and labels from its saved level. For weapon 12's power at
// level 3, the step is 14, so the amount is base + 42. The price increment is 1.2 × 372 = 446.4,
// rounded to 446 and added to the base price.
void WeaponSRManager::LoadTrack(Kind kind, int n) {
    const Track t = TrackOf(kind);
    const auto i = static_cast<std::size_t>(n - 1);
    SaveStore& save = *LevelManager::qsvFile;
    const std::string& key = LevelKey(kind, n);
    // A missing key is created with level 0, which gives the base amount and the base price.
    if (!save.KeyExists(key, SaveType::Int)) save.SaveInt(key, 0);
    t.level[i] = save.LoadInt(key);

    // Maxed is not stored: each load finds it again through the overflow tests.
    t.maxxed[i] = false;
    const std::optional<int32_t> amount = AmountAt(t.baseValue[i], StepOf(kind == Kind::Power, n), t.level[i]);
    StoreAmount(t, static_cast<int>(i), amount);
    if (t.kind == Kind::Power) currentPowerAmtInt = currentPowerAmtArray[i];
    else currentAmmoAmtInt = currentAmmoAmtArray[i];
    // The amount and the price can each overflow on their own, and either one closes the upgrade.
    // Calling Maxxed for both is harmless, since it sets the same values again.
    if (!amount) Maxxed(kind, n);
    ShowAmount(t, static_cast<int>(i));

    const std::optional<Int128> price = NextPrice(t, n, true);
    t.price[i] = price ? *price : levelManagerMastahSO->maxINT128ValueSO;
    if (!price) Maxxed(kind, n);
    // A maxed upgrade keeps "MAXXED" on its grey button rather than an unpayable price.
    Text* label = t.priceText[i];
    const std::string text = UpdateTextFormat(t.price[i]);
    if (label != nullptr) label->text = t.maxxed[i] ? kMaxxedLabel : text;
}

// Reads the level from the array, not from levelInt, so a level just bought must be written back
// before this is called. When there is no price, priceInt takes the largest amount.
std::optional<Int128> WeaponSRManager::NextPrice(const Track& t, int n, bool negativeIncrementIsMaxxed) {
    const auto i = static_cast<std::size_t>(n - 1);
    t.increment = t.level[i] == 0 ? 0.0f : PriceIncrement(n, t.level[i]);
    const std::optional<Int128> price = UpgradePrice(t.basePrice[i], n, t.level[i], negativeIncrementIsMaxxed);
    t.priceInt = price ? *price : levelManagerMastahSO->maxINT128ValueSO;
    return price;
}

void WeaponSRManager::UpgradingPowerButton(int PowerButtonNombor) { Upgrade(Kind::Power, PowerButtonNombor); }

void WeaponSRManager::UpgradingAmmoButton(int AmmoButtonNombor) { Upgrade(Kind::Ammo, AmmoButtonNombor); }

void WeaponSRManager::Upgrade(Kind kind, int n) {
    if (!ValidWeapon(n)) return;
    const Track t = TrackOf(kind);
    const auto i = static_cast<std::size_t>(n - 1);
    // A maxed upgrade costs nothing and plays no sound; its grey button state is simply applied
    // again.
    if (t.maxxed[i]) {
        Maxxed(kind, n);
        return;
    }
    theLM->Feedback(theLM->upgradingWeapSound);

    // The working copies; the arrays take them back once the purchase is settled.
    t.levelInt = t.level[i];
    t.basePriceInt = t.basePrice[i];
    t.baseValueInt = t.baseValue[i];
    if (kind == Kind::Power) currentPowerAmtInt = currentPowerAmtArray[i];
    else currentAmmoAmtInt = currentAmmoAmtArray[i];

    // The power purchase leaves out the rule's negative-increment test; ammunition keeps it.
    const std::optional<Int128> price = NextPrice(t, n, kind == Kind::Ammo);
    if (!price) {
        RetrieveBack(t, static_cast<int>(i));
        Maxxed(kind, n);
        return;
    }
    LevelManagerMastahSO& so = *levelManagerMastahSO;
    // Coins equal to the price are enough. When they fall short, the return comes before any array
    // is written, so level and amount stay as they were.
    if (so.TotalCoinCountInt128SO < *price) {
        Show(NotEnoughCoinCanvasPanelGO, true);
        return;
    }
    so.TotalCoinCountInt128SO -= *price;
    theLM->UpdateCoinText();
    // Set as soon as the coins are spent, so it also covers a purchase whose new amount overflows
    // below.
    t.changed[i] = true;

    t.levelInt = t.level[i] + 1;
    const std::optional<int32_t> amount = AmountAt(t.baseValueInt, StepOf(kind == Kind::Power, n), t.levelInt);
    if (!amount) {
        // RetrieveBack stores the raised level but also the old amount, so StoreAmount has to
        // follow and replace that with the ceiling. Keeping the raised level means that the same
        // overflow is found when the amount is recomputed from it.
        RetrieveBack(t, static_cast<int>(i));
        StoreAmount(t, static_cast<int>(i), std::nullopt);
        Maxxed(kind, n);
        ShowAmount(t, static_cast<int>(i));
        return;
    }
    if (kind == Kind::Power) currentPowerAmtInt = Int128(*amount);
    else currentAmmoAmtInt = *amount;
    // Must come before NextPrice, which would otherwise price the level just bought a second time.
    // Going from level 0 to 1, the next price is the base price plus the level 1 increment: for
    // weapon 12, 12 × 31 = 372.
    RetrieveBack(t, static_cast<int>(i));
    ShowAmount(t, static_cast<int>(i));

    const std::optional<Int128> next = NextPrice(t, n, true);
    // The level just bought keeps its real amount; only further buying is closed.
    if (!next) {
        Maxxed(kind, n);
        return;
    }
    t.price[i] = *next;
    Text* label = t.priceText[i];
    const std::string text = UpdateTextFormat(*next);
    if (label != nullptr) label->text = text;
}

// Writes back all four working values at once, so the caller must have loaded each of them for
// this same weapon; a leftover value would overwrite this weapon's entry with another's.
void WeaponSRManager::RetrieveBack(const Track& t, int i) {
    const auto k = static_cast<std::size_t>(i);
    t.level[k] = t.levelInt;
    t.basePrice[k] = t.basePriceInt;
    t.baseValue[k] = t.baseValueInt;
    if (t.kind == Kind::Power) currentPowerAmtArray[k] = currentPowerAmtInt;
    else currentAmmoAmtArray[k] = currentAmmoAmtInt;
}

void WeaponSRManager::AlreadyMaxxedPowerUpgrade(int PowerButtButtNo) {
    if (ValidWeapon(PowerButtButtNo)) Maxxed(Kind::Power, PowerButtButtNo);
}

void WeaponSRManager::AlreadyMaxxedAmmoUpgrade(int AmmoButtButtNo) {
    if (ValidWeapon(AmmoButtButtNo)) Maxxed(Kind::Ammo, AmmoButtButtNo);
}

// Closes an upgrade: flag, save entry, grey button and label. It leaves level, amount and price
// alone, so callers store those themselves. Missing widgets are skipped without affecting the flag
// or the save entry.
void WeaponSRManager::Maxxed(Kind kind, int n) {
    const Track t = TrackOf(kind);
    const auto i = static_cast<std::size_t>(n - 1);
    t.maxxed[i] = true;
    maxxedWeapLevelForQSVFileSave = kind == Kind::Power ? MaxxedPowerKey(n) : MaxxedAmmoKey(n);
    LevelManager::qsvFile->SaveBool(maxxedWeapLevelForQSVFileSave, true);
    if (Image* face = t.buttonImg[i]; face != nullptr) {
        face->sprite = greyBlankButtonSprite;
        face->raycastTarget = false;
    }
    if (Button* button = t.button[i]; button != nullptr) button->interactable = false;
    if (Text* label = t.priceText[i]; label != nullptr) label->text = kMaxxedLabel;
}

WeaponSRManager::DamageBonus WeaponSRManager::CurrentDamageBonus() const {
    // Without the skill shop the result is not equipped at level 0, which leaves the power
    // unchanged.
    if (bonusSkillSRManager == nullptr) return {};
    return {bonusSkillSRManager->dmgMultEQBool(), bonusSkillSRManager->DMGMultLVLInt()};
}

// The bonus goes into a separate value, never back into the weapon's amount, so repeated calls do
// not compound it. With power 15 and an equipped bonus of level 1, 15 / 10 truncates to 1, giving
// 16 and a critical power of 32.
void WeaponSRManager::SaveAmmoAndPower() {
    // The equipped number must lie between 1 and 65, as it is used as an index without a check.
    const auto e = static_cast<std::size_t>(eqWeaponINT - 1);
    const int32_t ammo = currentAmmoAmtArray[e];
    if (ammoCountText != nullptr) ammoCountText->text = std::to_string(ammo);
    thePlayah->ammoAmount = ammo;

    const DamageBonus bonus = CurrentDamageBonus();
    tempoCurrentPowerAmtInt = PowerWithDamageBonus(currentPowerAmtArray[e], bonus.equipped, bonus.level);
    thePlayah->powerAmount = tempoCurrentPowerAmtInt;
    thePlayah->criticalPowerAmount = CriticalPower(tempoCurrentPowerAmtInt);
}

}  // namespace pt
