/*
 * Plays the game by itself, one battle per PlayBattle call, through the pointer presses a player
 * would make. Each turn reads the current screen, queues at most one action for it and then runs
 * one frame, in which the queued input is handled. Full-screen ads come before whatever the screen
 * asks for. What a battle showed about enemy health and shields is kept and feeds the estimate
 * that decides whether a coin boost pays for itself. Frame limits turn a game that no longer moves
 * on into an error text and an empty result.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/HouseAdPress.h"
#include "app/PointerReach.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Input.h"
#include "platform/PrefsStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "render/AdOverlay.h"
#include "scene/Game.h"
#include "shop/skills/BonusSkillSRManager.h"
#include "shop/skills/WeaponSkilSRManager.h"
#include "shop/weapons/BottomMenuManager.h"
#include "shop/weapons/ResetPanelManager.h"
#include "shop/weapons/TopMenuManager.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {

// A missing object and one of another type both end in the throw, since dynamic_cast gives null
// for either; callers can use the reference unchecked.
template <typename T>
T& Singleton(const Game& game, std::string_view typeName) {
    auto* c = dynamic_cast<T*>(game.FindSingleton(typeName));
    if (c == nullptr) throw std::logic_error("the scene has no " + std::string(typeName));
    return *c;
}

bool OneOf(const std::string& screen, std::initializer_list<std::string_view> screens) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

}  // namespace

// mastah_ is reached through levelManager_, so levelManager_ must be declared before it in the
// class: members are initialised in declaration order. The splash screen is looked up without
// Singleton, so it may be null and its absence does not stop the bot.
AutoplayBot::AutoplayBot(Game& game, float frameDt, int stuckFrames)
    : game_(game),
      frameDt_(frameDt),
      stuckFrames_(stuckFrames),
      levelManager_(Singleton<LevelManager>(game, "LevelManager")),
      mastah_(*levelManager_.levelManagerMastahSO),
      player_(Singleton<PlayahController>(game, "PlayahController")),
      bottomMenu_(Singleton<BottomMenuManager>(game, "BottomMenuManager")),
      weaponShop_(Singleton<WeaponSRManager>(game, "WeaponSRManager")),
      enemy_(Singleton<Lvl1EnemyManager>(game, "Lvl1EnemyManager")),
      prefs_(game.prefs()),
      bonusSkills_(Singleton<BonusSkillSRManager>(game, "BonusSkillSRManager")),
      weaponSkills_(Singleton<WeaponSkilSRManager>(game, "WeaponSkilSRManager")),
      resetPanel_(Singleton<ResetPanelManager>(game, "ResetPanelManager")),
      topMenu_(Singleton<TopMenuManager>(game, "TopMenuManager")),
      splash_(game.FindSingleton("SplashScreen")) {}

int32_t AutoplayBot::stage() const { return mastah_.currentLvlIntSO; }
Int128 AutoplayBot::coins() const { return mastah_.TotalCoinCountInt128SO; }
int32_t AutoplayBot::resets() const { return prefs_.GetInt(kResetTimes); }

std::optional<AutoplayBot::Battle> AutoplayBot::PlayBattle() {
    ++battles_;
    // Any shopping happens in here, on the menus, so the levels and the coin count read below are
    // those the battle starts with.
    if (!Advance({"splash", "consent", "closing", "post-battle", "menus"}, "on the way to the battle")) return std::nullopt;

    Battle b;
    b.stage = stage();
    b.weapon = weaponShop_.eqWeaponINT;
    b.powerLevel = weaponShop_.currentPowerLevelArray[static_cast<std::size_t>(b.weapon - 1)];
    b.ammoLevel = weaponShop_.currentAmmoLevelArray[static_cast<std::size_t>(b.weapon - 1)];
    b.power = player_.powerAmount;
    b.ammo = player_.ammoAmount;
    b.resets = resets();
    // Counts from weapon 2, so the first weapon is not included. This array is indexed by the
    // weapon number itself, the level arrays above by the number less one.
    for (int n = 2; n <= WeaponSRManager::kWeapons; ++n) b.weaponsOwned += weaponShop_.unlockedWeaponBool[static_cast<std::size_t>(n)] ? 1 : 0;
    b.attackSpeedBoost = bottomMenu_.currentATKSpeedLVL;
    b.moveSpeedBoost = bottomMenu_.currentMoveSpeedLVL;
    b.coinBoost = bottomMenu_.currentCoinBonusLVL;
    b.gems = mastah_.TotalGemCountSO;
    b.skills = SkillsInForce();
    const Int128 coinsBefore = coins();
    const Int128 healthAtStart = enemy_.enemyHealth;
    int32_t ammo = player_.ammoAmount;
    for (std::string screen = game_.Screen(); OneOf(screen, {"battle", "closing"}); screen = game_.Screen()) {
        if (b.frames >= stuckFrames_) {
            error_ = "battle " + std::to_string(battles_) + " did not end within " + std::to_string(stuckFrames_) + " frames";
            return std::nullopt;
        }
        ActOnScreen(screen);
        Frame();
        ++b.frames;
        // Throws are counted as the drop in ammo over the frame; a rise, such as a refill, counts
        // as zero.
        b.throws += std::max(0, ammo - player_.ammoAmount);
        ammo = player_.ammoAmount;
    }
    // The battle can leave the loop with the touch still down, for example when an ad took the
    // turns in which it would have been let go.
    LetGoOfTouchArea();
    // A win is known only by the stage having gone up since the battle began.
    b.won = stage() > b.stage;
    Learn(b, healthAtStart, enemy_.enemyHealth);
    lossesInARow_ = b.won ? 0 : lossesInARow_ + 1;

    if (!Advance({"post-battle"}, "on the post-battle screen")) return std::nullopt;
    // Advance stops at the first screen after post-battle, before anything is bought, so the
    // difference is the payout alone.
    b.coins = coins() - coinsBefore;
    lastPayout_ = b.coins;
    return b;
}

// Runs frames until the screen is none of those given. The screen is checked before the limit, so
// a change in the very last allowed frame still succeeds, and no frame runs if the game is already
// elsewhere.
bool AutoplayBot::Advance(std::initializer_list<std::string_view> screens, std::string_view doing) {
    for (int frames = 0;; ++frames) {
        const std::string screen = game_.Screen();
        if (!OneOf(screen, screens)) return true;
        if (frames >= stuckFrames_) {
            error_ = "battle " + std::to_string(battles_) + ": stuck " + std::string(doing) + " (the " + screen +
                      " screen) for " + std::to_string(stuckFrames_) + " frames";
            return false;
        }
        ActOnScreen(screen);
        Frame();
    }
}

void AutoplayBot::ActOnScreen(const std::string& screen) {
    if (HandleAd()) return;
    if (screen == "battle") {
        HoldTouchArea();
    } else if (screen == "closing") {
        LetGoOfTouchArea();
    } else if (screen == "consent") {
        DeclineConsent();
    } else if (screen == "post-battle") {
        Click(&levelManager_, "PostBatttleCollectNormalCoin");
    } else if (screen == "menus") {
        ShopOrPlay();
    }
}

void AutoplayBot::HoldTouchArea() {
    // A touch is held for kHoldFrames turns, then let go; the next turn finds no touch and presses
    // again.
    if (touchAt_ && heldFrames_ >= kHoldFrames) {
        LetGoOfTouchArea();
        return;
    }
    if (touchAt_) {
        ++heldFrames_;
        return;
    }
    const PointerReach::Aim aim = Reach().TouchArea(game_.touchArea());
    if (!aim.point) return;
    game_.world().QueuePointer({PointerPhase::Down, *aim.point});
    touchAt_ = aim.point;
    heldFrames_ = 0;
}

void AutoplayBot::LetGoOfTouchArea() {
    if (!touchAt_) return;
    game_.world().QueuePointer({PointerPhase::Up, *touchAt_});
    touchAt_.reset();
}

void AutoplayBot::ShopOrPlay() {
    // One action per turn: the first of these that returns true ends it, and the battle starts
    // only once all three have nothing to do.
    if (Gems() || Shop() || BuyCoinBoost()) return;
    Click(&levelManager_, "BackToPlayMode");
}

// Buys a level only if the extra coins estimated for a single battle at this stage exceed its
// price.
bool AutoplayBot::BuyCoinBoost() {
    const int32_t level = bottomMenu_.currentCoinBonusLVL;
    if (level >= BottomMenuManager::kMaxLVL) return false;
    const int32_t s = stage();
    const auto e = static_cast<std::size_t>(weaponShop_.eqWeaponINT - 1);
    const double power = std::max(1.0, weaponShop_.currentPowerAmtArray[e].ToDouble());
    const double throwsAtEnemy = std::max(0.0, weaponShop_.currentAmmoAmtArray[e] - ShieldThrows(s));
    // A hit is taken to deal twice the power: health 400 at power 30 needs 400 / 60, rounded up to
    // 7 hits, or fewer if the ammo left after the shields runs out first.
    const double hits = std::min(throwsAtEnemy, std::ceil(EnemyHealth(s) / (2.0 * power)));
    // The mean of a hit's spray, drawn from [half the bound, the bound).
    auto meanSpray = [](int32_t boost) {
        const int32_t most = boost + Lvl1EnemyManager::kCoinSprayAboveBonus;
        // With a bound of 10 the draws are 5 to 9, mean 7; with 7 the half rounds down, giving 3
        // to 6, mean 4.5.
        return (most / 2 + most - 1) * 0.5;
    };
    const double added = PlayahController::CoinsPerPickUp(s, 0, false) * hits * (meanSpray(level + 1) - meanSpray(level));
    const Int128 price = BottomMenuManager::UpgradePrice(BottomMenuManager::kCoinBoostah, level, s);
    if (price > coins() || added <= price.ToDouble()) return false;
    // Buying takes two turns: the first selects the icon, the next finds it selected and presses
    // upgrade.
    if (bottomMenu_.currentICON != BottomMenuManager::kCoinBoostah) return Click(&bottomMenu_, "PointerCoinBoostahIcon");
    return Click(&bottomMenu_, "TappedUpgradeButtButt");
}

void AutoplayBot::Learn(const Battle& b, const Int128& healthAtStart, const Int128& healthAtEnd) {
    // Health below zero is cut to zero, so overkill does not count as extra hits.
    const double dealt = (healthAtStart - std::max(healthAtEnd, Int128(0))).ToDouble();
    const double hits = std::round(dealt / std::max(1.0, 2.0 * b.power.ToDouble()));
    // The most the shields of this stage have eaten: they differ from battle to battle.
    double& eaten = shieldThrows_[b.stage];
    // With 300 dealt at power 30 there were 5 hits; 8 throws then mean 3 were eaten.
    eaten = std::max(eaten, b.throws - hits);
    healthStage_ = b.stage;
    healthSeen_ = healthAtStart.ToDouble();
}

// Uses the nearest stage at or below s that has been fought: with entries for 2 and 5, stage 4
// takes that of 2, and stage 1 gets 0.
double AutoplayBot::ShieldThrows(int32_t s) const {
    auto it = shieldThrows_.upper_bound(s);
    return it == shieldThrows_.begin() ? 0.0 : std::prev(it)->second;
}

double AutoplayBot::EnemyHealth(int32_t s) const {
    // The enemy's health grows in proportion to the stage.
    return healthSeen_ * std::max(s, 1) / std::max(healthStage_, 1);
}

void AutoplayBot::DeclineConsent() {
    if (splash_ == nullptr) return;
    // The second button is tried only when the first cannot be pressed.
    if (!Click(splash_, "NoAdmobButt")) Click(splash_, "NoAnalytics");
}

bool AutoplayBot::HandleAd() {
    const AdOverlay::Layout layout = AdOverlay::LayoutOf(game_.ads());
    if (layout.fullScreen == AdOverlay::FullScreen::None) return false;
    if (layout.closeShown)
        PressHouseAd(game_.ads(), layout.fullScreen == AdOverlay::FullScreen::Interstitial ? AdTarget::InterstitialClose
                                                                                             : AdTarget::RewardedClose);
    // True even while the ad has no close button yet, so the bot waits instead of acting on the
    // screen beneath.
    return true;
}

// Presses the first reachable button bound to the operation. False means nothing was queued, which
// lets callers try something else; true means only that the press is queued for the next frame.
bool AutoplayBot::Click(Component* target, std::string_view operation) {
    const PointerReach::Aim aim =
        Reach().FirstOf(PointerReach::ButtonsBoundTo(game_.world(), target, operation), std::string(operation));
    if (!aim.point) return false;
    game_.world().QueuePointer({PointerPhase::Down, *aim.point});
    game_.world().QueuePointer({PointerPhase::Up, *aim.point});
    return true;
}

PointerReach AutoplayBot::Reach() const { return PointerReach(game_.world(), &game_.ads()); }

void AutoplayBot::Frame() { game_.Frame(frameDt_); }

}  // namespace pt
