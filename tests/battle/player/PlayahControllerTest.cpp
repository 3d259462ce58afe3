// The battle as the player drives it, stepped headless at a fixed frame time on both
// job backends: the pace of throws, critical throws, the last unit of ammunition, the
// killing blow and the lost battle, the rewarded videos' pay-out and the Zeplo countdown,
// the set-up's decorations and the hero's throwing arm and exhaust sparks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/CoinManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scene/MastahAsset.h"
#include "scene/ClosingClips.h"
#include "scene/SceneClips.h"
#include "shop/weapons/BottomMenuManager.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// Drives whole battles without a window and checks, frame by frame, what the player would see. The
// fixture starts the game on a chosen job backend and steps past the splash into the battle; the
// tests then press or release the touch area, run frames and read the controller's fields.
// Ammunition, health and stage are written straight into the game's objects, and
// ComingBackFromMenu sets up the next battle from them. Frame counts matter: a touch runs one
// frame of its own, and a test that changes the frame time first lets the smoothed one settle.
struct BattleFixture : test::TestGame {
    // The base is built without starting the game, because the job backend has to be in the
    // options before Start takes them.
    explicit BattleFixture(const std::string& backend) : test::TestGame(NotStarted{}) {
        GameOptions o = test::HeadlessOptions(dir.path());
        o.jobBackend = backend;
        Start(std::move(o));
        // The splash's hand-over time is in seconds, so it is turned into frames at 30 per second;
        // the three extra frames carry the game over the change of screen.
        Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    }
    Lvl1EnemyManager& enemy() { return *player().lvl1EnemyManager; }
    LevelManager& levelManager() { return Get<LevelManager>("LevelManager"); }
    int coinsPerPickUp() { return player().coinManager->additionalAmtPlusOne; }
    // What the rewarded video's reward-earned event does: the next frame tick pays.
    void EarnReward(int offer) {
        // Offer 1 pays the battle's coins again and offer 2 starts the Zeplo countdown. Nothing is
        // paid here: a frame has to run before the effect can be checked.
        player().rewardAdNo = offer;
        player().successRewardAd = true;
    }

    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) game->Frame(dt);
    }
    // The finger goes down (or up) on the battle's touch area, then one frame runs.
    void Touch(PointerPhase phase, float dt = test::kFrameTime) {
        const Vec2 at = ui::RectOf(*game->touchArea()).center();
        if (phase == PointerPhase::Down) {
            // A failed ASSERT leaves just this helper, before the pointer is queued, and the
            // calling test runs on; its later checks then fail as well.
            ASSERT_EQ(game->world().HitTest(at).element, game->touchArea()) << "something covers the touch area";
        }
        game->world().QueuePointer({phase, at});
        game->Frame(dt);
    }
    // Keeps throws from reaching anything, so no hit slows the game down.
    void HideTarget() { enemy().gameObject().SetActive(false); }
};

class PlayahControllerTest : public testing::TestWithParam<std::string> {};

// Each TEST_P of this suite runs once per name, and GetParam hands the name to the fixture, so
// both backends have to give the same frame counts.
INSTANTIATE_TEST_SUITE_P(Backends, PlayahControllerTest, testing::Values("inline", "threaded"));

// One row of the pace table. Gaps of 7, 8 and 8 mean throws on frames 0, 7, 15 and 23, with frame
// 0 being the press itself.
struct PaceCase {
    const char* name;
    float dt;
    int atkSpeedLevel;
    bool noDelay;               // delaySpamMAXVAL forced to 0
    std::vector<int> gaps;      // frames between the first throws
};

