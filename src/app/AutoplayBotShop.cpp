// The bot in the weapon shop: unlock, equip, upgrade, each through the cell's own button,
// with the list rolled by the mouse wheel to bring the cell into view first.
#include <cmath>

#include "app/AutoplayBot.h"
#include "app/PointerReach.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiLayout.h"
#include "scene/Game.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

namespace {
double AsDouble(const Int128& v) { return v.ToDouble(); }
}  // namespace

bool AutoplayBot::Shop() {
    WeaponSRManager& w = weaponShop_;
    // The rate prompt, the first time the shop opens on stage 4: not now.
    if (w.RateUSGO != nullptr && w.RateUSGO->activeInHierarchy()) {
        Click(&levelManager_, "RateUsNo");
        return true;
    }
    if (w.NotEnoughCoinCanvasPanelGO != nullptr && w.NotEnoughCoinCanvasPanelGO->activeInHierarchy()) {
        Click(&w, "CloseNotEnoughCoinPanel");
        return true;
    }
    if (!w.gameObject().activeInHierarchy()) return false;
    // An unlock is under way: the list takes no touches until it is done.
    if (w.UIGraphicRayRay != nullptr && w.UIGraphicRayRay->ignoreTouches) return true;
    return UnlockAffordable() || EquipStrongest() || BuyUpgrade();
}

Int128 AutoplayBot::UnlockPrice(int weapon) const {
    if (weapon <= WeaponSRManager::kLastFreeWeapon) return Int128(0);
    if (weapon >= LevelManagerMastahSO::kFirstWeaponInPriceTable) return mastah_.UnlockPriceOfWeapon(weapon);
    return Int128(weaponShop_.unlockWeaponCostPriceArray[static_cast<std::size_t>(weapon - WeaponSRManager::kFirstBoughtWeapon)]);
}

bool AutoplayBot::UnlockAffordable() {
    const WeaponSRManager& w = weaponShop_;
    for (int n = 2; n <= WeaponSRManager::kWeapons; ++n) {
        const GameObject* button = w.GreyButtUnlockGO[static_cast<std::size_t>(n - 2)];
        if (w.unlockedWeaponBool[static_cast<std::size_t>(n)] || button == nullptr || !button->activeSelf()) continue;
        if (UnlockPrice(n) > coins()) continue;
        return ClickInCell(n, n <= WeaponSRManager::kLastFreeWeapon ? "FreeUnlockWeapon" : "NormalUnlockWeapon");
    }
    return false;
}

bool AutoplayBot::EquipStrongest() {
    const WeaponSRManager& w = weaponShop_;
    int best = 1;
    double bestStrength = -1.0;
    for (int n = 1; n <= WeaponSRManager::kWeapons; ++n) {
        if (n >= 2 && !w.unlockedWeaponBool[static_cast<std::size_t>(n)]) continue;
        const auto i = static_cast<std::size_t>(n - 1);
        const double strength = AsDouble(w.currentPowerAmtArray[i]) * static_cast<double>(w.currentAmmoAmtArray[i]);
        if (strength >= bestStrength) {
            best = n;
            bestStrength = strength;
        }
    }
    if (best == w.eqWeaponINT) return false;
    return ClickInCell(best, "EquipWeapon");
}

int AutoplayBot::WeaponWorthSavingFor() const {
    const WeaponSRManager& w = weaponShop_;
    for (int n = WeaponSRManager::kFirstBoughtWeapon; n <= WeaponSRManager::kWeapons; ++n) {
        const GameObject* button = w.GreyButtUnlockGO[static_cast<std::size_t>(n - 2)];
        if (w.unlockedWeaponBool[static_cast<std::size_t>(n)] || button == nullptr || !button->activeSelf()) continue;
        return UnlockPrice(n) <= lastPayout_ * Int128(kBattlesToSaveFor) ? n : 0;
    }
    return 0;
}

bool AutoplayBot::BuyUpgrade() {
    if (WeaponWorthSavingFor() != 0) return false;
    const WeaponSRManager& w = weaponShop_;
    const int e = w.eqWeaponINT;
    const auto i = static_cast<std::size_t>(e - 1);
    const double power = AsDouble(w.currentPowerAmtArray[i]);
    const double ammo = static_cast<double>(w.currentAmmoAmtArray[i]);
    const Int128 powerPrice = w.upgradePowerCostPriceArray[i];
    const Int128 ammoPrice = w.upgradeAmmoCostPriceArray[i];
    // What each purchase adds to power × ammunition, per coin; a maxed one adds nothing.
    const double powerGain = w.maxxedPowerLevelArray[i] ? 0.0 : WeaponSRManager::PowerStep(e) * ammo / std::max(1.0, AsDouble(powerPrice));
    const double ammoGain = w.maxxedAmmoLevelArray[i] ? 0.0 : WeaponSRManager::AmmoStep(e) * power / std::max(1.0, AsDouble(ammoPrice));
    // The one that adds more, else the other, while the coins cover it.
    const bool canPower = powerGain > 0.0 && powerPrice <= coins();
    const bool canAmmo = ammoGain > 0.0 && ammoPrice <= coins();
    if (!canPower && !canAmmo) return false;
    const bool buyPower = canPower && (!canAmmo || powerGain >= ammoGain);
    return ClickInCell(e, buyPower ? "UpgradingPowerButton" : "UpgradingAmmoButton");
}

bool AutoplayBot::ClickInCell(int weapon, std::string_view operation) {
    GameObject& cell = *weaponShop_.WeaponMastahRectXform[static_cast<std::size_t>(weapon - 1)];
    if (!BringIntoView(cell)) return true;
    const PointerReach::Aim aim =
        Reach().FirstOf(PointerReach::ButtonsBoundTo(game_.world(), &weaponShop_, operation, weapon), std::string(operation));
    if (!aim.point) return false;
    game_.world().QueuePointer({PointerPhase::Down, *aim.point});
    game_.world().QueuePointer({PointerPhase::Up, *aim.point});
    return true;
}

bool AutoplayBot::BringIntoView(GameObject& cell) {
    const ScrollView& list = *weaponShop_.jibunSR;
    // Wait for the list to come to rest (a glide, or a spring back from an end).
    if (list.velocity.y != 0.0f) return false;
    const Rect view = ui::RectOf(list.gameObject());
    const Rect c = ui::RectOf(cell);
    if (c.min.y >= view.min.y && c.max.y <= view.max.y) return true;
    const std::optional<Vec2> at = Reach().VisibleList();
    if (!at) return false;
    // Wheel notches roll the list towards its top when positive: as many as bring the
    // cell to the middle, and at least one.
    float notches = std::round((c.center().y - view.center().y) / list.scrollSensitivity);
    if (notches == 0.0f) notches = c.center().y > view.center().y ? 1.0f : -1.0f;
    game_.world().QueuePointer({PointerPhase::Scroll, *at, notches, 0});
    return false;
}

}  // namespace pt
