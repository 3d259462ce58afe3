/*
 * Keeps the weapon list in step with the save file and decides which ad an opening of the list
 * brings. LoadSequence reads the padlock marker, the unlocked weapons, the equipped weapon and the
 * upgrade levels, and sets the cells to match; the Save methods write the same state back. In
 * between, the member arrays and the changed flags hold it. Weapons are numbered from 1, but the
 * arrays differ: levels and cell parents use n - 1, padlocks and unlock buttons use n - 2 because
 * weapon 1 has none, and unlockedWeaponBool uses n itself.
 */
#include "shop/weapons/WeaponSRManager.h"

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

namespace {
// Past this stage an opening of the list may show an interstitial instead of the banner.
constexpr int32_t kInterstitialStage = 4;
// The stage on which the list first asks for a rating.
constexpr int32_t kRatePromptStage = 4;
constexpr float kInterstitialChance = 0.43f;
// An interstitial may follow another only after this many openings of the list.
constexpr int32_t kOpeningsBetweenInterstitials = 1;
// Stored when the save has no marker yet, so that PadlockRule has a number to work from.
constexpr int32_t kFirstMarker = 3;
}  // namespace

// The table is built on the first call and shared by all instances; being static, it stays valid
// for whoever keeps the pointer.
const OperationTable* WeaponSRManager::Ops() const {
    static const Operations<WeaponSRManager> ops{
        {"BackFromBattle", &WeaponSRManager::BackFromBattle},
        {"PadlockLevelChecker", &WeaponSRManager::PadlockLevelChecker},
        {"QSVUnlockWeaponQSVChecker", &WeaponSRManager::QSVUnlockWeaponQSVChecker},
        {"QSVEQWeaponQSVChecker", &WeaponSRManager::QSVEQWeaponQSVChecker},
        {"QSVPowerAndAmmoLevelQSVChecker", &WeaponSRManager::QSVPowerAndAmmoLevelQSVChecker},
        {"NormalUnlockWeapon", &WeaponSRManager::NormalUnlockWeapon},
        {"FreeUnlockWeapon", &WeaponSRManager::FreeUnlockWeapon},
        {"EquipWeapon", &WeaponSRManager::EquipWeapon},
        {"UpgradingPowerButton", &WeaponSRManager::UpgradingPowerButton},
        {"UpgradingAmmoButton", &WeaponSRManager::UpgradingAmmoButton},
        {"AlreadyMaxxedPowerUpgrade", &WeaponSRManager::AlreadyMaxxedPowerUpgrade},
        {"AlreadyMaxxedAmmoUpgrade", &WeaponSRManager::AlreadyMaxxedAmmoUpgrade},
        {"CloseNotEnoughCoinPanel", &WeaponSRManager::CloseNotEnoughCoinPanel},
        {"SaveUpgradeQSV", &WeaponSRManager::SaveUpgradeQSV},
        {"SaveEQWeapQSV", &WeaponSRManager::SaveEQWeapQSV},
        {"SaveTotalCoinQSV", &WeaponSRManager::SaveTotalCoinQSV},
        {"TestSavingButt", &WeaponSRManager::TestSavingButt},
        {"SaveAmmoAndPower", &WeaponSRManager::SaveAmmoAndPower},
    };
    return &ops;
}