// A gap is a whole number of frames, so a higher level shows only once it saves entire frames: at
// 30 fps level 8 still throws like level 0, and level 9 is the first row to drop from 8 frames to
// 6. The same pace is not the same time at every rate either: 8 frames at 30 fps last 0.27 s, 12
// frames at 60 fps 0.2 s.
TEST_P(PlayahControllerTest, HeldFingerThrowsAtAFramePaceSetByTheAttackSpeed) {
    const PaceCase cases[] = {
            {"30 fps, level 0", 1.0f / 30.0f, 0, false, {7, 8, 8}},
            {"30 fps, level 8", 1.0f / 30.0f, 8, false, {7, 8, 8}},
            {"30 fps, level 9", 1.0f / 30.0f, 9, false, {5, 6, 6}},
            {"30 fps, no delay", 1.0f / 30.0f, 0, true, {5, 6, 6}},
            {"60 fps, level 2", 1.0f / 60.0f, 2, false, {11, 12, 12}},
            {"60 fps, level 3", 1.0f / 60.0f, 3, false, {9, 10, 10}},
            {"60 fps, level 9", 1.0f / 60.0f, 9, false, {7, 8, 8}},
            {"60 fps, level 15", 1.0f / 60.0f, 15, false, {5, 6, 6}},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f(GetParam());
        f.HideTarget();
        GameObject& shopObject = f.game->world().Create("BottomMenuForTest");
        shopObject.SetActive(false);
        BottomMenuManager& boosts = shopObject.Add<BottomMenuManager>();
        boosts.currentATKSpeedLVL = c.atkSpeedLevel;
        f.player().bottomMenuManager = &boosts;
        // The battle is set up again after the level is in place, and the delay is overridden only
        // after that, so the set-up cannot replace the forced zero.
        f.player().ComingBackFromMenu();
        if (c.noDelay) f.player().delaySpamMAXVAL = 0.0f;
        f.Frames(10, c.dt);  // the smoothed frame time settles on the new rate

        const int ammoBefore = f.player().ammoAmount;
        f.Touch(PointerPhase::Down, c.dt);
        EXPECT_EQ(f.player().ammoAmount, ammoBefore - 1) << "the first throw comes with the press";
        std::vector<int> throwFrames{0};
        int ammo = f.player().ammoAmount;
        // Runs until there is one throw more than there are gaps, here four throws for three gaps.
        // The limit of 60 frames ends the loop if throwing stops, and the list of gaps then comes
        // out too short and fails the comparison.
        for (int frame = 1; frame < 60 && throwFrames.size() <= c.gaps.size(); ++frame) {
            f.Frames(1, c.dt);
            if (f.player().ammoAmount != ammo) {
                // A frame may cost one unit at most; two throws in the same frame would otherwise
                // pass as one.
                EXPECT_EQ(f.player().ammoAmount, ammo - 1);
                ammo = f.player().ammoAmount;
                throwFrames.push_back(frame);
            }
        }
        std::vector<int> gaps;
        // Differences between neighbours: throws on frames 0, 7, 15 and 23 give 7, 8 and 8.
        for (std::size_t i = 1; i < throwFrames.size(); ++i) gaps.push_back(throwFrames[i] - throwFrames[i - 1]);
        EXPECT_EQ(gaps, c.gaps);
    }
}

TEST_P(PlayahControllerTest, ReleasingEndsTheCycleAndTheNextPressThrowsAtOnce) {
    BattleFixture f(GetParam());
    f.HideTarget();
    const int ammo = f.player().ammoAmount;
    f.Touch(PointerPhase::Down);
    f.Touch(PointerPhase::Up);
    // Twenty frames are longer than two gaps of the slowest pace at this rate, so a cycle that
    // outlived the release would have thrown again by now.
    f.Step(20);
    EXPECT_EQ(f.player().ammoAmount, ammo - 1) << "one throw for one tap";
    EXPECT_FALSE(f.player().isShooting);
    f.Touch(PointerPhase::Down);
    EXPECT_EQ(f.player().ammoAmount, ammo - 2);
}

// The time between the two throws is gapFrames times dt. With 1/32 s, 16 frames are exactly 0.5 s
// in binary, so the row tests that the limit itself still counts as critical, and 17 frames give
// 0.53125 s.
struct CritCase {
    const char* name;
    float dt;
    int gapFrames;
    bool critical;
};

TEST_P(PlayahControllerTest, AThrowWithinHalfASecondOfTheLastIsCritical) {
    const CritCase cases[] = {
            {"exactly 0.5 s", 1.0f / 32.0f, 16, true},
            {"0.53 s", 1.0f / 32.0f, 17, false},
            {"0.49 s", 1.0f / 100.0f, 49, true},
            {"0.51 s", 1.0f / 100.0f, 51, false},
    };
    for (const CritCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f(GetParam());
        f.HideTarget();
        f.Frames(10, c.dt);
        const int ammo = f.player().ammoAmount;
        f.Touch(PointerPhase::Down, c.dt);
        EXPECT_FALSE(f.player().canUseCritDMG) << "the battle's first throw";
        f.Touch(PointerPhase::Up, c.dt);
        // Two frames are left out because the release and the second press run one each: for a gap
        // of 16 that is 1 + 14 + 1 frames after the first throw.
        f.Frames(c.gapFrames - 2, c.dt);
        // Were the first cycle still running, the press might not throw in its own frame and the
        // gap would no longer be the one in the table.
        EXPECT_FALSE(f.player().isShooting) << "the first cycle is over";
        f.Touch(PointerPhase::Down, c.dt);
        EXPECT_EQ(f.player().ammoAmount, ammo - 2);
        EXPECT_EQ(f.player().canUseCritDMG, c.critical);
    }
}

