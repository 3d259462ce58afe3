// The game's pace as a sensible player meets it: the autoplay bot, from a fresh save,
// plays a few hundred battles and never hits a wall (more than five losses in a row on one
// stage) or a stall (thirty battles without a stage it had not reached since its last
// reset for gems).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/AutoplayBot.h"
#include "app/ProgressLog.h"
#include "support/TestGame.h"

namespace pt {
namespace {

constexpr int kBattles = 300;
constexpr int kMostLossesInARow = 5;
constexpr int kMostBattlesWithoutANewStage = 30;

// Where a log breaks either rule, for the failure message.
std::string WhereItStops(const ProgressLog& log) {
    std::string said;
    int losses = 0;
    for (std::size_t i = 0; i < log.battles().size(); ++i) {
        const ProgressLog::Battle& b = log.battles()[i];
        losses = b.won ? 0 : (i > 0 && log.battles()[i - 1].stage == b.stage ? losses + 1 : 1);
        if (losses == kMostLossesInARow + 1)
            said += " battle " + std::to_string(i + 1) + " is loss " + std::to_string(losses) + " in a row on stage " +
                    std::to_string(b.stage) + " with weapon " + std::to_string(b.weapon) + ";";
    }
    return said;
}

TEST(BalanceTest, TheBotFromAFreshSaveMeetsNoWallAndNoStall) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "hundreds of battles take too long under the sanitizers; the plain build plays them";
#endif
    test::TestGame t;
    AutoplayBot bot(*t.game, test::kFrameTime);
    ProgressLog log;
    for (int i = 0; i < kBattles; ++i) {
        const std::optional<AutoplayBot::Battle> b = bot.PlayBattle();
        ASSERT_TRUE(b) << bot.error();
        log.Add(*b);
    }
    EXPECT_LE(log.LongestLosingRun(bot.stage() + 1), kMostLossesInARow) << WhereItStops(log);
    EXPECT_LE(log.LongestStall(), kMostBattlesWithoutANewStage);
    EXPECT_TRUE(log.BattlesToStage(20)) << "a few hundred battles get well past stage 20, stage " << bot.stage();
}

}  // namespace
}  // namespace pt
