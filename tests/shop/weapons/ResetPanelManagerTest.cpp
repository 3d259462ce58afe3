// The reset for gems as a player meets it over the skill tabs: the panel's three labels,
// the reset from stage 20 paying two gems a stage, the count-down running the stage
// number down to 1 and the gems flying to the counter, and what is saved when.
#include "shop/weapons/ResetPanelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/DesktopDevice.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/ui/Text.h"
#include "state/LevelManagerMastahSO.h"
#include "shop/skills/SkillShopFixture.h"

namespace pt {
namespace {

using test::SkillShopFixture;
using RPM = ResetPanelManager;

// Checks the reset's count-down rules by direct call, then plays the reset through a
// SkillShopFixture built from a stage and a gem balance. Opening a skill tab shows the panel, and
// a click on its button pays the gems and sets the stage to 1 at once; the overlay then only plays
// out the old number over the following frames. The tests therefore check balance and stage right
// after the click, and step the game to follow the overlay, the gem burst and the saves.
TEST(ResetPanelManagerTest, TheCountDownStepGrowsWithTheStageAndNeverGoesBelowOne) {
    struct Case {
        int32_t stage, step;
    };
    const Case cases[] = {{20, 1}, {21, 2}, {40, 2}, {41, 5}, {80, 5}, {81, 50}, {1000, 50}};
    // The bands are inclusive at their upper ends: up to 20 the step is 1, up to 40 it is 2, up to
    // 80 it is 5, and above that 50.
    for (const Case& c : cases) EXPECT_EQ(RPM::CountDownStep(c.stage), c.step) << c.stage;
    EXPECT_EQ(RPM::NextCountDown(57, 5), 52);
    // 2 - 5 = -3 is raised to 1, so the count ends exactly on the stage the player lands on.
    EXPECT_EQ(RPM::NextCountDown(2, 5), 1);
    EXPECT_EQ(RPM::NextCountDown(50, 50), 1);
}

// Opens the reset panel with a skill tab.
void OpenResetPanel(SkillShopFixture& t) {
    t.OpenMenus();
    // The menus open on the weapon tab, where the reset panel is not drawn, so a skill tab has to
    // follow.
    t.OpenTab(t.tabs().BonusSkillIconIMG);
}

TEST(ResetPanelManagerTest, ThePanelNamesStage20BelowItAndTheStageReachedAboveIt) {
    struct Case {
        int32_t stage;
        const char* reach;
        const char* gems;
        const char* amount;
    };
    const Case cases[] = {{0, "Reset at  LVL 20", "GET 40 GEMS!", "+40"},
                          {19, "Reset at  LVL 20", "GET 40 GEMS!", "+40"},
                          {20, "Reset at  LVL 20", "GET 40 GEMS!", "+40"},
                          {57, "Reset at  LVL 57", "GET 114 GEMS!", "+114"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SkillShopFixture t(c.stage, 0);
        OpenResetPanel(t);
        // The stage is raised to at least 20 before it is named and doubled: 19 still reads 20 and
        // 40 gems, while 57 reads 57 and 114.
        EXPECT_EQ(t.reset().ReachLVL20Text->text, c.reach);
        EXPECT_EQ(t.reset().GET40GemsText->text, c.gems);
        EXPECT_EQ(t.reset().GemBlueButtGemAmountText->text, c.amount);
    }
}

TEST(ResetPanelManagerTest, BelowStage20TheButtonOnlyVibrates) {
    SkillShopFixture t(19, 5);
    OpenResetPanel(t);
    // Read after the panel is open, so only the button's own pulse is counted.
    const std::size_t pulses = t.game->device().Vibrations().size();
    // parent() gives a pointer, so [0] is the parent itself, not its first child: the click lands
    // on the button that holds the label.
    ASSERT_TRUE(t.Click(t.reset().GemBlueButtGemAmountText->gameObject().parent()[0]));
    EXPECT_EQ(t.game->device().Vibrations().size(), pulses + 1);
    EXPECT_EQ(t.Gems(), 5);
    EXPECT_EQ(t.so().currentLvlIntSO, 19);
    EXPECT_FALSE(t.reset().ResetingLVLGO->activeSelf());
    EXPECT_EQ(t.reset().resetTimes, 0);
}

// Presses the reset button and records the number the overlay shows each frame until it
// has gone.
std::vector<int> ResetAndWatch(SkillShopFixture& t) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(t.Click(t.reset().GemBlueButtGemAmountText->gameObject().parent()[0]));
    std::vector<int> shown{std::stoi(t.reset().resetingLvlText->text)};
    // The limit of 120 frames ends the loop even if the overlay never hides.
    for (int frame = 0; frame < 120 && t.reset().ResetingLVLGO->activeSelf(); ++frame) {
        t.Step();
        const int now = std::stoi(t.reset().resetingLvlText->text);
        // Only changes are kept, so the opening wait does not fill the list with repeats.
        if (now != shown.back()) shown.push_back(now);
    }
    return shown;
}

TEST(ResetPanelManagerTest, AResetFromStage20PaysFortyGemsAndCountsDownOneAFrame) {
    SkillShopFixture t(20, 3);
    OpenResetPanel(t);
    ASSERT_TRUE(t.Click(t.reset().GemBlueButtGemAmountText->gameObject().parent()[0]));
    EXPECT_EQ(t.Gems(), 43);
    EXPECT_EQ(t.lm().GemCountText->text, "43");
    EXPECT_EQ(t.reset().ObtainedGemAmount, 40);
    // The stage is already 1 while the overlay still shows 20.
    EXPECT_EQ(t.so().currentLvlIntSO, 1);
    EXPECT_TRUE(t.reset().ResetingLVLGO->activeSelf());
    EXPECT_EQ(t.reset().resetingLvlText->text, "20");
    // Half a second, then one a frame from 19 down to 1: nineteen frames.
    t.Step(14);
    EXPECT_EQ(t.reset().resetingLvlText->text, "20");
    int frames = 0;
    // The cap turns a count that never reaches 1 into a failed check instead of an endless loop.
    while (t.reset().resetingLvlText->text != "1" && frames < 60) {
        t.Step();
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(t.reset().resetingLvlText->text, "19");
        }
    }
    EXPECT_EQ(frames, 19) << "the 0.5 s wait ends in the first of these frames";
    // Stage 1 is below 20, so the labels are back at their lowest offer.
    EXPECT_EQ(t.reset().ReachLVL20Text->text, "Reset at  LVL 20");
    EXPECT_EQ(t.reset().GET40GemsText->text, "GET 40 GEMS!");
    EXPECT_EQ(t.reset().GemBlueButtGemAmountText->text, "+40");
}

TEST(ResetPanelManagerTest, AResetFromTheLastStageStopsTheGemsAtTheirMost) {
    constexpr int32_t kMostGems = std::numeric_limits<int32_t>::max();
    // Only 5 gems of room are left, so adding the reward without a cap would overflow the 32-bit
    // balance.
    SkillShopFixture t(LevelManagerMastahSO::kLastStage, kMostGems - 5);
    OpenResetPanel(t);
    // The figure is odd and so cannot be twice a stage: the reward itself is capped, before it is
    // added to the balance.
    EXPECT_EQ(t.reset().GET40GemsText->text, "GET 2147483647 GEMS!");
    ASSERT_TRUE(t.Click(t.reset().GemBlueButtGemAmountText->gameObject().parent()[0]));
    EXPECT_EQ(t.Gems(), kMostGems);
    EXPECT_EQ(LevelManager::qsvFile->LoadInt(kTotalGemCount), kMostGems);
    EXPECT_EQ(t.so().currentLvlIntSO, 1);
}

TEST(ResetPanelManagerTest, AResetFromStage57CountsDownInStepsOfFiveAndTheGemsFlyToTheCounter) {
    SkillShopFixture t(57, 0);
    OpenResetPanel(t);
    const std::vector<int> shown = ResetAndWatch(t);
    // The step is chosen once, from stage 57, and stays 5 even when the number falls below 41. The
    // last move, from 2, is cut short at 1.
    const std::vector<int> expected{57, 52, 47, 42, 37, 32, 27, 22, 17, 12, 7, 2, 1};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(t.Gems(), 114);
    EXPECT_FALSE(t.reset().ResetingLVLGO->activeSelf()) << "the overlay hides itself at the end of its animation";
    // The burst is looked up from the overlay's parent, since the overlay itself is inactive by
    // now.
    GameObject& burst = t.Child(*t.reset().ResetingLVLGO->parent(), "ResetGemEffect");
    EXPECT_TRUE(burst.activeSelf()) << "and sends the gems to the counter";
    t.Step(60);
    EXPECT_FALSE(burst.activeSelf());
}

TEST(ResetPanelManagerTest, TheGemsAreStoredAtOnceTheStageAtTheNextFullSaveAndASecondPressPaysNothing) {
    SkillShopFixture t(30, 10);
    OpenResetPanel(t);
    ASSERT_TRUE(t.Click(t.reset().GemBlueButtGemAmountText->gameObject().parent()[0]));
    // 10 + 2 x 30 = 70 is stored with the press, while the stored stage remains 30 until the full
    // save below.
    EXPECT_EQ(LevelManager::qsvFile->LoadInt(kTotalGemCount), 70);
    EXPECT_EQ(LevelManager::qsvFile->LoadInt(kLMCurrentLVLINT), 30);
    // The default of -1 tells a missing key from a stored count.
    EXPECT_EQ(t.game->prefs().GetInt(kResetTimes, -1), 1);
    // Long enough for the count-down from 30, in steps of 2, to run out before the second press.
    t.Step(90);
    ASSERT_TRUE(t.Click(t.reset().GemBlueButtGemAmountText->gameObject().parent()[0]));
    EXPECT_EQ(t.Gems(), 70) << "the second press finds stage 1";
    EXPECT_EQ(t.game->prefs().GetInt(kResetTimes, -1), 1);

    // Tapping to play triggers the full save, which brings the stage on disk down to 1.
    ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));
    EXPECT_EQ(t.OnDisk().LoadInt(kLMCurrentLVLINT), 1);
    EXPECT_EQ(t.OnDisk().LoadInt(kTotalGemCount), 70);
    EXPECT_EQ(t.player().GetCurrentTempoInt, 1) << "the next battle is stage 1's";
    t.Restart();
    t.PastSplash();
    t.OpenMenus();
    // Read after a restart, so the count must have come from storage, not from the earlier game's
    // memory.
    EXPECT_EQ(t.reset().resetTimes, 1) << "the count of resets is kept in the preferences";
}

}  // namespace
}  // namespace pt
