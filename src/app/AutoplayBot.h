#pragma once
// A player for unattended runs: it waits out the splash, holds the battle's touch area
// (letting go and pressing again now and then, as a thumb would), collects the plain coins
// after the battle, shops and taps back into play. Every press goes through the game's
// own input path (the wheel rolls the weapon list to the cell it wants), and nothing else
// is switched: the attack mode stays as the game starts it.
//
// How it shops, as a sensible player would: coins go to whatever buys the most damage per
// coin (DamagePerCoin has the sums).
// - Once a menu visit it asks, of the equipped weapon and every later one it owns or whose
//   padlock is open, how much a battle would deal with it if all its coins went to it (the
//   unlock first, then always the upgrade that adds the most damage per coin). The best
//   one, if it beats the equipped weapon by a margin, is unlocked and equipped; a weapon
//   once put aside is not taken up again.
// - Then it buys the equipped weapon's upgrades, power or ammunition, whichever adds more
//   damage per coin, while the coins cover one. A battle's damage counts the throws the
//   shields of that stage ate at most in the battles there (or on the nearest stage below),
//   so more ammunition is worth more behind heavy shields.
// - After two losses in a row it stops buying the cheap upgrade its coins cover when the
//   other one adds more damage per coin and costs at most a few battles' coins: it saves
//   for that one before it tries again.
// - While an opened weapon costs at most a few battles' coins and would deal more for its
//   price than upgrades bought with the same coins, it saves for it instead.
// - Boosts are weighed by the same rule: attack and move speed add no damage, so it never
//   buys them; a level of the coin boost is bought when the coins it adds in the coming
//   battle (its wider coin spray on every expected hit, and its final shower) exceed its
//   price, which on these prices (3 x stage x (50 x level + 100)) takes hundreds of hits.
// - Gems (AutoplayBotGems.cpp): once the stage stops advancing past stage 20 (two losses
//   in a row), at least fifteen stages past its last reset, or against a wall (four
//   losses in a row) wherever it stands past stage 20, it resets for gems, and it buys,
//   equips and levels the skills that change a battle (the damage multiplier first), one
//   per shop at a time.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/DamagePerCoin.h"
#include "platform/Math.h"
#include "state/Int128.h"

namespace pt {

class BottomMenuManager;
class BonusSkillSRManager;
class WeaponSkilSRManager;
class ResetPanelManager;
class TopMenuManager;
class SkillShopModel;
class ScrollView;
class GameObject;
class WeaponSRManager;
class Component;
class Game;
class LevelManager;
class Lvl1EnemyManager;
class PlayahController;
class PointerReach;
class PrefsStore;
struct LevelManagerMastahSO;

class AutoplayBot {
public:
    struct Battle {
        int32_t stage = 0;  // the stage fought
        bool won = false;
        Int128 coins;       // what the battle paid out at the collect button
        int throws = 0;
        int frames = 0;     // from the battle's first frame to its post-battle screen
        // What the battle was fought with, as it began.
        int32_t weapon = 1;  // the weapon thrown, and its two upgrade levels
        int32_t powerLevel = 0;
        int32_t ammoLevel = 0;
        Int128 power;        // damage of a plain hit
        int32_t ammo = 0;    // throws it started with
        int weaponsOwned = 1;
        int32_t resets = 0;  // resets for gems made before it
        // The one-battle boosts bought for it (levels 0 to 10).
        int32_t attackSpeedBoost = 0, moveSpeedBoost = 0, coinBoost = 0;
        int32_t gems = 0;    // the gem total as the battle began
        std::string skills;  // the skills equipped, with their levels ("DMGMult 3 + YellowShield 1"), or "none"
    };
    // Battles lost in a row past stage 20 before the bot resets for gems, and how far past
    // the stage of its last reset it must be; against a wall (this many losses in a row)
    // it resets wherever it stands past stage 20.
    static constexpr int kLossesBeforeReset = 2;
    static constexpr int32_t kStagesBetweenResets = 15;
    static constexpr int kLossesAtAWall = 4;
    // While an opened weapon costs at most this many times the last battle's coins (and
    // is the better buy), the bot saves for it rather than upgrading.
    static constexpr int kBattlesToSaveFor = 3;
    // Battles lost in a row after which the bot stops buying the upgrade its coins cover
    // and saves for the one that adds the most damage per coin, while that costs at most
    // kBattlesToSaveFor battles' coins.
    static constexpr int kLossesBeforeSaving = 2;
    // Another weapon is equipped only when it deals this much more than the equipped one.
    static constexpr double kSwitchMargin = 1.05;

