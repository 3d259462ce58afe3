// The autoplay bot's gems: stalled past stage 20 it resets for gems, then spends them on
// the battle skills it can reach, and its battle lines name the gems and the skills.
#include <gtest/gtest.h>

#include <optional>

#include "app/AutoplayBot.h"
#include "shop/skills/SkillShopFixture.h"

namespace pt {
namespace {

TEST(AutoplayGemsTest, AfterThreeLossesPastStage20TheBotResetsAndSpendsTheGemsOnBattleSkills) {
    // Stage 100 from a fresh shop: the free weapons at level 0 fall far short of its enemy
    // (weapon 10 deals 2 x 240 x 45 throws past the shields, against 38500), and three lost
    // battles pay for none of the upgrades that would close the gap: every battle is lost.
    test::SkillShopFixture t(100, 0);
    AutoplayBot bot(*t.game, test::kFrameTime);
    for (int i = 0; i < AutoplayBot::kLossesBeforeReset; ++i) {
        const std::optional<AutoplayBot::Battle> lost = bot.PlayBattle();
        ASSERT_TRUE(lost) << bot.error();
        ASSERT_FALSE(lost->won);
        EXPECT_EQ(lost->stage, 100);
        // The yellow shield, owned from the start, is equipped at the first visit to the menus.
        EXPECT_EQ(lost->skills, i == 0 ? "none" : "YellowShield 0");
    }
    const std::optional<AutoplayBot::Battle> after = bot.PlayBattle();
    ASSERT_TRUE(after) << bot.error();
    EXPECT_EQ(after->stage, 1);
    EXPECT_EQ(t.reset().resetTimes, 1);
    // 200 gems: the damage multiplier (open from stage 35) for 50 and its first level for
    // 100, its second (200) out of reach, so the yellow shield's first level for 20; its
    // second (40) is more than is left.
    const SkillRow& damage = t.bonus().Row(BonusSkillSRManager::kDMGMult);
    EXPECT_TRUE(damage.bought);
    EXPECT_TRUE(damage.equipped);
    EXPECT_EQ(damage.level, 1);
    const SkillRow& yellow = t.weaponSkills().Row(WeaponSkilSRManager::kYellowShield);
    EXPECT_TRUE(yellow.equipped);
    EXPECT_EQ(yellow.level, 1);
    EXPECT_EQ(after->gems, 30);
    EXPECT_EQ(after->skills, "DMGMult 1 + YellowShield 1");
}

}  // namespace
}  // namespace pt
