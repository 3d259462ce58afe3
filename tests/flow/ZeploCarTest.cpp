// The Zeplo car: when it comes by before a battle, the label it carries, the panel its
// tap opens, "no thank you", and the rewarded video that pays its reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/player/CoinManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "flow/TurnOffZeploCar.h"
#include "platform/ScriptedRandom.h"
#include "shop/weapons/WeaponSRManager.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneClips.h"
#include "scene/ZeploScene.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// A run whose draws the test decides from the tap that starts the next battle on.
struct ZeploFixture : test::TestGame {
    explicit ZeploFixture(bool adsFill = true) : test::TestGame(NotStarted{}) {
        GameOptions o = test::HeadlessOptions(dir.path());
        o.adsFill = adsFill;
        auto scripted = std::make_unique<ScriptedRandom>(1);
        random = scripted.get();
        o.random = std::move(scripted);
        Start(std::move(o));
        Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    }
    GameObject& Panel() { return Child(*lm().ZeploMenuCamvasGO, "Panel"); }
    // From a lost battle through the menus into the battle of `stage`, every draw of the
    // tap coming out as `fraction` (so the car's two draws do too).
    void PlayStage(int stage, float fraction) {
        ASSERT_TRUE(player().Call("LostBattleScreen"));
        Step();
        ASSERT_TRUE(Click(*player().postBattleCollectGO));
        ASSERT_EQ(game->Screen(), "menus");
        so().currentLvlIntSO = stage;
        for (int i = 0; i < kScriptedDraws; ++i) random->Push(fraction);
        ASSERT_TRUE(Click(Child(*lm().TapHereToPlayCanvasGO, "TapArea")));
    }
    // Far enough into its flight that the car is over the middle of the screen.
    void CarOverTheMiddle() { Step(static_cast<int>(clips::kZeploCar.turn * 0.5f * 30.0f)); }

    static constexpr int kScriptedDraws = 400;
    ScriptedRandom* random = nullptr;
};

struct OfferCase {
    const char* name;
    int stage;
    float fraction;  // the chance draw, and the reward draw after it
    bool videoReady;
    bool countDownRunning;
    bool offered;
    int reward;  // zeploCarInt when offered
};

TEST(ZeploCarTest, TheCarComesByAfterStageThreeOneBattleInTwoWhenAVideoIsReadyAndNoRewardRuns) {
    const OfferCase cases[] = {
            {"stage 3", 3, 0.0f, true, false, false, 0},
            {"stage 4, double coins", 4, 0.0f, true, false, true, 0},
            {"stage 4, no ads at the chance's edge", 4, 0.5f, true, false, true, 1},
            {"just over the chance", 4, 0.51f, true, false, false, 0},
            {"no video ready", 12, 0.0f, false, false, false, 0},
            {"a reward's countdown running", 12, 0.0f, true, true, false, 0},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZeploFixture f(c.videoReady);
        f.player().startZeploCountDown = c.countDownRunning;
        f.PlayStage(c.stage, c.fraction);
        LevelManager& lm = f.lm();
        EXPECT_EQ(lm.ZeploCarGO->activeSelf(), c.offered);
        if (!c.offered) continue;
        EXPECT_EQ(lm.zeploCarInt, c.reward);
        EXPECT_EQ(lm.ZeploCarx2TextGO->activeSelf(), c.reward == 0);
        EXPECT_EQ(lm.ZeploCarNoAdsTextGO->activeSelf(), c.reward == 1);
        EXPECT_FALSE(lm.ZeploMenuCamvasGO->activeSelf()) << "the panel waits for a tap on the car";
    }
}

TEST(ZeploCarTest, TheCarCrossesTheBattleTurnsItsLabelBackAndHidesItself) {
    ZeploFixture f;
    f.PlayStage(5, 0.0f);
    GameObject& car = *f.lm().ZeploCarGO;
    ASSERT_TRUE(car.activeSelf());
    const Transform& label = f.lm().ZeploCarx2TextGO->parent()->transform;
    EXPECT_EQ(label.gameObject().rect()->anchoredPosition, TurnOffZeploCar::normalDirPos);
    f.Step(static_cast<int>(clips::kZeploCar.turn * 30.0f) + 2);
    EXPECT_EQ(label.gameObject().rect()->anchoredPosition, TurnOffZeploCar::flippedDirPos);
    f.Step(static_cast<int>((clips::kZeploCar.end - clips::kZeploCar.turn) * 30.0f) + 2);
    EXPECT_FALSE(car.activeSelf());
}

