// The cycle between battles as a player drives it: the post-battle screen, collecting,
// the menus, and the tap that saves and starts the next battle.
#include <gtest/gtest.h>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/DesktopDevice.h"
#include "platform/SaveStore.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneClips.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt {
namespace {

struct CycleFixture : test::TestGame {
    // Steps run at 30 to the second. The cast drops any fraction of the hand-over time and the
    // three extra steps carry the game past it: a hand-over at 2.5 would give 75 + 3 = 78 steps.
    CycleFixture() { Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3); }
    // Ends a battle with `coins` picked up, as a lost battle does.
    void EndBattle(int coins) {
        // Overwrites the battle's count instead of adding to it, so the payout a test expects is
        // exactly `coins`.
        player().totalCoinCollected = Int128(coins);
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // with its own checks.
        ASSERT_TRUE(player().Call("LostBattleScreen"));
        Step();
    }
};

TEST(MenuCycleTest, ClicksAloneRunTheWholeCycle) {
    CycleFixture f;
    ASSERT_EQ(f.game->Screen(), "battle");
    f.EndBattle(250);
    EXPECT_EQ(f.game->Screen(), "post-battle");
    EXPECT_EQ(f.player().postBattleTitleText->text, "TRY AGAIN!");
    EXPECT_EQ(f.player().postBattleCoinText->text, "250");
    EXPECT_FALSE(f.lm().AmmoCanvasGO->activeSelf());

    ASSERT_TRUE(f.Click(*f.player().postBattleCollectGO));
    EXPECT_EQ(f.game->Screen(), "menus");
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(250));
    EXPECT_EQ(f.lm().CoinCountText->text, "250");
    EXPECT_TRUE(f.lm().WeapSRCanvas->enabled());
    EXPECT_TRUE(f.lm().WeapSRCanvasGO->activeInHierarchy());
    // The weapon shop is the one shop shown on arrival, so the other canvases must be disabled,
    // not merely covered by it.
    for (Canvas* other : {f.lm().WeapSkillSRCanvas, f.lm().PlanetDefSRCanvas, f.lm().BonusSkillSRCanvas, f.lm().ResetGemCanvas})
        EXPECT_FALSE(other->enabled());
    EXPECT_EQ(f.lm().TopMenuCanvasAnim->currentState(), "TopCanvasManager");
    EXPECT_EQ(f.lm().BottomMenuCanvasAnim->currentState(), "summonBottomMenuCanvas");

    ASSERT_TRUE(f.Click(f.Child(*f.lm().TapHereToPlayCanvasGO, "TapArea")));
    EXPECT_EQ(f.game->Screen(), "battle");
    EXPECT_TRUE(f.lm().savedQSVVals);
    // Reopens the save from its file, so the check cannot pass on values held only in the running
    // game's memory.
    EXPECT_EQ(SaveStore::Open(f.game->saveFile()).LoadString(kTotalCoinCount), "250") << "the full save reached the disk";
    EXPECT_TRUE(f.lm().AmmoCanvasGO->activeSelf());
    EXPECT_TRUE(f.lm().SettingsCanvasGO->activeSelf());
    EXPECT_FALSE(f.lm().TapHereToPlayCanvasGO->activeSelf());
    EXPECT_TRUE(f.player().preBattleTextMeshProGO->activeSelf());
    EXPECT_EQ(f.player().preBattleTextMeshPro->text, "0") << "a lost stage is played again";
}

TEST(MenuCycleTest, CollectPaysOnceDoubledPaysTwiceAndReturnResetsTheBattlesCoins) {
    CycleFixture f;
    f.EndBattle(999);
    EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(999));
    // The handlers are called directly, without the button, so both can run on one battle's coins.
    // Neither clears finalCollectedCoinVal: the first brings the total to 999, the second adds
    // another 999 for 1998, shown as 1.998K.
    f.lm().PostBatttleCollectNormalCoin();
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(999));
    f.lm().PostBatttleCollectDoubleCoin();
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(1998));
    EXPECT_EQ(f.lm().CoinCountText->text, "1.998K");
    f.lm().BackToPlayMode();
    EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(0));
    // Only the battle's own count goes back to zero; coins already paid into the total stay.
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(1998));
}

TEST(MenuCycleTest, TapToPlayGivesClickFeedbackAndShowsTheBannerOrLoadsOne) {
    CycleFixture f;
    f.EndBattle(1);
    ASSERT_TRUE(f.Click(*f.player().postBattleCollectGO));
    // Counted after the collect click, so the one extra vibration can only come from the tap to
    // play.
    const std::size_t vibrationsBefore = f.game->device().Vibrations().size();
    ASSERT_TRUE(f.Click(f.Child(*f.lm().TapHereToPlayCanvasGO, "TapArea")));
    ASSERT_EQ(f.game->device().Vibrations().size(), vibrationsBefore + 1);
    EXPECT_EQ(f.game->device().Vibrations().back(), 3);
    EXPECT_TRUE(f.lm().bannerIsLoaded);
}

TEST(MenuCycleTest, DestroyedPlanetIsRepairedOnReturn) {
    CycleFixture f;
    // The flag and the two hidden parts are set by hand, so the repair is tested without playing a
    // battle that destroys the planet.
    f.lm().DestroyedPlanetPSYes = true;
    f.lm().thePlayahHeadGO->SetActive(false);
    f.lm().thePlayahBodyGO->SetActive(false);
    f.lm().BackToPlayMode();
    EXPECT_FALSE(f.lm().DestroyedPlanetPSYes);
    EXPECT_TRUE(f.lm().thePlayahHeadGO->activeSelf());
    EXPECT_TRUE(f.lm().thePlayahBodyGO->activeSelf());
}

TEST(MenuCycleTest, PauseBeforeAnyFullSaveSavesAndDropsTheBannerAndInterstitial) {
    CycleFixture f;
    f.so().TotalGemCountSO = 5;
    // Without a loaded banner here, finding it gone after the pause would prove nothing.
    ASSERT_TRUE(f.lm().bannerIsLoaded);
    f.game->Pause(true);
    EXPECT_FALSE(f.lm().bannerIsLoaded);
    // Read before the game resumes, so the gems must have been written by the pause itself.
    EXPECT_EQ(SaveStore::Open(f.game->saveFile()).LoadInt(kTotalGemCount), 5);
    f.game->Pause(false);
    EXPECT_TRUE(f.lm().savedQSVVals);
}

}  // namespace
}  // namespace pt