// The throw does 10 damage, so 10 health ends at 0 and wins, while 11 leaves 1 and loses although
// the last throw hit.
struct LastThrowCase {
    const char* name;
    int health;
    bool destroyed;
};

TEST_P(PlayahControllerTest, TheLastUnitOfAmmunitionStillFliesAndCanWin) {
    const LastThrowCase cases[] = {{"health exactly the damage", 10, true}, {"one point more", 11, false}};
    for (const LastThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f(GetParam());
        ASSERT_FALSE(f.player().summoningEnemy) << "the enemy has arrived";
        ASSERT_EQ(f.player().powerAmount, Int128(10));
        f.player().ammoAmount = 1;
        f.enemy().enemyHealth = Int128(c.health);
        f.Touch(PointerPhase::Down);
        f.Touch(PointerPhase::Up);
        EXPECT_EQ(f.player().ammoAmount, 0);
        EXPECT_EQ(f.player().ammoAmountText->text, "0");
        f.Step(20);
        EXPECT_EQ(f.enemy().enemyHealth, Int128(c.health - 10)) << "the throw reached the enemy";
        EXPECT_EQ(f.player().runningSuccessfulDeathBoolOnlyOnce, c.destroyed);
        // The stage goes up with the killing blow, well before the post-battle screen appears.
        EXPECT_EQ(f.so().currentLvlIntSO, c.destroyed ? 1 : 0);
        EXPECT_FALSE(f.player().touchAreaGO->activeSelf()) << "no more throws in this battle";
        // Won and lost battles take different times to reach the screen, so it is waited for, up
        // to 900 frames or 30 s of play.
        for (int frame = 0; frame < 900 && f.game->Screen() != "post-battle"; ++frame) f.Step();
        EXPECT_EQ(f.player().postBattleTitleText->text, c.destroyed ? "CONGRATULATIONS!" : "TRY AGAIN!");
    }
}

TEST_P(PlayahControllerTest, RunningOutOfAmmunitionLosesTheBattleAfterTheRocketDelay) {
    BattleFixture f(GetParam());
    f.player().ammoAmount = 2;
    // Health far above what two throws can do, so running out of ammunition is the sole way this
    // battle can end.
    f.enemy().enemyHealth = Int128(1000000);
    EXPECT_TRUE(f.player().planetMaskGO->activeSelf());
    EXPECT_TRUE(f.player().planetAlphaCloudMaskGO->activeSelf());
    f.Touch(PointerPhase::Down);
    // The press throws the first unit at once and the held finger throws the second on frame 7, so
    // eight frames are enough to empty the stock.
    f.Step(8);
    EXPECT_EQ(f.player().ammoAmount, 0);
    EXPECT_TRUE(f.player().ranOutOfAmmo);
    f.Touch(PointerPhase::Up);
    // 1.2 s after the last throw the enemy's rocket strikes; when it is over the enemy
    // drops, then climbs away.
    f.Step(24);
    // Counting the press as frame 0, the last throw is on frame 7 and 1.2 s later is frame 43.
    // This check stands at frame 33, before the rocket, and the next at frame 45, just after it.
    EXPECT_FALSE(f.player().EnemyDeathRocketGO->activeSelf());
    f.Step(12);
    EXPECT_TRUE(f.player().EnemyDeathRocketGO->activeSelf());
    f.Step(static_cast<int>(clips::kRocket.finish * 30.0f) + 2);
    EXPECT_TRUE(f.player().moveEnemyBack);
    EXPECT_EQ(f.game->Screen(), "closing") << "the enemy retreats before the post-battle screen";
    f.Step(40);
    EXPECT_EQ(f.game->Screen(), "post-battle");
    EXPECT_EQ(f.player().postBattleTitleText->text, "TRY AGAIN!");
    EXPECT_EQ(f.so().currentLvlIntSO, 0) << "a lost stage is played again";
    EXPECT_TRUE(f.game->world().FindObject("EnemyMastah")->transform.localPosition.y > 6.0f);
    EXPECT_FALSE(f.player().planetMaskGO->activeSelf()) << "the planet is gone";
    EXPECT_FALSE(f.player().planetAlphaCloudMaskGO->activeSelf());
    f.player().ComingBackFromMenu();
    EXPECT_TRUE(f.player().planetMaskGO->activeSelf()) << "and back for the next battle";
    EXPECT_TRUE(f.player().planetAlphaCloudMaskGO->activeSelf());
}

