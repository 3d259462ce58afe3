// The victory: the praise banner's draws, the final shower of coins and stars, and the
// order in which the closing clips hand over from the kill to the stage-complete screen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/enemy/ClosingFixture.h"
#include "platform/DesktopDevice.h"
#include "platform/ScriptedRandom.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "scene/ClosingClips.h"
#include "shop/weapons/BottomMenuManager.h"

namespace pt {
namespace {

// The first three members are the random draws in the order the banner takes them; the rest is
// what they must lead to.
struct BannerCase {
    float words, colours, lean;
    std::array<const char*, 3> expectedWords;
    std::array<std::size_t, 3> topColour;  // index into the eight colours; the bottom is the next
    bool flipped;
};

TEST(DeathCamShakeTest, TheBannerCarriesEachWordOnceInTheColoursAndLeanOfItsDraws) {
    // The rows sit on the edges of the ranges. A word draw of 0.25 still gives the first order and
    // 0.75 the third, while 0.76 falls into the last; a lean of 0.5 stays straight and 0.51 turns
    // the banner.
    const BannerCase cases[] = {
            {0.0f, 0.0f, 0.0f, {"EXCELLENT!", "PERFECT!", "AWESOME!"}, {0, 2, 4}, false},
            {0.25f, 0.25f, 0.5f, {"EXCELLENT!", "PERFECT!", "AWESOME!"}, {0, 2, 4}, false},
            {0.5f, 0.5f, 0.51f, {"PERFECT!", "EXCELLENT!", "AWESOME!"}, {6, 2, 4}, true},
            {0.75f, 0.75f, 1.0f, {"AWESOME!", "PERFECT!", "EXCELLENT!"}, {4, 0, 2}, true},
            {0.76f, 1.0f, 0.3f, {"PERFECT!", "AWESOME!", "EXCELLENT!"}, {0, 2, 6}, false},
    };
    test::ClosingFixture f;
    DeathCamShake& d = f.death();
    ScriptedRandom draws;
    d.random = &draws;
    // All rows run on the same banner, so each setup must overwrite what the one before it left.
    // The last row expects a straight banner right after two turned ones.
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.words << " " << c.colours << " " << c.lean);
        draws.PushMany({c.words, c.colours, c.lean});
        d.PreSummonMassiveCoinSetUp();
        // The setup takes exactly the three draws pushed for it; one left over would shift the
        // draws of the next row.
        EXPECT_EQ(draws.Pending(), 0);
        EXPECT_EQ(d.PostBattleChangeTextChance, c.lean) << "the last draw is kept";
        for (std::size_t i = 0; i < 3; ++i) {
            const Text& label = *d.PostProgressBattleText[i];
            EXPECT_EQ(label.text, c.expectedWords[i]) << "label " << i;
            EXPECT_EQ(label.gradientTop, d.PostBattleTextColors[c.topColour[i]]) << "label " << i;
            // The colours go in neighbouring pairs, so a top index of 6 means colours 6 and 7, the
            // last two of the eight.
            EXPECT_EQ(label.gradientBottom, d.PostBattleTextColors[c.topColour[i] + 1]) << "label " << i;
            // Turned with the banner, each label still reads left to right.
            const Vec3 reading = d.PostProgressBattleTextChildrenRectXform[i]->rotation() * Vec3(1.0f, 0.0f, 0.0f);
            // rotation() includes the turn of the banner above the label, so a label has to turn
            // back itself to keep its reading direction near +x.
            EXPECT_GT(reading.x, 0.9f) << "label " << i;
        }
        const Vec3 banner = d.PostProgressBattleTextMastahRectXform->localRotation * Vec3(1.0f, 0.0f, 0.0f);
        EXPECT_EQ(banner.x < 0.0f, c.flipped) << "turned about the vertical axis";
        EXPECT_FALSE(d.PostBattleTextMastahGO->activeSelf()) << "the banner waits for the final coins";
    }
}

// The expected coins follow 100 plus 5 for each bonus level: level 3 gives 115 and level 10 gives
// 150. With vibrationReverse at 1 no pulse is expected.
struct ShowerCase {
    int coinBonusLevel;
    int vibrationReverse;
    int coins;
    std::vector<int> pulses;
};

