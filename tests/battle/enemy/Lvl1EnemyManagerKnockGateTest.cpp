// The enemy's knock gate in the real game: after a counted hit, weapons touching the
// enemy within 0.1 s of game time deal no damage.
#include <gtest/gtest.h>

#include "battle/enemy/ClosingFixture.h"

namespace pt {
namespace {

constexpr float kSmallFrame = 0.005f;

struct GateCase {
    float apart;  // game seconds between the two contacts
    int hitsCounted;
};

TEST(Lvl1EnemyManagerKnockGateTest, ContactsWithinATenthOfASecondCountOnce) {
    for (const GateCase c : {GateCase{0.05f, 1}, GateCase{0.11f, 2}}) {
        SCOPED_TRACE(c.apart);
        test::ClosingFixture f;
        Lvl1EnemyManager& enemy = f.enemy();
        GameObject& weapon = *f.player().weaponPrefabClone[0];
        ASSERT_EQ(weapon.layer, 10);
        const Int128 full(1000000);
        enemy.enemyHealth = full;
        World& w = f.game->world();

        enemy.OnTriggerEnter2D(weapon);
        const Int128 oneHit = full - enemy.enemyHealth;
        ASSERT_GT(oneHit, Int128(0));
        // The hit slows the game down: the gap is counted on its clock.
        const double firstAt = w.time.time;
        while (w.time.time < firstAt + static_cast<double>(c.apart)) f.game->Frame(kSmallFrame);
        enemy.OnTriggerEnter2D(weapon);
        EXPECT_EQ(full - enemy.enemyHealth, oneHit * Int128(c.hitsCounted));
    }
}

}  // namespace
}  // namespace pt