void WeaponSRManager::Reflect(FieldVisitor& v) {
    v.Field("getTempoCurrentLVLInt", getTempoCurrentLVLInt);
    v.Field("unlockingNomborINT", unlockingNomborINT);
    v.Field("eqWeaponINT", eqWeaponINT);
    // Values with a ToString of their own are offered as text, made when the visitor calls the
    // lambda. The lambda holds this, so it must not be called after the component is gone.
    v.Text("unlockWeaponCostPrice", [this] { return unlockWeaponCostPrice.ToString(); });
    v.Field("saveWeaponLockUnlockSkill", saveWeaponLockUnlockSkill);
    v.Field("jibunSRPos", jibunSRPos);
    v.Field("DoNotLoadInter", DoNotLoadInter);
    v.Field("RoundNomborForInterAd", RoundNomborForInterAd);
    v.Field("unlockingStringForQSVFileSave", unlockingStringForQSVFileSave);
    v.Field("UIEQWeaponVFXVector", UIEQWeaponVFXVector);
    v.Field("WeaponSelectionBorderVector2", WeaponSelectionBorderVector2);
    v.Field("weaponSelectionBorderScale", weaponSelectionBorderScale);
    v.Field("InitialPowerCostPriceInt", InitialPowerCostPriceInt);
    v.Field("powerCostPriceIncrementAmt", powerCostPriceIncrementAmt);
    v.Field("InitialPowerCurrentValueInt", InitialPowerCurrentValueInt);
    v.Text("currentPowerAmtInt", [this] { return currentPowerAmtInt.ToString(); });
    v.Text("tempoCurrentPowerAmtInt", [this] { return tempoCurrentPowerAmtInt.ToString(); });
    v.Text("upgradePowerCostPrice", [this] { return upgradePowerCostPrice.ToString(); });
    v.Field("currentPowerLevelInt", currentPowerLevelInt);
    v.Field("InitialAmmoCostPriceInt", InitialAmmoCostPriceInt);
    v.Field("ammoCostPriceIncrementAmt", ammoCostPriceIncrementAmt);
    v.Field("InitialAmmoCurrentValueInt", InitialAmmoCurrentValueInt);
    v.Field("currentAmmoAmtInt", currentAmmoAmtInt);
    v.Text("upgradeAmmoCostPrice", [this] { return upgradeAmmoCostPrice.ToString(); });
    v.Field("currentAmmoLevelInt", currentAmmoLevelInt);
    v.Field("currentWeapAmmoLevelForQSVFileSave", currentWeapAmmoLevelForQSVFileSave);
    v.Field("currentWeapPowerLevelForQSVFileSave", currentWeapPowerLevelForQSVFileSave);
    v.Field("maxxedWeapLevelForQSVFileSave", maxxedWeapLevelForQSVFileSave);
    v.Field("returningFloat", returningFloat);
    v.Field("ValueSuffix", ValueSuffix);
    v.Field("format3Bool", format3Bool);
    v.Field("greyBlankButtonSprite", greyBlankButtonSprite);
    v.Ref("theLM", theLM);
    v.Ref("thePlayah", thePlayah);
    v.Ref("ammoCountText", ammoCountText);
    v.Ref("jibunSR", jibunSR);
    v.Ref("UIGraphicRayRay", UIGraphicRayRay);
    v.Ref("EQWeaponIconMagnificationIMG", EQWeaponIconMagnificationIMG);
    v.Ref("WeaponSelectionBorderIMG", WeaponSelectionBorderIMG);
    v.Object("NotEnoughCoinCanvasPanelGO", NotEnoughCoinCanvasPanelGO);
    v.Object("UnlockWeaponCanvasGO", UnlockWeaponCanvasGO);
    v.Object("EQWeaponCanvasGO", EQWeaponCanvasGO);
    v.Object("RateUSGO", RateUSGO);
    // A span is a view, not a copy: the visitor works on the elements of the member array itself.
    v.Field("unlockedWeaponBool", std::span<bool>(unlockedWeaponBool));
    v.Field("unlockWeaponCostPriceArray", std::span<int32_t>(unlockWeaponCostPriceArray));
    v.Field("CanvasEQWeaponSpriteArray", std::span<std::string>(CanvasEQWeaponSpriteArray));
    v.Field("InitialPowerCostPriceArray", std::span<int32_t>(InitialPowerCostPriceArray));
    v.Field("InitialPowerCurrentValueArray", std::span<int32_t>(InitialPowerCurrentValueArray));
    v.Field("InitialAmmoCostPriceArray", std::span<int32_t>(InitialAmmoCostPriceArray));
    v.Field("InitialAmmoCurrentValueArray", std::span<int32_t>(InitialAmmoCurrentValueArray));
    v.Decimals("upgradePowerCostPriceArray", upgradePowerCostPriceArray);
    v.Decimals("currentPowerAmtArray", currentPowerAmtArray);
    v.Field("currentPowerLevelArray", std::span<int32_t>(currentPowerLevelArray));
    v.Field("maxxedPowerLevelArray", std::span<bool>(maxxedPowerLevelArray));
    v.Decimals("upgradeAmmoCostPriceArray", upgradeAmmoCostPriceArray);
    v.Field("currentAmmoAmtArray", std::span<int32_t>(currentAmmoAmtArray));
    v.Field("currentAmmoLevelArray", std::span<int32_t>(currentAmmoLevelArray));
    v.Field("maxxedAmmoLevelArray", std::span<bool>(maxxedAmmoLevelArray));
    v.Field("changedPowahWeap", std::span<bool>(changedPowahWeap));
    v.Field("changedAmmoWeap", std::span<bool>(changedAmmoWeap));
    v.Refs("CurrentPowerValueText", CurrentPowerValueText);
    v.Refs("PowerButtonBlueButtImg", PowerButtonBlueButtImg);
    v.Refs("PowerButtonBlueButton", PowerButtonBlueButton);
    v.Refs("UpgradingPowerButtonCoinValueText", UpgradingPowerButtonCoinValueText);
    v.Refs("CurrentAmmoValueText", CurrentAmmoValueText);
    v.Refs("AmmoButtonBlueButtImg", AmmoButtonBlueButtImg);
    v.Refs("AmmoButtonBlueButton", AmmoButtonBlueButton);
    v.Refs("UpgradingAmmoButtonCoinValueText", UpgradingAmmoButtonCoinValueText);
    v.Objects("WeaponMastahGO", WeaponMastahGO);
    v.Objects("WeaponMastahRectXform", WeaponMastahRectXform);
    v.Objects("GreyButtUnlockGO", GreyButtUnlockGO);
    v.Objects("PadlockedGO", PadlockedGO);
}

