// The top menu's four tabs: each draws its shop panel and no other, the reset panel goes
// with the skill tabs, the selected tab does nothing when tapped again, and every visit
// to the menus starts on the weapon tab.
#include "shop/weapons/TopMenuManager.h"

#include <gtest/gtest.h>

#include "platform/DesktopDevice.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "shop/skills/SkillShopFixture.h"

namespace pt {
namespace {

using test::SkillShopFixture;
using TMM = TopMenuManager;

// Drives the top menu by tapping tab icons in a running game and checks which panel, icon and
// reset canvas are shown. The fixture starts at stage 25 with the menus already open, and turns a
// tab number into its icon or its panel. ExpectShown compares the whole menu with one expected
// tab, so a panel left on by a switch is caught as well. The later tests cover what a switch does
// to the lists, a drag over a row, and a return from battle.
struct TopMenuFixture : SkillShopFixture {
    TopMenuFixture() : SkillShopFixture(25, 0) { OpenMenus(); }
    Image* Icon(int32_t tab) {
        // The order must follow TopMenuManager's tab numbers and match the array in Panel; the
        // index is not checked.
        Image* icons[] = {tabs().WeapIconIMG, tabs().WeapSkillIconIMG, tabs().PlanetDefIconIMG, tabs().BonusSkillIconIMG};
        return icons[tab];
    }
    Canvas* Panel(int32_t tab) {
        Canvas* panels[] = {lm().WeapSRCanvas, lm().WeapSkillSRCanvas, lm().PlanetDefSRCanvas, lm().BonusSkillSRCanvas};
        return panels[tab];
    }
    // Exactly the panel of `tab` is drawn, its icon alone lit, and the reset panel with a skill tab.
    void ExpectShown(int32_t tab) {
        EXPECT_EQ(tabs().currentTopMenuIcon, tab);
        for (int32_t other = 0; other < TMM::kTabs; ++other) {
            EXPECT_EQ(Panel(other)->enabled(), other == tab) << "panel " << other;
            // A lit icon is recognised by the suffix of its sprite's name.
            EXPECT_EQ(Icon(other)->sprite.ends_with("_selected"), other == tab) << "icon " << other;
        }
        EXPECT_EQ(lm().ResetGemCanvas->enabled(), tab != TMM::kWeapons);
    }
};

TEST(TopMenuManagerTest, EachTabDrawsItsOwnPanelAndTheResetPanelGoesWithTheSkillTabs) {
    TopMenuFixture t;
    t.ExpectShown(TMM::kWeapons);
    // No tab follows itself, and the weapon tab, already open, is not first: tapping the selected
    // tab makes no click, which would break the count of one click a tap.
    for (int32_t tab : {TMM::kBonusSkills, TMM::kWeapons, TMM::kWeaponSkills, TMM::kPlanetDef, TMM::kBonusSkills}) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        const int clicks = t.Plays("normalButtClick");
        t.OpenTab(t.Icon(tab));
        t.ExpectShown(tab);
        EXPECT_EQ(t.Plays("normalButtClick"), clicks + 1);
    }
}

TEST(TopMenuManagerTest, TappingTheSelectedTabDoesNothing) {
    TopMenuFixture t;
    t.OpenTab(t.Icon(TMM::kPlanetDef));
    // Taken after the first tap, so only the second one is measured.
    const int clicks = t.Plays("normalButtClick");
    const std::size_t pulses = t.game->device().Vibrations().size();
    t.OpenTab(t.Icon(TMM::kPlanetDef));
    t.ExpectShown(TMM::kPlanetDef);
    EXPECT_EQ(t.Plays("normalButtClick"), clicks);
    EXPECT_EQ(t.game->device().Vibrations().size(), pulses);
}

TEST(TopMenuManagerTest, SwitchingStopsTheOtherListsAndTheChosenOneKeepsItsPlace) {
    TopMenuFixture t;
    t.OpenTab(t.Icon(TMM::kBonusSkills));
    ScrollView& bonus = *t.tabs().SRBonusSkills;
    // The bottom is chosen because a list sent back to its top would read 1, not 0.
    bonus.SetVerticalNormalizedPosition(0.0f);
    t.Step();
    t.tabs().SRWeaponSkills->velocity = {0.0f, 400.0f};
    t.OpenTab(t.Icon(TMM::kWeaponSkills));
    EXPECT_EQ(bonus.velocity, Vec2(0.0f, 0.0f));
    t.OpenTab(t.Icon(TMM::kBonusSkills));
    EXPECT_FLOAT_EQ(bonus.verticalNormalizedPosition(), 0.0f) << "the list is where it was left";
}

TEST(TopMenuManagerTest, AFingerDraggedUpAnywhereOnASkillListScrollsIt) {
    TopMenuFixture t;
    t.OpenTab(t.Icon(TMM::kBonusSkills));
    ScrollView& list = *t.tabs().SRBonusSkills;
    // On a row's card, beside its name: no button there.
    const Rect card = ui::RectOf(*t.bonus().Row(BonusSkillSRManager::kDMGMult).iconIMG->gameObject().parent());
    const Vec2 from{card.min.x + 5.0f, card.center().y};
    World& w = t.game->world();
    // Down is queued without a step, so it is handled in the same frame as the first move.
    w.QueuePointer({PointerPhase::Down, from});
    // Ten moves of 30 carry the finger 300 up; the release at the same height adds no distance.
    for (int i = 1; i <= 10; ++i) {
        w.QueuePointer({PointerPhase::Move, from + Vec2(0.0f, 30.0f * static_cast<float>(i))});
        t.Step();
    }
    w.QueuePointer({PointerPhase::Up, from + Vec2(0.0f, 300.0f)});
    // Leaves time for any glide to run before the position is read.
    t.Step(60);
    // 1 is the top, so a finger moving up must lower the value.
    EXPECT_LT(list.verticalNormalizedPosition(), 1.0f) << "the list moved towards its bottom";
    EXPECT_FALSE(t.bonus().Row(BonusSkillSRManager::kDMGMult).bought) << "a drag buys nothing";
}

TEST(TopMenuManagerTest, EveryVisitToTheMenusStartsOnTheWeaponTab) {
    TopMenuFixture t;
    // Leaves a tab other than the weapon tab selected, so the last check cannot pass merely
    // because the selection was kept.
    t.OpenTab(t.Icon(TMM::kPlanetDef));
    ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));
    t.Step(3);
    t.OpenMenus();
    t.ExpectShown(TMM::kWeapons);
}

}  // namespace
}  // namespace pt
