// The planet defence shop: rows opened by the current stage alone, the not-enough-gems
// panel from stage 25, layers equipped freely except for the ultimate defence and its
// add-on, which go together, and the layers standing around the planet after a restart.
#include "shop/skills/PlanetDefSRManager.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "shop/skills/SkillShopFixture.h"

namespace pt {
namespace {

using test::SkillShopFixture;
using PD = PlanetDefSRManager;

// Every layer bought; those listed also equipped.
std::function<void(SaveStore&)> Bought(std::initializer_list<int> equipped) {
    // Returns an edit for the fixture to apply to the save. Bought({}) gives a player who owns
    // every layer and has none equipped.
    return [equipped](SaveStore& s) {
        const std::string_view bought[] = {kBoughtPlanetDefCrustSkill, kBoughtPlanetDefTroposphereSkill, kBoughtPlanetDefStratosphereSkill,
                                           kBoughtPlanetDefMesosphereSkill, kBoughtPlanetDefUltimateDefSkill,
                                           kBoughtPlanetDefUltimateDefAddOnSkill};
        // Indexed by row number, so the order here must follow the shop's row constants. A key out
        // of place would equip a different layer from the one the test asked for.
        const std::string_view eq[] = {kEquippedPlanetDefCrust, kEquippedTroposphere, kEquippedStratosphere,
                                       kEquippedMesosphere,     kEquippedUltimateDef, kEquippedUltimateDefAddOn};
        for (std::string_view key : bought) s.SaveBool(key, true);
        for (int row : equipped) s.SaveBool(eq[row], true);
    };
}

TEST(PlanetDefSRManagerTest, RowsOpenWithTheCurrentStage) {
    struct Case {
        int32_t stage;
        int opened;  // rows 2 .. opened + 1 show their unlocked view
    };
    const Case cases[] = {{0, 0}, {34, 0}, {35, 1}, {64, 3}, {65, 4}, {74, 4}, {75, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SkillShopFixture t(c.stage, 0);
        // Starts at the second row, as the first is not part of this table. Rows count from 0
        // here, so with opened at 3 (stage 64) rows 1, 2 and 3 are open and row 4 is still locked;
        // stage 65 opens row 4.
        for (int row = PD::kTroposphere; row < t.planetDef().RowCount(); ++row) {
            const bool open = row <= c.opened;
            EXPECT_EQ(t.planetDef().Row(row).unlockedGO->activeSelf(), open) << t.planetDef().Row(row).def->stem;
            EXPECT_EQ(t.planetDef().Row(row).lockedGO->activeSelf(), !open) << t.planetDef().Row(row).def->stem;
        }
    }
}

TEST(PlanetDefSRManagerTest, APurchaseShortOfGemsOpensThePanelFromStage25Only) {
    // One stage below the limit, one exactly on it and one above. Ten gems are too few for the
    // first layer at each of them, so the purchase fails every time and only the panel differs.
    for (const int32_t stage : {20, 25, 30}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        SkillShopFixture t(stage, 10);
        t.OpenMenus();
        t.OpenTab(t.tabs().PlanetDefIconIMG);
        ASSERT_TRUE(t.TapBuy(t.planetDef(), PD::kPlanetDefCrust));
        EXPECT_EQ(t.planetDef().ResetGEMNotEnoughGemCanvasPanelGO->activeSelf(), stage >= PD::kNotEnoughGemPanelStage);
        // A refused purchase must leave both sides alone: the row is not bought and no gems are
        // taken.
        EXPECT_FALSE(t.planetDef().Row(PD::kPlanetDefCrust).bought);
        EXPECT_EQ(t.Gems(), 10);
        if (stage >= PD::kNotEnoughGemPanelStage) {
            ASSERT_TRUE(t.Click(t.Child(*t.planetDef().ResetGEMNotEnoughGemCanvasPanelGO, "OkButton")));
            EXPECT_FALSE(t.planetDef().ResetGEMNotEnoughGemCanvasPanelGO->activeSelf());
        }
    }
}

TEST(PlanetDefSRManagerTest, AnyNumberOfLayersCanBeEquippedAndEachShowsAroundThePlanet) {
    // Stage 80 is past 75, where the last row opens, so the stage locks none of the rows that the
    // test taps.
    SkillShopFixture t(80, 0, Bought({}));
    t.OpenMenus();
    t.OpenTab(t.tabs().PlanetDefIconIMG);
    PD& d = t.planetDef();
    for (int row : {PD::kPlanetDefCrust, PD::kTroposphere, PD::kStratosphere, PD::kMesosphere}) {
        t.ShowRow(d, row);
        ASSERT_TRUE(t.TapSecond(d, row));
    }
    // The checks wait until all four layers have been equipped. Checking inside the first loop
    // would not notice a later layer taking off an earlier one.
    for (int row : {PD::kPlanetDefCrust, PD::kTroposphere, PD::kStratosphere, PD::kMesosphere}) {
        EXPECT_TRUE(d.Row(row).equipped) << d.Row(row).def->stem;
        EXPECT_EQ(d.Row(row).priceText->text, "EQUIPPED");
        EXPECT_TRUE(d.Row(row).selectionBorderIMG->enabled());
        EXPECT_TRUE(d.Row(row).layerGO->activeSelf());
    }
    t.ShowRow(d, PD::kTroposphere);
    // A tap on the icon of an equipped row takes it off, so the icon works as a second way to
    // unequip beside the row's button.
    ASSERT_TRUE(t.TapIcon(d, PD::kTroposphere));
    EXPECT_FALSE(d.Row(PD::kTroposphere).equipped);
    EXPECT_EQ(d.Row(PD::kTroposphere).priceText->text, "EQUIP");
    EXPECT_FALSE(d.Row(PD::kTroposphere).layerGO->activeSelf());
    EXPECT_TRUE(d.Row(PD::kStratosphere).equipped) << "unequipping one leaves the others";
}

TEST(PlanetDefSRManagerTest, TheAddOnBringsTheUltimateDefenceAndUnequippingEitherUnequipsBoth) {
    // Each way of unequipping gets a game of its own, so the second starts from both rows being
    // off in the save and not from what the first left behind.
    for (const int off : {PD::kUltimateDef, PD::kUltimateDefAddOn}) {
        SCOPED_TRACE("unequipping " + std::to_string(off));
        SkillShopFixture t(80, 0, Bought({}));
        t.OpenMenus();
        t.OpenTab(t.tabs().PlanetDefIconIMG);
        PD& d = t.planetDef();
        t.ShowRow(d, PD::kUltimateDefAddOn);
        // Only the add-on is tapped. The ultimate defence has to come on by itself, along with its
        // layer around the planet.
        ASSERT_TRUE(t.TapSecond(d, PD::kUltimateDefAddOn));
        for (int row : {PD::kUltimateDef, PD::kUltimateDefAddOn}) {
            EXPECT_TRUE(d.Row(row).equipped);
            EXPECT_EQ(d.Row(row).priceText->text, "EQUIPPED");
        }
        EXPECT_TRUE(d.Row(PD::kUltimateDef).layerGO->activeSelf());
        // The button that equips also unequips, so when off is the add-on this is a second tap on
        // the same button.
        ASSERT_TRUE(t.TapSecond(d, off));
        for (int row : {PD::kUltimateDef, PD::kUltimateDefAddOn}) {
            EXPECT_FALSE(d.Row(row).equipped);
            EXPECT_EQ(d.Row(row).priceText->text, "EQUIP");
            EXPECT_FALSE(d.Row(row).selectionBorderIMG->enabled());
        }
        EXPECT_FALSE(d.Row(PD::kUltimateDef).layerGO->activeSelf());
    }
}

TEST(PlanetDefSRManagerTest, BoughtAndEquippedLayersSurviveARestartAndAResetBelowTheirStage) {
    SkillShopFixture t(60, 200);
    t.OpenMenus();
    t.OpenTab(t.tabs().PlanetDefIconIMG);
    PD& d = t.planetDef();
    t.ShowRow(d, PD::kMesosphere);
    ASSERT_TRUE(t.TapBuy(d, PD::kMesosphere));
    t.Settle();
    // Buying does not equip. The second button toggles, so if the purchase had already equipped
    // the layer, this tap would take it off and the checks below would fail.
    ASSERT_TRUE(t.TapSecond(d, PD::kMesosphere));
    // Puts the stage below the one that opens this row, as a reset would, while the layer stays
    // bought and equipped.
    t.so().currentLvlIntSO = 1;
    ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));
    // activeInHierarchy also needs every parent to be active, so it shows that the layer really
    // stands in the battle and not only that its own flag is set.
    EXPECT_TRUE(d.Row(PD::kMesosphere).layerGO->activeInHierarchy()) << "in the battle that follows";

    t.Restart();
    t.PastSplash();
    // Fetched again from the fixture, because d was taken before the restart and refers to the
    // shop of the earlier run.
    const SkillRow& r = t.planetDef().Row(PD::kMesosphere);
    // The layer cost 80 of the 200 gems, and the 120 left must come back from the save as well.
    EXPECT_EQ(t.Gems(), 120);
    EXPECT_TRUE(r.bought);
    EXPECT_TRUE(r.equipped);
    EXPECT_TRUE(r.layerGO->activeInHierarchy());
    EXPECT_TRUE(r.lockedGO->activeSelf()) << "stage 1 shows the row locked again";
    // Reads the stored save and not the running shop, so a value held only in memory would not
    // pass.
    EXPECT_TRUE(t.OnDisk().LoadBool(kBoughtPlanetDefMesosphereSkill));
}

}  // namespace
}  // namespace pt
