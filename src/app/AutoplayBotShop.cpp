// The bot in the weapon shop: it plans once a menu visit which weapon its coins make the
// strongest (DamagePerCoin), then unlocks and equips that weapon and buys its upgrades one
// click at a time, each through the cell's own button, with the list rolled by the mouse
// wheel to bring the cell into view first.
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
    if (plannedAtBattle_ != battles_) Plan();
    const int chosen = plan_.weapon;
    if (!Owns(chosen)) {
        if (UnlockPrice(chosen) > coins()) return false;
        return ClickInCell(chosen, chosen <= WeaponSRManager::kLastFreeWeapon ? "FreeUnlockWeapon" : "NormalUnlockWeapon");
    }
    if (w.eqWeaponINT != chosen) return ClickInCell(chosen, "EquipWeapon");
    if (plan_.saving) return false;
    switch (DamagePerCoin::NextUpgrade(Offer(chosen), coins(), ShieldThrows(stage()))) {
        case DamagePerCoin::Buy::Power:
            return ClickInCell(chosen, "UpgradingPowerButton");
        case DamagePerCoin::Buy::Ammo:
            return ClickInCell(chosen, "UpgradingAmmoButton");
        case DamagePerCoin::Buy::Nothing:
            break;
    }
    return false;
}

void AutoplayBot::Plan() {
    plannedAtBattle_ = battles_;
    const int32_t s = stage();
    const double shields = ShieldThrows(s);
    const Int128 budget = coins();
    const int equipped = weaponShop_.eqWeaponINT;
    const double current = *DamagePerCoin::DamageAfterSpending(Offer(equipped), budget, shields);
    plan_ = {equipped, false};
    double best = current;
    // Only forward: a weapon once put aside stays aside, as a player moves on to the new.
    for (int n = equipped + 1; n <= WeaponSRManager::kWeapons; ++n) {
        if (!(Owns(n) || Opened(n))) continue;
        const std::optional<double> damage = DamagePerCoin::DamageAfterSpending(Offer(n), budget, shields);
        if (damage && *damage > best * kSwitchMargin) {
            plan_.weapon = n;
            best = *damage;
        }
    }
    if (plan_.weapon != equipped) return;
    // A weapon a few battles' coins away that would give more for its price than the same
    // coins spent on upgrades now: save for it.
    for (int n = WeaponSRManager::kFirstBoughtWeapon; n <= WeaponSRManager::kWeapons; ++n) {
        if (Owns(n) || !Opened(n)) continue;
        const Int128 price = UnlockPrice(n);
        if (price <= budget || price > lastPayout_ * Int128(kBattlesToSaveFor)) continue;
        const DamagePerCoin::Weapon offer = Offer(n);
        const double fresh = DamagePerCoin::Damage(DamagePerCoin::PowerAt(offer, 0), DamagePerCoin::AmmoAt(offer, 0), shields);
        const double upgraded = *DamagePerCoin::DamageAfterSpending(Offer(equipped), price, shields);
        if (fresh > upgraded * kSwitchMargin) plan_.saving = true;
    }
}

DamagePerCoin::Weapon AutoplayBot::Offer(int n) const {
    const WeaponSRManager& w = weaponShop_;
    const auto i = static_cast<std::size_t>(n - 1);
    DamagePerCoin::Weapon o;
    o.number = n;
    o.owned = Owns(n);
    o.unlockPrice = UnlockPrice(n);
    o.powerLevel = w.currentPowerLevelArray[i];
    o.ammoLevel = w.currentAmmoLevelArray[i];
    o.basePower = w.InitialPowerCurrentValueArray[i];
    o.baseAmmo = w.InitialAmmoCurrentValueArray[i];
    o.basePowerPrice = w.InitialPowerCostPriceArray[i];
    o.baseAmmoPrice = w.InitialAmmoCostPriceArray[i];
    o.powerMaxxed = w.maxxedPowerLevelArray[i];
    o.ammoMaxxed = w.maxxedAmmoLevelArray[i];
    return o;
}

bool AutoplayBot::Owns(int weapon) const { return weapon == 1 || weaponShop_.unlockedWeaponBool[static_cast<std::size_t>(weapon)]; }

bool AutoplayBot::Opened(int weapon) const {
    if (weapon < 2) return false;
    const GameObject* button = weaponShop_.GreyButtUnlockGO[static_cast<std::size_t>(weapon - 2)];
    return button != nullptr && button->activeSelf();
}

Int128 AutoplayBot::UnlockPrice(int weapon) const {
    if (weapon <= WeaponSRManager::kLastFreeWeapon) return Int128(0);
    if (weapon >= LevelManagerMastahSO::kFirstWeaponInPriceTable) return mastah_.UnlockPriceOfWeapon(weapon);
    return Int128(weaponShop_.unlockWeaponCostPriceArray[static_cast<std::size_t>(weapon - WeaponSRManager::kFirstBoughtWeapon)]);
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
