// The bonus skill shop: which rows the stage and the saved marker open, and what the
// damage multiplier, the coin multiplier and coins from obstacles do in battle.
#include "shop/skills/BonusSkillSRManager.h"

#include <gtest/gtest.h>

#include "battle/player/CoinManager.h"
#include "battle/player/PlayahController.h"
#include "battle/player/WeaponManager.h"
#include "platform/GameObject.h"
#include "platform/ScriptedRandom.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "scene/SkillTables.h"
#include "shop/skills/SkillShopFixture.h"
#include "shop/weapons/WeaponSRManager.h"

namespace pt {
namespace {

using test::SkillShopFixture;
using BS = BonusSkillSRManager;

// The cases put the openings at stages 35, 45 and 55, with 34 and 44 just below the first two. A
// saved marker of 1 to 3 keeps that many rows open even when the stage alone would open fewer:
// stage 40 opens one row by itself, but with marker 3 it shows three.
TEST(BonusSkillSRManagerTest, TheStageAndTheSavedMarkerOpenTheFirstThreeRowsAndNeverTheLastThree) {
    struct Case {
        int32_t stage, marker;
        int opened;  // rows 1 .. opened show their unlocked view
        int32_t markerAfter;
    };
    const Case cases[] = {
        {0, 0, 0, 0},   {34, 0, 0, 0},  {35, 0, 1, 1},  {44, 0, 1, 1},  {45, 0, 2, 2}, {55, 0, 3, 3},
        {60, 0, 3, 3},  {100, 3, 3, 3},
        // A reset sets the stage back; the marker keeps what it opened.
        {1, 2, 2, 2},   {40, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", marker " + std::to_string(c.marker));
        // The marker goes into the save through the fixture's callback, so the shop meets it as it
        // would meet one left by an earlier run.
        SkillShopFixture t(c.stage, 0, [&](SaveStore& s) { s.SaveInt(kSaveBonusLockUnlockSkill, c.marker); });
        BS& b = t.bonus();
        EXPECT_EQ(b.lockMarker, c.markerAfter);
        // Runs over all rows, not just the first three. opened is never above 3 in the table, so
        // the later rows are checked as locked in every case.
        for (int row = 0; row < b.RowCount(); ++row) {
            const bool open = row < c.opened;
            EXPECT_EQ(b.Row(row).unlockedGO->activeSelf(), open) << b.Row(row).def->stem;
            EXPECT_EQ(b.Row(row).lockedGO->activeSelf(), !open) << b.Row(row).def->stem;
        }
        // Saving must write the marker as it now stands, not the one that was loaded: at stage 35
        // a loaded 0 has become 1.
        b.SaveBoughtBonusSkillsQSV();
        EXPECT_EQ(LevelManager::qsvFile->LoadInt(kSaveBonusLockUnlockSkill), c.markerAfter);
    }
}

TEST(BonusSkillSRManagerTest, TheStageReachedByTheFirstMenusOfARunOpensItsRows) {
    SkillShopFixture t(34, 0);
    EXPECT_TRUE(t.bonus().Row(BS::kDMGMult).lockedGO->activeSelf());
    // Only the stage changes, within the same run and without a restart, so the row can open only
    // because OpenMenus looks at the stage again.
    t.so().currentLvlIntSO = 35;  // as the killing blow of stage 34 leaves it
    t.OpenMenus();
    EXPECT_TRUE(t.bonus().Row(BS::kDMGMult).unlockedGO->activeSelf());
    EXPECT_EQ(t.bonus().lockMarker, 1);
}

// With marker 0, stage 60 opens three rows, as the table above shows. With 9, which is no count
// from 0 to 3, the stage opens nothing either, and the marker is kept as it was instead of being
// brought into range.
TEST(BonusSkillSRManagerTest, AMarkerThatIsNoCountOfRowsLeavesTheFirstRowsAsTheyAre) {
    SkillShopFixture t(60, 0, [](SaveStore& s) { s.SaveInt(kSaveBonusLockUnlockSkill, 9); });
    BS& b = t.bonus();
    EXPECT_EQ(b.lockMarker, 9);
    for (int row = 0; row < b.RowCount(); ++row) EXPECT_TRUE(b.Row(row).lockedGO->activeSelf()) << b.Row(row).def->stem;
}

TEST(BonusSkillSRManagerTest, TheBattleDealsTheMultipliedDamageAndItsCriticalIsTwiceThat) {
    // The base power comes from a game at the same stage without the skill, so the test holds no
    // weapon figures of its own and the skill is the only difference.
    SkillShopFixture plain(3, 0);
    const Int128 base = plain.player().powerAmount;
    for (const int32_t level : {3, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SkillShopFixture t(3, 0, [&](SaveStore& s) {
            s.SaveBool(kBoughtDMGMultSkill, true);
            s.SaveBool(kEquippedDMGMult, true);
            s.SaveInt(kDMGMultLVLINT, level);
        });
        // The expected value comes from the shop's own formula, which shows that the battle uses
        // it. The check at level 10 below ties that formula to a fixed result, exactly double the
        // base.
        const Int128 boosted = WeaponSRManager::PowerWithDamageBonus(base, true, level);
        EXPECT_EQ(t.player().powerAmount, boosted);
        EXPECT_EQ(t.player().criticalPowerAmount, boosted * Int128(2));
        EXPECT_EQ(t.player().DMGTexts[0]->text, boosted.ToString()) << "the damage numbers shown in battle";
        if (level == 10) {
            EXPECT_EQ(boosted, base * Int128(2));
        }
    }
}

TEST(BonusSkillSRManagerTest, ACoinPickUpAtStage30IsWorth21AndMoreWithTheCoinMultiplier) {
    struct Case {
        bool equipped;
        int32_t level;
        int32_t coins;
    };
    // The first case has a high level but is not equipped and still gives 21, so the level counts
    // only while the skill is equipped. The amounts fit ten per cent a level, rounded down: at
    // level 3, 21 × 1.3 = 27.3 gives 27, and at level 10, 21 × 2 = 42.
    const Case cases[] = {{false, 10, 21}, {true, 0, 21}, {true, 3, 27}, {true, 10, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.equipped ? " equipped" : " not equipped"));
        SkillShopFixture t(30, 0, [&](SaveStore& s) {
            s.SaveBool(kBoughCoinMultSkill, true);
            s.SaveBool(kEquippedCoinMult, c.equipped);
            s.SaveInt(kCoinMultLVLINT, c.level);
        });
        EXPECT_EQ(t.player().coinManager->additionalAmtPlusOne, c.coins);
        // Every battle started from the menus prices its pick-ups afresh.
        t.OpenMenus();
        // An ASSERT, because if the click did not land, no new battle would start and the check
        // below would only read the first battle's value again.
        ASSERT_TRUE(t.Click(*t.lm().TapHereToPlayCanvasGO->children().front()));
        EXPECT_EQ(t.player().coinManager->additionalAmtPlusOne, c.coins);
    }
}

TEST(BonusSkillSRManagerTest, CoinsFromObstaclesChanceGrowsWithTheLevel) {
    // Indexed by level. The chance is 0 at level 0, rises by 0.05 a level from 0.15 at level 1 to
    // 0.35 at level 5, then jumps to 0.5 at level 6 and stays there at level 7.
    const float chances[] = {0.0f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.5f, 0.5f};
    for (int32_t level = 0; level < 8; ++level) EXPECT_FLOAT_EQ(BS::CoinObstaclesChance(level), chances[level]) << level;
    // A negative level gets the same 0.5 as the levels past 5, not the 0 of level 0.
    EXPECT_FLOAT_EQ(BS::CoinObstaclesChance(-1), 0.5f);
}

// A thrown copy striking a shield, with the coins-from-obstacles skill as given and the
// draw scripted.
struct ShieldStrike {
    World world;
    ScriptedRandom random{1};
    BonusSkillSRManager* bonus = nullptr;
    WeaponManager* weapon = nullptr;
    ParticleSystem* coins = nullptr;
    GameObject* shield = nullptr;