struct PanelCase {
    float fraction;
    const char* title;
    const char* subTitle;
    const char* giveMe;
    const char* picture;
};

TEST(ZeploCarTest, TappingTheCarOpensThePanelOfItsRewardAndNoThankYouClosesIt) {
    const PanelCase cases[] = {
            {0.0f, "X2 COIN BONUS", "DOUBLE your coins!", "GIVE ME DOUBLE COINS!", "zeplo_double_coin"},
            {0.5f, "NO INVOLUNTARY AD", "REMOVE involuntary Ads!", "REMOVE ALL INVOLUNTARY ADS!", "zeplo_no_ads"},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.title);
        ZeploFixture f;
        f.PlayStage(6, c.fraction);
        f.CarOverTheMiddle();
        LevelManager& lm = f.lm();
        ASSERT_TRUE(f.Click(*lm.ZeploCarGO));
        EXPECT_TRUE(lm.ZeploMenuCamvasGO->activeSelf());
        EXPECT_EQ(lm.zeploMenuCanvasTitleText->text, c.title);
        EXPECT_EQ(lm.zeploMenuCanvasSubTitleText->text, c.subTitle);
        EXPECT_EQ(lm.zeploMenuCanvasGiveMeText->text, c.giveMe);
        EXPECT_EQ(lm.zeploMenuCanvasImg->sprite, c.picture);
        ASSERT_TRUE(f.Click(f.Child(f.Panel(), "NoThankYouButton")));
        EXPECT_FALSE(lm.ZeploMenuCamvasGO->activeSelf());
        EXPECT_TRUE(lm.ZeploCarGO->activeSelf()) << "the car flies on";
        EXPECT_FALSE(f.game->ads().RewardedOnScreen().has_value());
    }
}

// Longer than any rewarded video runs before its reward.
constexpr int kVideoFrames = 10 * 30;

TEST(ZeploCarTest, AcceptingShowsTheVideoAndItsRewardIsPaidInTheFrameTickAfterTheRewardEvent) {
    for (const float fraction : {0.0f, 0.5f}) {
        SCOPED_TRACE(fraction);
        ZeploFixture f;
        f.PlayStage(6, fraction);
        f.CarOverTheMiddle();
        LevelManager& lm = f.lm();
        PlayahController& player = f.player();
        const int worth = player.coinManager->additionalAmtPlusOne;
        ASSERT_TRUE(f.Click(*lm.ZeploCarGO));
        ASSERT_TRUE(f.Click(f.Child(f.Panel(), "GiveMeButton")));
        EXPECT_TRUE(f.game->ads().RewardedOnScreen().has_value());
        EXPECT_FALSE(lm.ZeploCarGO->activeSelf());
        EXPECT_FALSE(lm.ZeploMenuCamvasGO->activeSelf());
        EXPECT_NE(player.rewardAdNo, 1) << "not the post-battle doubled coins";

        // The ad network's reward-earned event (before the frame) only raises the flag;
        // the player's tick in that frame pays and lowers it.
        int frames = 0;
        while (!player.startZeploCountDown && frames++ < kVideoFrames) {
            EXPECT_EQ(player.coinManager->additionalAmtPlusOne, worth);
            f.Step();
        }
        ASSERT_TRUE(player.startZeploCountDown) << "the video ran to its reward";
        EXPECT_FALSE(player.successRewardAd);
        EXPECT_EQ(player.coinManager->additionalAmtPlusOne, fraction == 0.0f ? 2 * worth : worth);
        EXPECT_EQ(lm.zeploAdImmunity, fraction != 0.0f);
        EXPECT_TRUE(f.Get<WeaponSRManager>("WeaponSRManager").DoNotLoadInter) << "the shop spares its next interstitial";
    }
}

}  // namespace
}  // namespace pt