// The order matters for the first two. PadlockLevelChecker shows the unlock button of every weapon
// it opens, owned ones too, and QSVUnlockWeaponQSVChecker then hides it for the owned. Run the
// other way round, an owned weapon 3 would get its unlock button back.
void WeaponSRManager::LoadSequence() {
    PadlockLevelChecker();
    QSVUnlockWeaponQSVChecker();
    QSVEQWeaponQSVChecker();
    QSVPowerAndAmmoLevelQSVChecker();
}

void WeaponSRManager::PadlockLevelChecker() {
    getTempoCurrentLVLInt = levelManagerMastahSO->currentLvlIntSO;
    SaveStore& save = *LevelManager::qsvFile;
    if (!save.KeyExists(kSaveWeaponLockUnlockSkill, SaveType::Int)) save.SaveInt(kSaveWeaponLockUnlockSkill, kFirstMarker);
    const Padlocks rule = PadlockRule(getTempoCurrentLVLInt, save.LoadInt(kSaveWeaponLockUnlockSkill));
    // The new marker is only held in memory here; it reaches the file when SaveUpgradeQSV runs.
    saveWeaponLockUnlockSkill = rule.marker;
    // Padlocks only ever open here; a weapon no longer in the opened set keeps its cell.
    for (int n = 2; n <= rule.lastOpened; ++n) OpenWeapon(n);
}

// Takes weapons from 2 up. For weapon 1 the subtraction would give -1, which turns into a huge
// index as a size_t.
void WeaponSRManager::OpenWeapon(int n) {
    const auto i = static_cast<std::size_t>(n - 2);
    Show(PadlockedGO[i], false);
    Show(GreyButtUnlockGO[i], true);
}

void WeaponSRManager::QSVUnlockWeaponQSVChecker() {
    const SaveStore& save = *LevelManager::qsvFile;
    for (int n = 2; n <= kWeapons; ++n) unlockedWeaponBool[static_cast<std::size_t>(n)] = save.LoadBool(WeaponUnlockedKey(n), false);
    for (int n = 2; n <= kWeapons; ++n) {
        const auto i = static_cast<std::size_t>(n - 2);
        // An owned weapon loses its padlock whatever the stage rule said, so it stays usable when
        // the stage is low again, for instance after a reset to 1.
        if (unlockedWeaponBool[static_cast<std::size_t>(n)]) {
            Show(GreyButtUnlockGO[i], false);
            Show(WeaponMastahGO[i], true);
            Show(PadlockedGO[i], false);
        } else {
            // The padlock and the unlock button are left alone, since PadlockLevelChecker has
            // already settled which of them shows.
            Show(WeaponMastahGO[i], false);
        }
    }
}