TEST_P(PlayahControllerTest, AutomaticModeThrowsByItselfAndATapTurnsTheHeroRound) {
    BattleFixture f(GetParam());
    f.HideTarget();
    const int ammo = f.player().ammoAmount;
    GameObject* modeButton = f.game->world().FindObject("AttackModeButton");
    ASSERT_NE(modeButton, nullptr);
    ASSERT_TRUE(f.Click(*modeButton));
    EXPECT_FALSE(f.player().attackMode);
    // With gaps of 7 and 8 frames the throws fall on frames 0, 7 and 15, and the next would come
    // on frame 23, so sixteen steps leave room for three.
    f.Step(16);
    EXPECT_EQ(f.player().ammoAmount, ammo - 3) << "one throw at once, then one every 8 frames";
    // Read right before the tap, because the hero also turns by himself while he walks; few frames
    // are left in which that could be mistaken for the tap.
    const bool wasMovingRight = f.player().jobArrays()->movingRightArray[0];
    f.Touch(PointerPhase::Down);
    f.Touch(PointerPhase::Up);
    EXPECT_NE(f.player().jobArrays()->movingRightArray[0], wasMovingRight);
    EXPECT_TRUE(f.player().isShooting) << "taps do not stop automatic throwing";
    ASSERT_TRUE(f.Click(*modeButton));
    EXPECT_TRUE(f.player().attackMode);
    EXPECT_FALSE(f.player().isShooting);
}

TEST_P(PlayahControllerTest, TheDoubledCoinsVideoPaysTheBattlesCoinsASecondTime) {
    BattleFixture f(GetParam());
    f.levelManager().finalCollectedCoinVal = Int128(40);
    const Int128 before = f.so().TotalCoinCountInt128SO;
    f.EarnReward(1);
    f.Step();
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, before + Int128(40));
    EXPECT_FALSE(f.player().successRewardAd) << "paid once";
    // The two rewards share one flag, so the coin offer must not start the countdown.
    EXPECT_FALSE(f.player().startZeploCountDown);
    // A second frame shows that the flag was cleared; if it were still set, another 40 coins would
    // be added.
    f.Step();
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, before + Int128(40));
}

// The value of zeploCarInt picks the reward: 1 suspends the ads, 0 doubles the coins. Each row
// also checks that the other reward's effect stays away.
struct ZeploCase {
    const char* name;
    int zeploCarInt;
    const char* picture;
    bool immunity;        // zeploAdImmunity while the countdown runs
    int coinsPerPickUp;   // on stage 0, while it runs
};

TEST_P(PlayahControllerTest, TheZeploRewardLastsTwoMinutesThenIsUndone) {
    const ZeploCase cases[] = {
            {"no ads", 1, "zeplo_no_ads", true, 1},
            {"double coins", 0, "zeplo_double_coin", false, 2},
    };
    for (const ZeploCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f(GetParam());
        f.HideTarget();
        ASSERT_EQ(f.coinsPerPickUp(), 1);
        f.levelManager().zeploCarInt = c.zeploCarInt;
        f.EarnReward(2);
        f.Step();
        PlayahController& p = f.player();
        EXPECT_TRUE(p.startZeploCountDown);
        EXPECT_TRUE(p.ZeploCanvasBaseGO->activeInHierarchy());
        EXPECT_TRUE(p.ZeploCanvasTextGO->activeInHierarchy());
        EXPECT_EQ(p.ZeploCanvasBaseIMG->sprite, c.picture);
        // After one frame 119.97 s are left, and the text cuts off the fraction instead of
        // rounding it up to 2:00.
        EXPECT_EQ(p.zeploCanvasText->text, "1:59") << "the first frame already counts";
        EXPECT_EQ(f.levelManager().zeploAdImmunity, c.immunity);
        EXPECT_EQ(f.coinsPerPickUp(), c.coinsPerPickUp);

        // Fourteen frames take 0.467 s of the 0.49 s and leave 0.023 s; the fifteenth would go
        // below zero, so the field has to end at exactly 0.
        p.zeploCountDownFloat = 0.49f;
        f.Step(14);
        EXPECT_TRUE(p.startZeploCountDown) << "0.02 s left";
        f.Step();
        EXPECT_FALSE(p.startZeploCountDown);
        EXPECT_EQ(p.zeploCountDownFloat, 0.0f);
        EXPECT_FALSE(p.ZeploCanvasBaseGO->activeSelf());
        EXPECT_FALSE(p.ZeploCanvasTextGO->activeSelf());
        EXPECT_FALSE(f.levelManager().zeploAdImmunity);
        // Ending the countdown must bring the price back within the running battle, without
        // waiting for the next set-up.
        EXPECT_EQ(f.coinsPerPickUp(), 1);
    }
}

