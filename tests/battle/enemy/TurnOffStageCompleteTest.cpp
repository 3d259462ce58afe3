// The stage-complete screen: the coins in their forms on the single and doubled
// buttons, the first win's free gift, and the doubled offer with and without a video.
#include <gtest/gtest.h>

#include "battle/enemy/ClosingFixture.h"
#include "battle/player/CoinManager.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/ui/Text.h"

namespace pt {
namespace {

// Both texts share the unit picked for the single amount. 600000 is shown in K, so its double
// reads 1200.000K and not 1.200M; likewise 999 has no unit, and its double stays 1998.
struct CoinFormCase {
    int64_t coins;
    const char* plain;
    const char* doubled;
};

TEST(TurnOffStageCompleteTest, TheDoubledOfferShowsBothAmountsInTheUnitOfTheBattlesCoins) {
    const CoinFormCase cases[] = {
            {0, "0", "0"},
            {999, "999", "1998"},
            {1000, "1.000K", "2.000K"},
            {600000, "600.000K", "1200.000K"},
            {2500000, "2.500M", "5.000M"},
    };
    for (const CoinFormCase& c : cases) {
        SCOPED_TRACE(c.coins);
        test::ClosingFixture f;
        // The grouped buttons with the doubled offer appear only when a video is ready, so without
        // one the checks below would fail for another reason.
        ASSERT_TRUE(f.lm().rewardIsLoaded);
        // A stage beyond the first win, which keeps the free gift out of this case.
        f.so().currentLvlIntSO = 5;
        f.player().totalCoinCollected = Int128(c.coins);
        // Shown first, so that finding it hidden after the call proves that the call hid it.
        f.stageComplete().gameObject().SetActive(true);
        f.stageComplete().TurnOffJibunStageCompleteGO();
        EXPECT_TRUE(f.OnPostBattle());
        EXPECT_FALSE(f.stageComplete().gameObject().activeSelf());
        const PostBattleCollectLayout& b = f.collect();
        EXPECT_TRUE(b.PBX2ButtGO->activeInHierarchy());
        EXPECT_TRUE(b.PBGroupNormalButtGO->activeInHierarchy());
        EXPECT_FALSE(b.PBSoloNormalButtGO->activeInHierarchy());
        EXPECT_EQ(b.GroupNormalText->text, c.plain);
        EXPECT_EQ(b.x2Text->text, c.doubled);
        // Doubling is only a matter of the button's text at this point: the stored amount is still
        // the single one.
        EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(c.coins));
        EXPECT_TRUE(b.PostBattleChildCanvasGO1->activeSelf());
        EXPECT_FALSE(f.collect().PostBattleFreeGiftCanvasGO->activeSelf());
    }
}

// Follows the coins through two wins: 350 from the battle and 1000 from the gift make 1350, and
// the 40 of the second win bring the total to 1390.
TEST(TurnOffStageCompleteTest, TheFirstWinGivesAThousandCoinsOnceAndCountsThemIn) {
    test::ClosingFixture f;
    // The battle's coins are set here, so the coins that fly in are worth nothing.
    f.player().coinManager->additionalAmtPlusOne = 0;
    f.player().totalCoinCollected = Int128(350);
    f.Throw(10);
    f.StepUntil([&] { return f.OnPostBattle(); });
    ASSERT_TRUE(f.OnPostBattle());
    ASSERT_EQ(f.so().currentLvlIntSO, 1);
    const PostBattleCollectLayout& b = f.collect();
    EXPECT_TRUE(f.collect().PostBattleFreeGiftCanvasGO->activeInHierarchy());
    EXPECT_TRUE(b.PBSoloNormalButtGO->activeInHierarchy()) << "the single button, though a video is ready";
    EXPECT_FALSE(b.PBX2ButtGO->activeInHierarchy());
    EXPECT_FALSE(b.PostBattleChildCanvasGO1->activeSelf());
    EXPECT_EQ(b.SoloNormalText->text, "350");
    // The gift is part of the amount before it is opened, though the button still reads 350.
    // Opening it only lets the text catch up.
    EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(1350));

