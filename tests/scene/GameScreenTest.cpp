// Which screen the game reports as a battle runs its course: the order tools rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UiLayout.h"
#include "support/TestGame.h"

namespace pt {
namespace {

TEST(GameScreenTest, AWonBattleGoesThroughItsClosingToThePostBattleScreen) {
    test::TestGame t;
    std::vector<std::string> seen;
    const auto note = [&] {
        const std::string s = t.game->Screen();
        if (seen.empty() || seen.back() != s) seen.push_back(s);
    };
    for (int i = 0; i < 120; ++i) {
        t.Step();
        note();
    }
    // Hold the finger on the battle's touch area until the stage is won.
    const Vec2 at = ui::RectOf(*t.game->touchArea()).center();
    t.game->world().QueuePointer({PointerPhase::Down, at});
    for (int i = 0; i < 1200 && t.game->Screen() != "post-battle"; ++i) {
        t.Step();
        note();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"splash", "battle", "closing", "post-battle"}));
}

}  // namespace
}  // namespace pt
