// Unlocking a weapon (free or for coins, with its one-second effect) and equipping one.
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

// Checks a tap on an unlock button, takes the coins where a price applies, and passes the weapon
// number to a shared effect that opens the cell after a wait. unlockPending_ covers the time
// between payment and opening: while it is set, both unlock handlers return early, so
// unlockingNomborINT cannot be overwritten and one weapon's payment cannot open another.
// FinishUnlock clears it and sets the owned flag. Equipping takes no part in this and takes effect
// at once.
void WeaponSRManager::NormalUnlockWeapon(int buttonUnlockNombor) {
    const int n = buttonUnlockNombor;
    // Only the bought weapons have this button; a number without one does nothing.
    if (n < kFirstBoughtWeapon || n > kWeapons || unlockedWeaponBool[static_cast<std::size_t>(n)] || unlockPending_) return;
    theLM->Feedback(theLM->normalButtClickSound);
    LevelManagerMastahSO& so = *levelManagerMastahSO;
    // The shop's own table starts at weapon 11, so weapon 11 reads entry 0 and weapon 21 reads
    // entry 10.
    unlockWeaponCostPrice = n >= LevelManagerMastahSO::kFirstWeaponInPriceTable
                                    ? so.UnlockPriceOfWeapon(n)
                                    : Int128(unlockWeaponCostPriceArray[static_cast<std::size_t>(n - kFirstBoughtWeapon)]);
    if (so.TotalCoinCountInt128SO < unlockWeaponCostPrice) {
        Show(NotEnoughCoinCanvasPanelGO, true);
        return;
    }
    so.TotalCoinCountInt128SO -= unlockWeaponCostPrice;
    theLM->UpdateCoinText();
    StartUnlockEffect(n);
}

void WeaponSRManager::FreeUnlockWeapon(int buttonUnlockNombor) {
    const int n = buttonUnlockNombor;
    if (n < 2 || n > kLastFreeWeapon || unlockedWeaponBool[static_cast<std::size_t>(n)] || unlockPending_) return;
    theLM->Feedback(theLM->normalButtClickSound);
    StartUnlockEffect(n);
}

void WeaponSRManager::StartUnlockEffect(int n) {
    UIGraphicRayRay->ignoreTouches = true;
    // Hidden and shown again on the cell, so its animation starts over.
    UnlockWeaponCanvasGO->SetActive(false);
    UnlockWeaponRectXform->anchoredPosition = WeaponMastahRectXform[static_cast<std::size_t>(n - 1)]->rect()->anchoredPosition;
    UnlockWeaponCanvasGO->SetActive(true);
    // Number and flag are set before the sequence starts, because FinishUnlock relies on both.
    unlockingNomborINT = n;
    unlockPending_ = true;
    StartSequence(UnlockWeaponCO());
}

Sequence WeaponSRManager::UnlockWeaponCO() {
    co_await Wait(UnlockingWeaponWFS);
    FinishUnlock();
}

void WeaponSRManager::FinishUnlock() {
    // After an early finish the waiting sequence still arrives here; the cleared flag makes that
    // second call do nothing.
    if (!unlockPending_) return;
    unlockPending_ = false;
    const int n = unlockingNomborINT;
    // The two cell arrays have no entry for weapon 1, hence n - 2: weapon 2 uses entry 0. The
    // owned flags use n itself.
    Show(GreyButtUnlockGO[static_cast<std::size_t>(n - 2)], false);
    Show(WeaponMastahGO[static_cast<std::size_t>(n - 2)], true);
    unlockedWeaponBool[static_cast<std::size_t>(n)] = true;
    UIGraphicRayRay->ignoreTouches = false;
}

void WeaponSRManager::EquipWeapon(int buttonEquipNombor) {
    const int n = buttonEquipNombor;
    if (!ValidWeapon(n)) return;
    theLM->Feedback(theLM->equipSound);
    eqWeaponINT = n;

    EQWeaponCanvasGO->SetActive(false);
    EQWeaponIconMagnificationIMG->sprite = CanvasEQWeaponSpriteArray[static_cast<std::size_t>(n - 1)];
    EQWeaponCanvasGO->SetParent(WeaponMastahRectXform[static_cast<std::size_t>(n - 1)]);
    EQWeaponRectXform->anchoredPosition = UIEQWeaponVFXVector;
    EQWeaponCanvasGO->SetActive(true);
    MoveSelectionBorder(n);
}

}  // namespace pt
