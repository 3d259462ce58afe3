// A run is reproducible to the bit: the same seed and frame time give the same state
// after a few hundred frames of a real battle, and after the autoplay bot's battles,
// with the jobs run inline or on threads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/AutoplayBot.h"
#include "platform/ui/UiLayout.h"
#include "support/StateHash.h"
#include "support/TestGame.h"

namespace pt {
namespace {

constexpr uint64_t kSeed = 12345;
constexpr int kSplashFrames = 110;
constexpr int kBattleFrames = 300;
// The finger stays down this long, then lifts for a frame, as a thumb would.
constexpr int kHoldFrames = 40;
constexpr int kAutoplayBattles = 2;

std::unique_ptr<test::TestGame> StartGame(const std::string& backend, uint64_t seed = kSeed) {
    auto t = std::make_unique<test::TestGame>(test::TestGame::NotStarted{});
    GameOptions options = test::HeadlessOptions(t->dir.path());
    options.seed = seed;
    options.jobBackend = backend;
    t->Start(std::move(options));
    return t;
}

// Past the splash, then throwing at the first enemy, through the touch area.
uint64_t BattleHash(const std::string& backend, uint64_t seed = kSeed) {
    auto t = StartGame(backend, seed);
    t->Step(kSplashFrames);
    World& world = t->game->world();
    const Vec2 at = ui::RectOf(*t->game->touchArea()).center();
    for (int frame = 0; frame < kBattleFrames; ++frame) {
        const bool lift = frame % kHoldFrames == kHoldFrames - 1;
        if (frame % kHoldFrames == 0) world.QueuePointer({PointerPhase::Down, at});
        if (lift) world.QueuePointer({PointerPhase::Up, at});
        t->Step();
    }
    return test::StateHash(world);
}

uint64_t AutoplayHash(const std::string& backend) {
    auto t = StartGame(backend);
    AutoplayBot bot(*t->game, test::kFrameTime);
    for (int i = 0; i < kAutoplayBattles; ++i) {
        const std::optional<AutoplayBot::Battle> battle = bot.PlayBattle();
        EXPECT_TRUE(battle.has_value()) << bot.error();
    }
    return test::StateHash(t->game->world());
}

class DeterminismTest : public testing::TestWithParam<std::string> {};

TEST_P(DeterminismTest, TheSameSeedGivesTheSameStateAfterABattleAndAfterAutoplay) {
    const uint64_t battle = BattleHash(GetParam());
    EXPECT_EQ(battle, BattleHash(GetParam()));
    EXPECT_EQ(battle, BattleHash("inline")) << "the threaded jobs compute what the inline ones do";
    EXPECT_NE(battle, BattleHash(GetParam(), kSeed + 1)) << "the hash sees the draws of another seed";
    const uint64_t autoplay = AutoplayHash(GetParam());
    EXPECT_EQ(autoplay, AutoplayHash(GetParam()));
    EXPECT_EQ(autoplay, AutoplayHash("inline"));
    EXPECT_NE(battle, autoplay) << "the hash sees the game move on";
}

INSTANTIATE_TEST_SUITE_P(Backends, DeterminismTest, testing::Values("inline", "threaded"),
                         [](const testing::TestParamInfo<std::string>& run) { return run.param; });

}  // namespace
}  // namespace pt
