// AutoplayBot: what the bot does with gems. Past stage 20, once it has lost two battles in
// a row at least fifteen stages past its last reset, or four in a row anywhere, it trades
// the stage for gems. It spends them on the skills that change a battle, one shop at a
// time and one skill of each at a time, in the order they help most: buy it, equip it and
// level it up to its cap before the next; mastered skills stay equipped beside it. It then
// goes back to the weapon tab for the weapon shop.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/AutoplayBot.h"
#include "app/PointerReach.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiLayout.h"
#include "scene/Game.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/ResetPanelManager.h"
#include "shop/weapons/TopMenuManager.h"
#include "state/LevelManagerMastahSO.h"

namespace pt {

namespace {
using BS = BonusSkillSRManager;
using WS = WeaponSkilSRManager;
using TMM = TopMenuManager;

// A row a player can reach: opened by the stage locks.
bool ForSale(const SkillRow& row) { return row.unlockedGO == nullptr || row.unlockedGO->activeSelf(); }
}  // namespace

bool AutoplayBot::Gems() {
    if (resetPanel_.ResetingLVLGO != nullptr && resetPanel_.ResetingLVLGO->activeSelf()) return true;
    if (ResetForGems()) return true;
    if (SpendGems(bonusSkills_, {BS::kDMGMult, BS::kCoinMult, BS::kCoinObstacles}, TMM::kBonusSkills)) return true;
    if (SpendGems(weaponSkills_, {WS::kYellowShield, WS::kBlueShield}, TMM::kWeaponSkills)) return true;
    return !OpenTab(TMM::kWeapons);
}

bool AutoplayBot::ResetForGems() {
    // Stuck, and well past where the last reset was made: the gems are worth the stages
    // that will be played again. Nearer than that, more coins get it going sooner, unless
    // the coins of lost battles no longer buy enough to win.
    const int32_t from = std::max(ResetPanelManager::kResetStage, lastResetFrom_ + kStagesBetweenResets);
    const bool stuck = lossesInARow_ >= kLossesBeforeReset && stage() >= from;
    const bool walled = lossesInARow_ >= kLossesAtAWall && stage() >= ResetPanelManager::kResetStage;
    if (!stuck && !walled) return false;
    if (!OpenTab(TMM::kBonusSkills)) return true;
    const int32_t s = stage();
    if (Click(&resetPanel_, "ResetLVLGetGem")) {
        lossesInARow_ = 0;
        lastResetFrom_ = s;
    }
    return true;
}

bool AutoplayBot::SpendGems(SkillShopModel& shop, std::initializer_list<int> rows, int32_t tab) {
    const int32_t gems = mastah_.TotalGemCountSO;
    for (int index : rows) {
        const SkillRow& row = shop.Row(index);
        if (!ForSale(row)) return false;
        const bool mastered = SkillShopModel::Mastered(*row.def, row.level);
        const std::string stem(row.def->stem);
        std::string operation;
        if (!row.bought) {
            if (gems < row.def->buyPrice) return false;
            operation = "Buying" + stem + "SkillPressed";
        } else if (!row.equipped) {
            operation = "EQBlueButt" + stem + "Icon";
        } else if (mastered) {
            continue;
        } else if (gems >= SkillShopModel::UpgradePrice(*row.def, row.level)) {
            operation = "UpgradeBlueButt" + stem;
        } else {
            return false;  // saving for this one's next level
        }
        // The Buy button stays up while its pictures change: wait for the upgrade button.
        if (row.bought && row.buyButtGO != nullptr && row.buyButtGO->activeSelf()) return true;
        if (!OpenTab(tab)) return true;
        if (!BringIntoView(row.iconIMG->gameObject(), *shop.jibunScrollRect)) return true;
        Click(&shop, operation);
        return true;
    }
    return false;
}

bool AutoplayBot::OpenTab(int32_t tab) {
    if (topMenu_.currentTopMenuIcon == tab) return true;
    const char* operations[] = {"PointerWeapIcon", "PointerWeapSkillsIcon", "PointerPlanetDefIcon", "PointerBonusSkillsIcon"};
    Click(&topMenu_, operations[tab]);
    return false;
}

bool AutoplayBot::BringIntoView(GameObject& row, const ScrollView& list) {
    if (list.velocity.y != 0.0f) return false;
    const Rect view = ui::RectOf(list.gameObject());
    const Rect r = ui::RectOf(row);
    if (r.min.y >= view.min.y && r.max.y <= view.max.y) return true;
    const std::optional<Vec2> at = Reach().VisibleList();
    if (!at) return false;
    float notches = std::round((r.center().y - view.center().y) / list.scrollSensitivity);
    if (notches == 0.0f) notches = r.center().y > view.center().y ? 1.0f : -1.0f;
    game_.world().QueuePointer({PointerPhase::Scroll, *at, notches, 0});
    return false;
}

std::string AutoplayBot::SkillsInForce() const {
    std::string out;
    for (const SkillShopModel* shop : {static_cast<const SkillShopModel*>(&bonusSkills_), static_cast<const SkillShopModel*>(&weaponSkills_)})
        for (int i = 0; i < shop->RowCount(); ++i) {
            const SkillRow& row = shop->Row(i);
            if (!row.equipped) continue;
            if (!out.empty()) out += " + ";
            out += std::string(row.def->stem) + " " + std::to_string(row.level);
        }
    return out.empty() ? "none" : out;
}

}  // namespace pt