TEST_P(PlayahControllerTest, TheZeploCountDownShowsMinutesAndTwoDigitSeconds) {
    const struct {
        float left;
        const char* text;
    } cases[] = {{120.0f, "2:00"}, {61.0f, "1:01"}, {59.5f, "0:59"}, {10.0f, "0:10"}, {9.0f, "0:09"}};
    BattleFixture f(GetParam());
    f.HideTarget();
    // A frame time exact in binary, so the time left lands exactly where it is put.
    constexpr float kDt = 1.0f / 32.0f;
    f.Frames(10, kDt);  // the smoothed frame time settles on it
    f.levelManager().zeploCarInt = 1;
    f.EarnReward(2);
    f.Frames(1, kDt);
    for (const auto& c : cases) {
        // The frame subtracts its time before it writes the text, so one frame is added in
        // advance: 61 s plus 1/32 s is shown as 1:01.
        f.player().zeploCountDownFloat = c.left + kDt;
        f.Frames(1, kDt);
        EXPECT_EQ(f.player().zeploCanvasText->text, c.text) << c.left << " s left";
    }
}

TEST(PlayahControllerCoins, CoinsPerPickUpGrowWithTheStage) {
    // The rows for stage 100 show how the boosts combine. They fit a tenth more per multiplier
    // level, cut to a whole number before the Zeplo doubles it: 69 times 1.3 is 89.7, so 89, and
    // twice that is 178. Doubling first would give 179.
    const struct {
        int stage;
        int coinMultLevel;
        bool zeplo;
        int coins;
    } cases[] = {
            {0, 0, false, 1},      {1, 0, false, 1},  {2, 0, false, 2},       {29, 0, false, 21}, {100, 0, false, 69},
            {100, 0, true, 138},   {100, 3, true, 178}, {100, 10, false, 138}, {5, 3, false, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayahController::CoinsPerPickUp(c.stage, c.coinMultLevel, c.zeplo), c.coins)
                << "stage " << c.stage << ", coin multiplier " << c.coinMultLevel << ", Zeplo " << c.zeplo;
}

TEST_P(PlayahControllerTest, EachBattleSetUpPricesAPickUpForItsStageAndTheZeploReward) {
    BattleFixture f(GetParam());
    f.so().currentLvlIntSO = 100;
    f.player().ComingBackFromMenu();
    EXPECT_EQ(f.coinsPerPickUp(), 69);
    f.levelManager().zeploCarInt = 0;
    f.EarnReward(2);
    f.Step();
    EXPECT_EQ(f.coinsPerPickUp(), 138);
    f.player().ComingBackFromMenu();
    // The set-up prices the coin from the stage again and doubles it once; doubling the price
    // already in place would give 276.
    EXPECT_EQ(f.coinsPerPickUp(), (68 + 1) * 2) << "a battle set up while the countdown runs";
}

TEST_P(PlayahControllerTest, StageZeroShowsTheTutorialHandUntilTheFirstPress) {
    BattleFixture f(GetParam());
    f.HideTarget();
    ASSERT_EQ(f.player().GetCurrentTempoInt, 0);
    EXPECT_TRUE(f.player().tutorialHandGO->activeInHierarchy());
    EXPECT_FALSE(f.player().satelliteGO->activeSelf()) << "no satellite on stage 0";
    // The hand has to vanish in the frame of the press, not at the release.
    f.Touch(PointerPhase::Down);
    EXPECT_FALSE(f.player().tutorialHandGO->activeSelf());
    f.Touch(PointerPhase::Up);
    f.so().currentLvlIntSO = 1;
    // A set-up on a later stage must not bring the hand back.
    f.player().ComingBackFromMenu();
    EXPECT_FALSE(f.player().tutorialHandGO->activeSelf());
}

TEST_P(PlayahControllerTest, AboutOneBattleInThreeShowsTheSatelliteOnAHeadingWithin66Degrees) {
    BattleFixture f(GetParam());
    // Stage 0 never shows the satellite, so the counting is done on a later stage.
    f.so().currentLvlIntSO = 3;
    GameObject& satellite = *f.player().satelliteGO;
    constexpr int kBattles = 200;
    int shown = 0;
    float leftmost = 0.0f, rightmost = 0.0f;
    for (int i = 0; i < kBattles; ++i) {
        // Hidden before each set-up, so a satellite left over from the battle before is not
        // counted again.
        satellite.SetActive(false);
        f.player().ComingBackFromMenu();
        if (!satellite.activeSelf()) continue;
        ++shown;
        const float heading = f.player().satelliteXform->localEulerAngles().z;
        // The angle is read as 0 to 360 degrees, so a lean to the other side comes out large: 350
        // becomes -10 and can be compared with the limit of 66.
        const float turn = heading > 180.0f ? heading - 360.0f : heading;
        EXPECT_LE(std::abs(turn), 66.0f + 1e-3f);
        leftmost = std::min(leftmost, turn);
        rightmost = std::max(rightmost, turn);
    }
    // With 200 battles the tolerance accepts 50 to 90 satellites around the expected 70, about
    // three standard deviations, which leaves room for chance.
    EXPECT_NEAR(static_cast<float>(shown) / kBattles, 0.35f, 0.1f) << shown << " of " << kBattles;
    // Headings past 40 degrees on both sides prove that the whole range is used, as a fixed
    // heading of 0 would pass the limit too.
    EXPECT_LT(leftmost, -40.0f);
    EXPECT_GT(rightmost, 40.0f);
    // It crosses the sky and hides by itself.
    for (int i = 0; i < 100 && !satellite.activeSelf(); ++i) f.player().ComingBackFromMenu();
    ASSERT_TRUE(satellite.activeSelf());
    // Still flying after 8 s and hidden after 17 s in all, so the crossing has to end between the
    // two.
    f.Step(8 * 30);
    EXPECT_TRUE(satellite.activeSelf()) << "halfway across";
    f.Step(9 * 30);
    EXPECT_FALSE(satellite.activeSelf());
}

TEST_P(PlayahControllerTest, EachThrowSwingsTheArmAndEachTurnBurstsTheExhaustSparks) {
    BattleFixture f(GetParam());
    f.HideTarget();
    Animator& arm = *f.player().playahArmAnim;
    EXPECT_FALSE(arm.enabled()) << "the arm rests until the first throw";
    f.Touch(PointerPhase::Down);
    EXPECT_TRUE(arm.enabled());
    EXPECT_TRUE(arm.isPlaying());
    const int ammo = f.player().ammoAmount;
    float before = 0.0f;
    // Holds the finger down until the next throw. The animation time kept is that of the frame
    // before it, so a smaller value afterwards can only come from a restart.
    while (f.player().ammoAmount == ammo) {
        before = arm.normalizedTime();
        f.Step();
    }
    EXPECT_LT(arm.normalizedTime(), before) << "the second throw swings it again from the start";
    f.Touch(PointerPhase::Up);

    ParticleSystem& sparks = *f.player().exhaustSparkPS[0];
    // In automatic mode a tap turns the hero instead of starting a throw, which is what fires the
    // sparks.
    f.player().changeATKMode();
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        f.Step(20);
        // Starting from no sparks at all ties the count after the tap to this turn, and two rounds
        // cover a turn each way.
        ASSERT_EQ(sparks.particleCount(), 0) << "the last burst is over";
        f.Touch(PointerPhase::Down);
        f.Touch(PointerPhase::Up);
        EXPECT_GT(sparks.particleCount(), 0) << "a tap turns the hero round with a burst of sparks";
    }
}