void WeaponSRManager::QSVEQWeaponQSVChecker() {
    SaveStore& save = *LevelManager::qsvFile;
    // A save without the key gets weapon 1 written at once, so the load below finds a value.
    if (!save.KeyExists(kEquippedWeaponNomborInt, SaveType::Int)) save.SaveInt(kEquippedWeaponNomborInt, 1);
    eqWeaponINT = save.LoadInt(kEquippedWeaponNomborInt);
    // A number no weapon has (a damaged file) would point past the cells: weapon 1 instead.
    if (!ValidWeapon(eqWeaponINT)) eqWeaponINT = 1;
    MoveSelectionBorder(eqWeaponINT);
    // The player counts weapons from 0: weapon 3 here is 2 there.
    thePlayah->selectedWeaponInt = eqWeaponINT - 1;
}

// Needs n from 1 to kWeapons, as it indexes the cells unchecked; QSVEQWeaponQSVChecker makes sure
// of that before calling. The image is off during the move, so the border is not drawn half
// placed.
void WeaponSRManager::MoveSelectionBorder(int n) {
    WeaponSelectionBorderIMG->SetEnabled(false);
    GameObject& border = WeaponSelectionBorderIMG->gameObject();
    border.SetParent(WeaponMastahRectXform[static_cast<std::size_t>(n - 1)]);
    // Position and scale are relative to the parent, so they are set after the border has joined
    // its new cell.
    WeaponSelectionBorderRectXform->anchoredPosition = WeaponSelectionBorderVector2;
    border.transform.localScale = weaponSelectionBorderScale;
    WeaponSelectionBorderIMG->SetEnabled(true);
}

void WeaponSRManager::OnEnable() {
    thePlayah->DisableBGandFGStars();
    getTempoCurrentLVLInt = levelManagerMastahSO->currentLvlIntSO;
    // Puts the list back where OnDisable noted it, so leaving and reopening the shop keeps the
    // player's place.
    if (jibunSR != nullptr) jibunSR->SetVerticalNormalizedPosition(jibunSRPos);
    ShowListAds();
}

void WeaponSRManager::OnDisable() {
    // SaveUpgradeQSV makes the same call first, so an unlock is finished both when the list closes
    // and before its state is written.
    FinishUnlock();
    if (jibunSR != nullptr) jibunSRPos = jibunSR->verticalNormalizedPosition();
}

// Runs once per opening and relies on OnEnable having refreshed the stage just before. Up to stage
// 4 the list shows a banner; beyond it, either an interstitial or a banner, not both.
void WeaponSRManager::ShowListAds() {
    const int32_t stage = getTempoCurrentLVLInt;
    if (stage > kInterstitialStage) {
        const float r = random->Value();
        // All four conditions must hold. A set DoNotLoadInter, a recent interstitial or ad
        // immunity each leads to the banner, however low the draw.
        if (r <= kInterstitialChance && !DoNotLoadInter && !theLM->shownInterInPrevRound && !theLM->zeploAdImmunity) {
            theLM->ShowInterAd();
        } else {
            ShowBanner();
        }
        // Counts every opening past stage 4, whichever ad it brought. From 0, the first opening
        // leaves 1; the second reaches 2, goes back to 0 and clears the flag. The choice above is
        // already made by then, so the clearing counts from the next opening.
        if (++RoundNomborForInterAd > kOpeningsBetweenInterstitials) {
            RoundNomborForInterAd = 0;
            theLM->shownInterInPrevRound = false;
        }
    } else {
        if (stage == kRatePromptStage) {
            // A missing key and a stored 0 both mean not asked yet. The 1 written next keeps the
            // prompt from returning at later openings on this stage.
            if (!prefs->HasKey(kRateUsShown) || prefs->GetInt(kRateUsShown) == 0) Show(RateUSGO, true);
            prefs->SetInt(kRateUsShown, 1);
        }
        ShowBanner();
    }
    if (!theLM->rewardIsLoaded) theLM->CreateAndLoadRewardedAd();
    // The flag holds back the interstitial for a single opening and is used up even when the stage
    // was too low for one.
    DoNotLoadInter = false;
}