    // Opening the gift bursts it into coins; then the normal panel returns and counts them in.
    GameObject* open = nullptr;
    for (GameObject* c : f.collect().PostBattleFreeGiftCanvasGO->children())
        if (c->name == "OpenButton") open = c;
    // Stops the test before open is dereferenced, in case the canvas has no child of that name.
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(f.Click(*open));
    std::vector<std::string> counted;
    f.StepUntil([&] {
        // Notes the text each time it changes. The note is made before the end condition is read,
        // so the last value is kept even if the extra amount's text goes away in the same frame.
        if (counted.empty() || counted.back() != b.SoloNormalText->text) counted.push_back(b.SoloNormalText->text);
        return !f.collect().AdditionalAmtTextGO->activeSelf();
    });
    EXPECT_FALSE(f.collect().PostBattleFreeGiftCanvasGO->activeSelf());
    EXPECT_TRUE(b.PostBattleChildCanvasGO1->activeSelf());
    // The 1000 coins arrive in ten steps of 100, which with the starting value makes eleven texts.
    EXPECT_EQ(counted, (std::vector<std::string>{"350", "450", "550", "650", "750", "850", "950", "1050", "1150", "1250", "1350"}));

    ASSERT_TRUE(f.Click(*b.PBSoloNormalButtGO));
    EXPECT_EQ(f.game->Screen(), "menus");
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(1350));

    // The next win is no first win: the battle's coins alone, with the doubled offer.
    f.PlayNextBattle();
    // Zeroed again after the new battle is set up, so that the total stays at the 40 given on the
    // next line.
    f.player().coinManager->additionalAmtPlusOne = 0;
    f.player().totalCoinCollected = Int128(40);
    f.Throw(10);
    f.StepUntil([&] { return f.OnPostBattle(); });
    ASSERT_EQ(f.so().currentLvlIntSO, 2);
    EXPECT_FALSE(f.collect().PostBattleFreeGiftCanvasGO->activeSelf());
    EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(40));
    ASSERT_TRUE(f.Click(*b.PBGroupNormalButtGO));
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(1390));
}

// Each case has two choices: at what point the first gift is left behind, and how the battle after
// it ends.
struct LeftGiftCase {
    const char* name;
    bool opened;  // the gift was opened, and collected while its coins burst
    bool wonNext;
};

// The gift of the first win, collected unopened or mid-burst, is paid then and never
// comes back: the next post-battle screen, won or lost, shows the normal panel with
// that battle's coins alone.
TEST(TurnOffStageCompleteTest, AGiftCollectedUnopenedOrMidBurstIsGoneFromTheNextScreen) {
    const LeftGiftCase cases[] = {{"unopened, then lost", false, false}, {"mid-burst, then lost", true, false},
                                  {"mid-burst, then won", true, true}};
    for (const LeftGiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ClosingFixture f;
        // With flying coins worth nothing and no total set, the battle itself brings 0, so the
        // 1000 checked after the click can only be the gift.
        f.player().coinManager->additionalAmtPlusOne = 0;
        f.Throw(10);
        f.StepUntil([&] { return f.OnPostBattle(); });
        const PostBattleCollectLayout& b = f.collect();
        ASSERT_TRUE(b.PostBattleFreeGiftCanvasGO->activeInHierarchy());
        if (c.opened) {
            GameObject* open = nullptr;
            for (GameObject* child : b.PostBattleFreeGiftCanvasGO->children())
                if (child->name == "OpenButton") open = child;
            ASSERT_TRUE(open != nullptr && f.Click(*open));
            f.Step(5);
            // Makes sure that the burst is under way when the collect button is pressed; otherwise
            // this would not be the mid-burst case.
            ASSERT_TRUE(b.PostBattleFreeGiftCoinBurstEffectCanvasGO->activeInHierarchy());
        }
        ASSERT_TRUE(f.Click(*b.PBSoloNormalButtGO));
        // The click pays the full gift at once, without waiting for it to be opened or for the
        // count to finish.
        EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(1000)) << "the gift is paid all the same";

        f.PlayNextBattle();
        f.player().coinManager->additionalAmtPlusOne = 0;
        f.player().totalCoinCollected = Int128(40);
        if (!c.wonNext) f.player().ammoAmount = 1;
        f.Throw(c.wonNext ? 10 : 1000000);
        f.StepUntil([&] { return f.OnPostBattle(); });
        ASSERT_TRUE(f.OnPostBattle());
        // Two seconds: long enough for a left-over burst and count to have run.
        std::string shown;
        // Looks before it steps, so the very first frame of the screen counts too, and stops at
        // the first sign of the gift so that its name can be reported.
        for (int frame = 0; frame < 60 && shown.empty(); ++frame) {
            // Asks activeInHierarchy because a piece may be switched on itself while a hidden
            // parent keeps it off the screen.
            for (GameObject* gift : {b.PostBattleFreeGiftCanvasGO, b.PostBattleFreeGiftCoinBurstEffectCanvasGO, b.AdditionalAmtTextGO})
                if (gift->activeInHierarchy()) shown = gift->name;
            f.Step();
        }
        EXPECT_EQ(shown, "") << "something of the gift showed";
        EXPECT_TRUE(b.PostBattleChildCanvasGO1->activeInHierarchy());
        EXPECT_TRUE(b.PostBattleChildCanvasGO2->activeInHierarchy());
        EXPECT_EQ(b.GroupNormalText->text, "40");
        EXPECT_EQ(f.lm().finalCollectedCoinVal, Int128(40));
    }
}