// A hit's ring fades while it grows and is gone once grown, so none is left over the
// enemy, nor on the screens after the battle; a ring taken again while it fades starts
// afresh.
TEST_P(PlayahControllerTest, AHitRingFadesAsItGrowsAndIsGoneOnceGrown) {
    BattleFixture f(GetParam());
    f.enemy().enemyHealth = Int128(1000000);
    f.Touch(PointerPhase::Down);
    f.Touch(PointerPhase::Up);
    // Gives the first active ring of the pool, or null when none is shown.
    const auto shownRing = [&]() -> GameObject* {
        for (GameObject* ring : f.player().EnemyHitRingsGO)
            if (ring->activeSelf()) return ring;
        return nullptr;
    };
    for (int frame = 0; frame < 30 && shownRing() == nullptr; ++frame) f.Step();
    GameObject* ring = shownRing();
    ASSERT_NE(ring, nullptr) << "the throw hit";
    const SpriteRenderer& look = *ring->Get<SpriteRenderer>();
    float alpha = 1.0f, scale = 0.0f;
    // Alpha and scale are noted before each step, so after the loop they still hold the last frame
    // in which the ring was visible.
    for (int frame = 0; frame < 120 && ring->activeSelf(); ++frame) {
        EXPECT_LE(look.color.a, alpha) << "frame " << frame;
        alpha = look.color.a;
        scale = ring->transform.localScale.x;
        f.Step();
    }
    EXPECT_FALSE(ring->activeSelf()) << "the grown ring hides itself";
    EXPECT_LT(alpha, 0.1f) << "after fading out";
    EXPECT_GT(scale, 6.0f) << "while it grew";

    // Six hits in a row: the sixth takes the oldest of the five rings again, still fading.
    const Vec3 at = f.enemy().gameObject().transform.localPosition;
    for (int hit = 0; hit < 5; ++hit) {
        f.player().SpawnEnemyHitStarPieces(at);
        f.Step(3);
    }
    // The pool is used in turn, and enemyHitRingINT is the ring taken last; the one after it,
    // modulo 5, is the oldest and the next to be reused. With the index at 4 that is ring 0.
    GameObject& first = *f.player().EnemyHitRingsGO[static_cast<std::size_t>(f.player().enemyHitRingINT + 1) % 5];
    ASSERT_TRUE(first.activeSelf());
    // The ring has to be visibly faded first, or the alpha above 0.95 after the next hit would
    // prove nothing.
    ASSERT_LT(first.Get<SpriteRenderer>()->color.a, 0.9f);
    f.player().SpawnEnemyHitStarPieces(at);
    f.Step();
    EXPECT_GT(first.Get<SpriteRenderer>()->color.a, 0.95f) << "shown afresh";
    EXPECT_LT(first.transform.localScale.x, 1.0f);
}