    ShieldStrike(bool equipped, int32_t level) {
        // The shop and the player are needed only as objects to read from. Under an inactive
        // parent they take no part in the run, so the row keeps the values set here.
        GameObject& off = world.Create("NeverStarted");
        off.SetActive(false);
        bonus = &world.Create("Bonus", &off).Add<BonusSkillSRManager>();
        // The table has to be set before Row is used, since equipped and level are written onto
        // one of its rows.
        bonus->SetTable(skills::BonusSkills());
        bonus->Row(BS::kCoinObstacles).equipped = equipped;
        bonus->Row(BS::kCoinObstacles).level = level;
        PlayahController& player = world.Create("Player", &off).Add<PlayahController>();
        coins = &world.Create("Coins").Add<ParticleSystem>();

        GameObject& copy = world.Create("Copy");
        // The copy stays inactive until all its references are filled in, so it never becomes
        // active with a pointer still unset.
        copy.SetActive(false);
        weapon = &copy.Add<WeaponManager>();
        weapon->jibunGO = &copy;
        weapon->jibunXform = &copy.transform;
        weapon->thePlayah = &player;
        weapon->bonusSkillSRManager = bonus;
        weapon->random = &random;
        weapon->CoinGeneratorPS = coins;
        weapon->CoinGeneratorPSXform = &coins->gameObject().transform;
        // An unusual position on purpose of the check: the test looks for exactly these
        // coordinates on the coin system after a hit.
        copy.transform.localPosition = {0.4f, 1.5f, 0.0f};
        copy.SetActive(true);
        shield = &world.Create("Shield");
        // The layer on which the enemy scene puts its shield pieces.
        shield->layer = 12;
        world.Boot();
    }
    // The coin count is the second draw: 5 + ⌊fraction × 6⌋ coins with no extra-coins boost.
    int Strike(float draw, float countFraction) {
        // Both draws are queued, though a hit that gives no coins may leave the second unused.
        // That cannot upset a later case, because each case builds its own ShieldStrike.
        random.Push(draw);
        random.Push(countFraction);
        const int before = coins->particleCount();
        weapon->OnTriggerEnter2D(*shield);
        return coins->particleCount() - before;
    }
};

TEST(BonusSkillSRManagerTest, AShieldHitShakesCoinsLooseOnlyWithTheSkillEquippedAndTheDrawWithinItsChance) {
    struct Case {
        bool equipped;
        int32_t level;
        float draw;
        int coins;
    };
    // The draw may equal the chance: at level 1 the chance is 0.15, so 0.15 gives coins and 0.16
    // does not. The count fraction is 0.34 throughout, and 0.34 × 6 = 2.04 rounds down to 2, so a
    // successful hit gives 5 + 2 = 7 coins.
    const Case cases[] = {{true, 1, 0.15f, 7}, {true, 1, 0.16f, 0}, {true, 6, 0.5f, 7}, {false, 6, 0.0f, 0},
                          // Level 0 never shakes coins loose, even on a draw of exactly 0.
                          {true, 0, 0.0f, 0}};
    for (const Case& c : cases) {
        ShieldStrike s(c.equipped, c.level);
        EXPECT_EQ(s.Strike(c.draw, 0.34f), c.coins) << "level " << c.level << ", draw " << c.draw;
        EXPECT_EQ(s.weapon->minCoinAmtToGenerateOnShieldHit, 5);
        // The upper bound is exclusive: 11 − 5 = 6 possible counts, from 5 to 10. The bounds are
        // the same whether or not the hit gave coins.
        EXPECT_EQ(s.weapon->maxCoinAmtToGenerateOnShieldHit, 11);
        if (c.coins > 0) {
            // The coins must burst from where the copy struck. The position is checked only when
            // coins came out, as a hit without them need not move the coin system.
            EXPECT_EQ(s.coins->gameObject().transform.localPosition, Vec3(0.4f, 1.5f, 0.0f));
        }
    }
}

}  // namespace
}  // namespace pt
