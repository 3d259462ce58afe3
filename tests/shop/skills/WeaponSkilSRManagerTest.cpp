// The weapon skill shop: the yellow shield owned from the start, the blue shield opened
// at stage 35 for good, and the shield wear amounts it writes into the shield classes
// as the two shield skills are equipped, unequipped and pushed out by each other.
#include "shop/skills/WeaponSkilSRManager.h"

#include <gtest/gtest.h>

#include "battle/enemy/EnemyArc1ShieldManager.h"
#include "battle/enemy/EnemyArc3ShieldManager.h"
#include "battle/enemy/EnemyRectShieldManager.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "shop/skills/SkillShopFixture.h"

namespace pt {
namespace {

using test::SkillShopFixture;
using WS = WeaponSkilSRManager;

// The amount is stored once per shield class, so the helper first checks that the copies agree and
// then returns one of them. A shop change that updates only one class fails in whichever test
// calls this.
float Yellow() {
    EXPECT_EQ(EnemyRectShieldManager::increasingShieldHealthAmtYellow, EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtYellow);
    return EnemyRectShieldManager::increasingShieldHealthAmtYellow;
}
// The blue amount has three copies, the third in the arc 3 shield, so all of them must be written
// together.
float Blue() {
    EXPECT_EQ(EnemyRectShieldManager::increasingShieldHealthAmtBlue, EnemyArc1ShieldManager::increasingArc1ShieldHealthAmtBlue);
    EXPECT_EQ(EnemyRectShieldManager::increasingShieldHealthAmtBlue, EnemyArc3ShieldManager::increasingArc3SShieldHealthAmtBlue);
    return EnemyRectShieldManager::increasingShieldHealthAmtBlue;
}

// Both shield skills bought at these levels, the yellow one equipped when asked.
std::function<void(SaveStore&)> Shields(int32_t yellow, bool yellowEquipped, int32_t blue) {
    // The values are captured by copy because the fixture calls this function after Shields has
    // returned, when references to its parameters would dangle.
    return [=](SaveStore& s) {
        // Only the blue shield needs a bought key, as the yellow one is owned even in a save file
        // that does not mention it.
        s.SaveBool(kBoughBlueShieldSkill, true);
        s.SaveInt(kYellowShieldLVLINT, yellow);
        s.SaveBool(kEquippedYellowShield, yellowEquipped);
        s.SaveInt(kBlueShieldLVLINT, blue);
    };
}

// With stage 0 and no gems the yellow row must already look bought but not equipped: second button
// up, unlocked picture, and 20 gems for the first upgrade.
TEST(WeaponSkilSRManagerTest, AFreshInstallOwnsTheYellowShieldAndLocksTheRest) {
    SkillShopFixture t(0, 0);
    WS& w = t.weaponSkills();
    const SkillRow& yellow = w.Row(WS::kYellowShield);
    EXPECT_TRUE(yellow.bought);
    EXPECT_FALSE(yellow.equipped);
    EXPECT_EQ(yellow.level, 0);
    EXPECT_EQ(yellow.priceText->text, "20");
    EXPECT_TRUE(yellow.boughtButtGO->activeSelf());
    EXPECT_FALSE(yellow.buyButtGO->activeSelf());
    EXPECT_EQ(yellow.iconIMG->sprite, yellow.unlockedSprite);
    // 1 is the amount with no skill in force. The fields are static and outlive a single game, so
    // the load has to write them even when nothing is equipped.
    EXPECT_EQ(Yellow(), 1.0f);
    EXPECT_EQ(Blue(), 1.0f);
    for (int row = WS::kBlueShield; row < w.RowCount(); ++row) EXPECT_TRUE(w.Row(row).lockedGO->activeSelf()) << w.Row(row).def->stem;
    EXPECT_EQ(w.lockMarker, 0);
}

// Stage 35 is the first stage that opens the blue shield. The marker goes from the 0 of a fresh
// install to 1, while the rows from the yellow orb on stay locked.
TEST(WeaponSkilSRManagerTest, TheBlueShieldOpensAtStage35AndStaysOpenAfterAReset) {
    SkillShopFixture t(35, 0);
    EXPECT_TRUE(t.weaponSkills().Row(WS::kBlueShield).unlockedGO->activeSelf());
    EXPECT_EQ(t.weaponSkills().lockMarker, 1);
    for (int row = WS::kYellowShieldOrb; row < t.weaponSkills().RowCount(); ++row)
        EXPECT_TRUE(t.weaponSkills().Row(row).lockedGO->activeSelf());
    // The first save records the opened shield. The stage is then set back to 1 and saved again,
    // so the file holds a low stage together with the earlier opening.
    t.lm().SaveAllQSVVals();
    t.so().currentLvlIntSO = 1;
    t.lm().SaveAllQSVVals();
    t.Restart();
    t.PastSplash();
    // Makes sure the low stage really came back from the file; otherwise the shield could be open
    // simply because the stage was still 35.
    EXPECT_EQ(t.so().currentLvlIntSO, 1);
    EXPECT_TRUE(t.weaponSkills().Row(WS::kBlueShield).unlockedGO->activeSelf());
    EXPECT_FALSE(t.weaponSkills().Row(WS::kBlueShield).lockedGO->activeSelf());
}

TEST(WeaponSkilSRManagerTest, EquippingAShieldSkillWritesItsLevelsAmountAndUnequippingWritesOne) {
    SkillShopFixture t(60, 0, Shields(3, false, 0));
    t.OpenMenus();
    t.OpenTab(t.tabs().WeapSkillIconIMG);
    ASSERT_TRUE(t.TapIcon(t.weaponSkills(), WS::kYellowShield));
    // Level 3 stands for 1.2. Amounts with a fraction are compared with a small tolerance, the
    // neutral 1 exactly.
    EXPECT_FLOAT_EQ(Yellow(), 1.2f);
    ASSERT_TRUE(t.TapIcon(t.weaponSkills(), WS::kYellowShield));
    EXPECT_EQ(Yellow(), 1.0f);
}

// The blue shield sits at level 1, below its cap, so equipping it pushes out a yellow shield that
// is also below its cap.
TEST(WeaponSkilSRManagerTest, EquippingTheBlueShieldPushesOutAYellowShieldBelowItsCapButNotAMasteredOne) {
    struct Case {
        int32_t yellowLevel;
        float yellowAfter;
        bool yellowStays;
    };
    // Level 2 gives 1.1 and falls back to 1 when pushed out. Level 6 is the cap, so that skill
    // stays equipped and keeps its 1.5.
    const Case cases[] = {{2, 1.0f, false}, {6, 1.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("yellow shield at level " + std::to_string(c.yellowLevel));
        SkillShopFixture t(60, 0, Shields(c.yellowLevel, true, 1));
        EXPECT_FLOAT_EQ(Yellow(), c.yellowLevel == 6 ? 1.5f : 1.1f) << "the load writes the amount in force";
        t.OpenMenus();
        t.OpenTab(t.tabs().WeapSkillIconIMG);
        ASSERT_TRUE(t.TapIcon(t.weaponSkills(), WS::kBlueShield));
        // The blue amount is written in both cases, 1.05 for level 1, so a mastered yellow shield
        // does not block it.
        EXPECT_FLOAT_EQ(Blue(), 1.05f);
        EXPECT_FLOAT_EQ(Yellow(), c.yellowAfter);
        EXPECT_EQ(t.weaponSkills().Row(WS::kYellowShield).equipped, c.yellowStays);
    }
}

// The level and the price label move at once with the upgrade, but the shield classes keep the old
// amount because only equipping, unequipping and loading write it.
TEST(WeaponSkilSRManagerTest, AnUpgradeKeepsTheAmountInForceUntilTheSkillIsEquippedAgainOrLoads) {
    SkillShopFixture t(60, 500, Shields(3, true, 0));
    t.OpenMenus();
    t.OpenTab(t.tabs().WeapSkillIconIMG);
    WS& w = t.weaponSkills();
    EXPECT_FLOAT_EQ(Yellow(), 1.2f);
    ASSERT_TRUE(t.TapSecond(w, WS::kYellowShield));
    EXPECT_EQ(w.Row(WS::kYellowShield).level, 4);
    EXPECT_EQ(w.Row(WS::kYellowShield).priceText->text, "100");
    EXPECT_FLOAT_EQ(Yellow(), 1.2f);
    // The first tap unequips and the second equips again, which writes the amount of the new
    // level: 1.2 for level 3 becomes 1.3 for level 4.
    ASSERT_TRUE(t.TapIcon(w, WS::kYellowShield));
    ASSERT_TRUE(t.TapIcon(w, WS::kYellowShield));
    EXPECT_FLOAT_EQ(Yellow(), 1.3f);

    // The next load, once the level is saved, finds the same.
    ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));
    // The static field would survive the restart within this process. Clearing it first means that
    // the 1.3 found afterwards must come from the load.
    EnemyRectShieldManager::increasingShieldHealthAmtYellow = 1.0f;
    t.Restart();
    t.PastSplash();
    EXPECT_FLOAT_EQ(Yellow(), 1.3f);
}

// The hit counts fit the amount in force: 25 / 1.5 is about 16.7, so the plate gives way on the
// seventeenth hit.
TEST(WeaponSkilSRManagerTest, AMasteredYellowShieldBreaksAYellowPlateOnItsSeventeenthHitInsteadOfItsTwentyFifth) {
    for (const bool equipped : {false, true}) {
        SCOPED_TRACE(equipped ? "mastered and equipped" : "not equipped");
        SkillShopFixture t(60, 0, Shields(6, equipped, 0));
        World& world = t.game->world();
        GameObject& plate = *t.Get<Lvl1EnemyManager>("Lvl1EnemyManager").RectShieldGO[0];
        // The flag has to be set before the plate is switched off and on, so that the plate comes
        // up again with yellow chosen.
        EnemyRectShieldManager::yellowSpriteYesBool = true;
        plate.SetActive(false);
        plate.SetActive(true);
        GameObject& throwing = world.Create("Throw");
        throwing.layer = 10;
        int hits = 0;
        // The limit of 60 ends the loop if the plate never breaks, and the count below then fails
        // instead of the test hanging. The hits are delivered by calling the trigger method
        // directly, so no throw has to fly or collide.
        while (plate.activeSelf() && hits < 60) {
            plate.Get<EnemyRectShieldManager>()->OnTriggerEnter2D(throwing);
            ++hits;
            t.Step(4);  // past the hit gate
        }
        EXPECT_EQ(hits, equipped ? 17 : 25);
    }
}

}  // namespace
}  // namespace pt
