#pragma once
// A simple player for unattended runs: it waits out the splash, holds the battle's touch
// area (letting go and pressing again now and then, as a thumb would), collects the plain
// coins after the battle, shops and taps back into play. In the weapon shop it unlocks
// the first weapon it can afford, equips the strongest weapon it owns (power ×
// ammunition) and spends the rest on that weapon's upgrades, the one that adds more per
// coin first, the other when only that one is affordable; while an opened weapon costs no
// more than a few battles' coins it saves for it instead. What is left buys attack-speed
// boosts. Gems (AutoplayBotGems.cpp): once the stage stops advancing past stage 20 it
// resets for gems, and it buys, equips and levels the skills that change a battle, one
// per shop at a time. Every press goes through the game's own input path (the wheel rolls the list to
// the cell it wants), and nothing else is switched: the attack mode stays as the game
// starts it.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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
class PlayahController;
class PointerReach;
struct LevelManagerMastahSO;

class AutoplayBot {
public:
    struct Battle {
        int32_t stage = 0;  // the stage fought
        bool won = false;
        Int128 coins;       // what the battle paid out at the collect button
        int throws = 0;
        int frames = 0;     // from the battle's first frame to its post-battle screen
        int32_t weapon = 1;  // the weapon thrown, and its two upgrade levels
        int32_t powerLevel = 0;
        int32_t ammoLevel = 0;
        int32_t gems = 0;    // the gem total as the battle began
        std::string skills;  // the skills equipped, with their levels ("DMGMult 3 + YellowShield 1"), or "none"
    };
    // Battles lost in a row past stage 20 before the bot resets for gems.
    static constexpr int kLossesBeforeReset = 3;
    // While an opened weapon costs at most this many times the last battle's coins, the
    // bot saves for it rather than upgrading.
    static constexpr int kBattlesToSaveFor = 5;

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

private:
    // Runs frames, acting on the screen before each, while the screen is one of
    // `screens`; false (with the error set, naming `doing`) when that takes too long.
    bool Advance(std::initializer_list<std::string_view> screens, std::string_view doing);
    void ActOnScreen(const std::string& screen);
    void HoldTouchArea();
    void LetGoOfTouchArea();
    void ShopOrPlay();
    bool CanBuyAttackSpeed() const;
    // The weapon shop (AutoplayBotShop.cpp): true while it has something to do there.
    bool Shop();
    bool UnlockAffordable();
    bool EquipStrongest();
    bool BuyUpgrade();
    // The weapon the bot would save for, or 0.
    int WeaponWorthSavingFor() const;
    Int128 UnlockPrice(int weapon) const;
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
    BonusSkillSRManager& bonusSkills_;
    WeaponSkilSRManager& weaponSkills_;
    ResetPanelManager& resetPanel_;
    TopMenuManager& topMenu_;
    int lossesInARow_ = 0;
    Component* splash_;
    std::optional<Vec2> touchAt_;  // where the finger is down on the touch area
    int heldFrames_ = 0;
    int battles_ = 0;
    Int128 lastPayout_;
    std::string error_;
};

}  // namespace pt