void WeaponSRManager::ShowBanner() {
    if (!theLM->bannerIsLoaded) theLM->CreateAndLoadBannerAd();
    theLM->ShowBanner();
}

// Writes only the levels whose changed flag is set, then clears the flag, so a second save with no
// new upgrade skips them. Unlocks have no such flag and are written again on every save.
void WeaponSRManager::SaveUpgradeQSV() {
    FinishUnlock();
    SaveStore& save = *LevelManager::qsvFile;
    save.SaveInt(kSaveWeaponLockUnlockSkill, saveWeaponLockUnlockSkill);
    for (int n = 1; n <= kWeapons; ++n) {
        // For weapon 3 the levels and flags are at index 2, while its unlocked entry below is at
        // index 3.
        const auto i = static_cast<std::size_t>(n - 1);
        if (changedPowahWeap[i]) {
            save.SaveInt(LevelKey(Kind::Power, n), currentPowerLevelArray[i]);
            changedPowahWeap[i] = false;
        }
        if (changedAmmoWeap[i]) {
            save.SaveInt(LevelKey(Kind::Ammo, n), currentAmmoLevelArray[i]);
            changedAmmoWeap[i] = false;
        }
        // Weapon 1 is left out because it has no unlock to record. Only true is written, so this
        // save cannot take back an unlock already in the file.
        if (n >= 2 && unlockedWeaponBool[static_cast<std::size_t>(n)]) {
            unlockingStringForQSVFileSave = WeaponUnlockedKey(n);
            save.SaveBool(unlockingStringForQSVFileSave, true);
        }
    }
}

void WeaponSRManager::SaveEQWeapQSV() {
    // This also replaces an invalid number that QSVEQWeaponQSVChecker corrected in memory only.
    LevelManager::qsvFile->SaveInt(kEquippedWeaponNomborInt, eqWeaponINT);
    thePlayah->selectedWeaponInt = eqWeaponINT - 1;
}

void WeaponSRManager::SaveTotalCoinQSV() {
    // The total is stored as a string, so whatever loads this key must read text, not an int.
    LevelManager::qsvFile->SaveString(kTotalCoinCount, levelManagerMastahSO->TotalCoinCountInt128SO.ToString());
}

// Saves all three parts, then hands the equipped weapon's ammo to the counter and the player. The
// levels come first, so an unfinished unlock is settled before coins and the equipped weapon are
// written.
void WeaponSRManager::TestSavingButt() {
    SaveUpgradeQSV();
    SaveTotalCoinQSV();
    SaveEQWeapQSV();
    // Relies on eqWeaponINT being a valid weapon number; the initial load replaces an invalid one
    // with 1.
    const int32_t ammo = currentAmmoAmtArray[static_cast<std::size_t>(eqWeaponINT - 1)];
    if (ammoCountText != nullptr) ammoCountText->text = std::to_string(ammo);
    thePlayah->ammoAmount = ammo;
}

// A number no weapon has falls back to weapon 1's key, so the member always ends up naming a real
// weapon's level.
void WeaponSRManager::SwitchQSVCaseUpgradePowah(int o) { currentWeapPowerLevelForQSVFileSave = PowerLevelKey(ValidWeapon(o) ? o : 1); }

void WeaponSRManager::SwitchQSVCaseUpgradeAmmo(int p) { currentWeapAmmoLevelForQSVFileSave = AmmoLevelKey(ValidWeapon(p) ? p : 1); }

// Returns a reference to a member string that the next call for the same kind overwrites, so use
// or copy it at once. Power and ammo have separate members: a power key survives a call for ammo.
const std::string& WeaponSRManager::LevelKey(Kind kind, int n) {
    if (kind == Kind::Power) {
        SwitchQSVCaseUpgradePowah(n);
        return currentWeapPowerLevelForQSVFileSave;
    }
    SwitchQSVCaseUpgradeAmmo(n);
    return currentWeapAmmoLevelForQSVFileSave;
}

void WeaponSRManager::CloseNotEnoughCoinPanel() {
    theLM->ClickFeedback();
    Show(NotEnoughCoinCanvasPanelGO, false);
}

}  // namespace pt