TEST(DeathCamShakeTest, TheFinalShowerGrowsWithTheCoinBonusAndHidesTheEnemy) {
    const ShowerCase cases[] = {{0, 0, 100, {10}}, {10, 0, 150, {10}}, {3, 1, 115, {}}};
    for (const ShowerCase& c : cases) {
        SCOPED_TRACE(c.coinBonusLevel);
        test::ClosingFixture f;
        f.player().bottomMenuManager->currentCoinBonusLVL = c.coinBonusLevel;
        f.enemy().SettingEnemyActive();
        f.lm().vibrationReverseYes = c.vibrationReverse;
        // Pulses from before the shower are left out by remembering how many there were and
        // comparing only the tail of the list.
        const std::size_t pulsesBefore = f.game->device().Vibrations().size();
        DeathCamShake& d = f.death();
        // The spray is set running but emptied. The count afterwards is then the shower alone, and
        // finding the system stopped proves that the call stopped it.
        d.CoinGeneratorPS->Play();
        d.CoinGeneratorPS->Clear();
        d.SummonFinalMassiveCoins();
        EXPECT_EQ(d.CoinGeneratorPS->particleCount(), c.coins);
        EXPECT_FALSE(d.CoinGeneratorPS->isPlaying()) << "the dying enemy's spray stops";
        EXPECT_EQ(d.StarGeneratorPS->particleCount(), 25);
        const std::vector<int>& all = f.game->device().Vibrations();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(pulsesBefore), all.end()), c.pulses);
        EXPECT_FALSE(f.enemy().EnemyArrayGO[static_cast<std::size_t>(f.enemy().enemyActiveINT)]->activeSelf());
        for (const Transform* jets : f.player().EnemyExhaustFireXforms)
            EXPECT_FALSE(jets->gameObject().activeInHierarchy()) << "no jets burn on without the enemy";
        EXPECT_TRUE(d.PostBattleTextMastahGO->activeSelf());
    }
}

TEST(DeathCamShakeTest, TheWonClosingHandsOverInOrderAndShowersOnce) {
    // The events of the closing clips, in the order they fire after the final coins.
    const std::vector<std::string> wonEvents = {"TurnOffAnimAndResetState", "TurnOffJibunGOPostBattleTexts",
                                                "TurnOnPostBattleSwooshSound", "TurnOffJibunStageCompleteGO"};
    // Checked in two steps: first the events as the clips declare them, then a real victory
    // watched from outside. A renamed or reordered event shows up here by name, before the longer
    // run has to be understood.
    std::vector<std::string> clipEvents;
    for (const AnimationClip& clip : {clips::PraiseBanner(), clips::StageCompleteTitle()})
        for (const AnimationEvent& e : clip.events) clipEvents.push_back(e.operation);
    EXPECT_EQ(clipEvents, wonEvents);

    test::ClosingFixture f;
    f.Throw(10);
    // StepUntil gives up silently at its limit, here 30 frames, so the flag is asserted again
    // afterwards.
    f.StepUntil([&] { return f.player().runningSuccessfulDeathBoolOnlyOnce; }, 30);
    ASSERT_TRUE(f.player().runningSuccessfulDeathBoolOnlyOnce);
    GameObject& banner = *f.death().PostBattleTextMastahGO;
    GameObject& title = f.stageComplete().gameObject();
    // What the player sees, frame by frame: the shower with the banner, the title, the screen.
    std::vector<std::string> seen;
    int bannerShowings = 0;
    int mostStars = 0;
    // Last frame's state. Comparing with it records the moment something appears and not each
    // frame it stays, so a banner shown twice would add a second entry.
    bool bannerWas = false, titleWas = false;
    // The limit of 1200 frames, 40 seconds at 30 frames a second, ends the loop if the screen
    // never comes; the assertion after it then fails.
    for (int frame = 0; frame < 1200 && !f.OnPostBattle(); ++frame) {
        f.Step();
        if (banner.activeSelf() && !bannerWas) {
            ++bannerShowings;
            // The entry also tells whether the enemy was still there when the banner appeared, so
            // a late hiding changes the text and fails the comparison.
            seen.push_back(f.enemy().EnemyArrayGO[static_cast<std::size_t>(f.enemy().enemyActiveINT)]->activeSelf() ? "banner" : "banner, enemy gone");
        }
        if (title.activeSelf() && !titleWas) seen.push_back(banner.activeSelf() ? "title over banner" : "title");
        bannerWas = banner.activeSelf();
        titleWas = title.activeSelf();
        // The peak is kept because the stars die out before the screen opens. A second burst over
        // the first would push it above 25.
        mostStars = std::max(mostStars, f.death().StarGeneratorPS->particleCount());
    }
    ASSERT_TRUE(f.OnPostBattle());
    seen.push_back(title.activeSelf() ? "screen under title" : "screen");
    EXPECT_EQ(seen, (std::vector<std::string>{"banner, enemy gone", "title", "screen"}));
    EXPECT_EQ(bannerShowings, 1);
    EXPECT_EQ(mostStars, 25) << "one final shower";
    EXPECT_FALSE(f.player().successDeathCamShake) << "the shake is over";
    EXPECT_EQ(f.game->world().FindObject("EnemyMastah")->transform.localPosition.y, 6.0f) << "parked above the play area";
    EXPECT_EQ(f.player().postBattleTitleText->text, "CONGRATULATIONS!");
}

}  // namespace
}  // namespace pt