TEST_P(PlayahControllerTest, AThrownCopyKeepsTheMirroredLookOfAHeroFacingLeftAllTheWay) {
    for (const float facing : {-1.0f, 1.0f}) {
        SCOPED_TRACE(facing);
        BattleFixture f(GetParam());
        f.HideTarget();
        PlayahController& p = f.player();
        // The hero changes direction as he walks, so the test waits up to 600 frames for the
        // wanted side. Comparing floats with equality works because the facing is exactly -1 or 1.
        for (int frame = 0; frame < 600 && p.playahChildXformLocalScaleXFloat != facing; ++frame) f.Step();
        ASSERT_EQ(p.playahChildXformLocalScaleXFloat, facing) << "the hero walks both ways";
        // Read before the press, because it is the pool slot the coming throw takes.
        const auto k = static_cast<std::size_t>(p.weaponPrefabPoolCount);
        f.Touch(PointerPhase::Down);
        f.Touch(PointerPhase::Up);
        const Transform& copy = *p.weaponPrefabCloneXform[k];
        for (int frame = 0; frame < 20; ++frame) {
            ASSERT_TRUE(copy.gameObject().activeSelf()) << frame;
            // The sign the renderer mirrors by: its x and y axes as drawn on the screen.
            const glm::mat4 m = copy.WorldMatrix();
            // The determinant of the two axes on the screen. A mirrored x axis makes it negative,
            // while a plain rotation keeps it positive, even a half turn where both axes change
            // sign; so the spin of the thrown copy does not disturb the check.
            const float handedness = m[0].x * m[1].y - m[0].y * m[1].x;
            EXPECT_EQ(handedness < 0.0f, facing < 0.0f) << "frame " << frame;
            f.Step();
        }
    }
}

}  // namespace
}  // namespace pt