// The press pays the battle's 700 in both cases. A video watched to its end adds the same amount
// again, for 1400; without a video the total stays at 700.
struct DoubledCase {
    const char* name;
    bool videoReady;
    int64_t paidAtOnce;
    int64_t paidAfterTheVideo;
};

TEST(TurnOffStageCompleteTest, TheX2ButtonPaysOnceAtOnceAndOnceMoreForTheWatchedVideo) {
    const DoubledCase cases[] = {{"with a video", true, 700, 1400}, {"without a video", false, 700, 700}};
    for (const DoubledCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ClosingFixture f(c.videoReady);
        f.so().currentLvlIntSO = 4;
        f.player().totalCoinCollected = Int128(700);
        f.stageComplete().TurnOffJibunStageCompleteGO();
        const PostBattleCollectLayout& b = f.collect();
        // Without a video the X2 button is not there to be clicked, so that case calls the level
        // manager directly further down.
        EXPECT_EQ(b.PBX2ButtGO->activeInHierarchy(), c.videoReady);
        EXPECT_EQ(b.PBSoloNormalButtGO->activeInHierarchy(), !c.videoReady);
        if (c.videoReady) {
            ASSERT_TRUE(f.Click(*b.PBX2ButtGO));
        } else {
            // The video went away between the screen and the press.
            f.lm().UserChoseToWatchRewardAd(1);
            f.Step();
        }
        // The menus are already up and the first 700 paid while the video is still on the screen:
        // the payment does not wait for it.
        EXPECT_EQ(f.game->Screen(), "menus");
        EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(c.paidAtOnce));
        EXPECT_EQ(f.game->ads().RewardedOnScreen().has_value(), c.videoReady);
        // 240 frames, enough for the video to finish and for its reward to be paid.
        f.Step(static_cast<int>(8.0f * 30.0f));
        EXPECT_FALSE(f.game->ads().RewardedOnScreen().has_value());
        EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(c.paidAfterTheVideo));
    }
}

// The press has already paid the 700, so closing the video early must neither take it back nor add
// the second 700.
TEST(TurnOffStageCompleteTest, AnAbandonedVideoPaysTheCoinsOnce) {
    test::ClosingFixture f;
    f.so().currentLvlIntSO = 4;
    f.player().totalCoinCollected = Int128(700);
    f.stageComplete().TurnOffJibunStageCompleteGO();
    ASSERT_TRUE(f.Click(*f.collect().PBX2ButtGO));
    // One second in, well before the video would end by itself.
    f.Step(30);
    f.game->ads().CloseRewarded();
    // Runs on for another 8 seconds after the closing, so that a reward paid late would show in
    // the total.
    f.Step(8 * 30);
    EXPECT_EQ(f.so().TotalCoinCountInt128SO, Int128(700));
}

}  // namespace
}  // namespace pt