    // Frames a battle, or the way to the next one, may take before the bot calls it stuck:
    // five minutes of play at 30 frames per second, far beyond any battle's ammunition.
    static constexpr int kStuckFrames = 9000;
    // Frames the finger stays down before it lets go for a frame and presses again.
    static constexpr int kHoldFrames = 45;

    // `stuckFrames`: the limit above, smaller in tests.
    AutoplayBot(Game& game, float frameDt, int stuckFrames = kStuckFrames);

    // Plays on to the next battle, through it, and collects its coins. Nullopt when the
    // game got stuck; error() says where.
    std::optional<Battle> PlayBattle();
    const std::string& error() const { return error_; }

    int32_t stage() const;
    Int128 coins() const;
    // Resets for gems made so far, as the preferences count them.
    int32_t resets() const;

private:
    // Runs frames, acting on the screen before each, while the screen is one of
    // `screens`; false (with the error set, naming `doing`) when that takes too long.
    bool Advance(std::initializer_list<std::string_view> screens, std::string_view doing);
    void ActOnScreen(const std::string& screen);
    void HoldTouchArea();
    void LetGoOfTouchArea();
    void ShopOrPlay();
    // The weapon shop (AutoplayBotShop.cpp): true while it has something to do there.
    bool Shop();
    // Chooses the weapon for the coming battle and whether to save (once a menu visit).
    void Plan();
    DamagePerCoin::Weapon Offer(int weapon) const;
    // After kLossesBeforeSaving losses: true while it saves for the equipped weapon's best
    // upgrade by damage per coin rather than buying the one the coins cover.
    bool SavingForUpgrade(const DamagePerCoin::Weapon& w, double shields) const;
    bool Owns(int weapon) const;
    bool Opened(int weapon) const;  // its padlock is open
    Int128 UnlockPrice(int weapon) const;
    // The coin boost, while a level of it pays for itself in the coming battle: true while
    // it is being bought.
    bool BuyCoinBoost();
    // What the bot has learnt of a stage: the throws its shields eat, and the enemy's
    // health (from the nearest stage seen).
    double ShieldThrows(int32_t stage) const;
    double EnemyHealth(int32_t stage) const;
    void Learn(const Battle& b, const Int128& healthAtStart, const Int128& healthAtEnd);
    // Clicks the button of `weapon`'s cell bound to `operation`, scrolling the list to the
    // cell first; true while that is under way.
    bool ClickInCell(int weapon, std::string_view operation);
    // Rolls the list with the wheel until `cell` is in full view; true once it is.
    bool BringIntoView(GameObject& cell);
    // Gems (AutoplayBotGems.cpp): true while there is something to do with them.
    bool Gems();
    bool ResetForGems();
    bool SpendGems(SkillShopModel& shop, std::initializer_list<int> rows, int32_t tab);
    // Opens the top menu's tab `tab`; true once it is open.
    bool OpenTab(int32_t tab);
    // Rolls `list` with the wheel until `row` is in full view; true once it is.
    bool BringIntoView(GameObject& row, const ScrollView& list);
    // The skills in force, for the battle line.
    std::string SkillsInForce() const;
    // Answers the consent questions with no.
    void DeclineConsent();
    // Closes a full-screen house ad once it can be closed; true while one is up.
    bool HandleAd();
    // Clicks the first reachable button bound to `operation` of `target` (down and up at
    // its centre); false when none can be reached this frame.
    bool Click(Component* target, std::string_view operation);
    PointerReach Reach() const;
    void Frame();

    Game& game_;
    float frameDt_;
    int stuckFrames_;
    LevelManager& levelManager_;
    LevelManagerMastahSO& mastah_;
    PlayahController& player_;
    BottomMenuManager& bottomMenu_;
    WeaponSRManager& weaponShop_;
    Lvl1EnemyManager& enemy_;
    PrefsStore& prefs_;
    BonusSkillSRManager& bonusSkills_;
    WeaponSkilSRManager& weaponSkills_;
    ResetPanelManager& resetPanel_;
    TopMenuManager& topMenu_;
    int lossesInARow_ = 0;
    int32_t lastResetFrom_ = 0;  // the stage the last reset for gems was made from
    Component* splash_;
    std::optional<Vec2> touchAt_;  // where the finger is down on the touch area
    int heldFrames_ = 0;
    int battles_ = 0;
    Int128 lastPayout_;
    std::map<int32_t, double> shieldThrows_;  // by stage, the most seen there
    int32_t healthStage_ = 0;                // the last stage whose enemy was seen
    double healthSeen_ = 0.0;
    struct Choice {
        int weapon = 1;
        bool saving = false;
    };
    Choice plan_;
    int plannedAtBattle_ = -1;
    std::string error_;
};

}  // namespace pt
