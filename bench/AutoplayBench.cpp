// The autoplay bot's long run, as the balance work uses it: 1000 battles from a fresh
// save on one core (the inline job backend), the game stepped at its 30 frames per
// second with no window. Reports battles per second, frames per battle and the stage
// reached.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#include "app/AutoplayBot.h"
#include "scene/Game.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kBattles = 1000;

void BM_AutoplayThousandBattles(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("planet-toss-autoplay-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        pt::GameOptions options;
        options.dataDir = dir;
        options.seed = 1;
        options.jobBackend = "inline";
        auto game = std::make_unique<pt::Game>(std::move(options));
        state.ResumeTiming();

        pt::AutoplayBot bot(*game, kFrame);
        long frames = 0;
        for (int i = 0; i < kBattles; ++i) {
            const std::optional<pt::AutoplayBot::Battle> b = bot.PlayBattle();
            if (!b) throw std::runtime_error(bot.error());
            frames += b->frames;
        }
        state.counters["frames_per_battle"] = static_cast<double>(frames) / kBattles;
        state.counters["final_stage"] = bot.stage();

        state.PauseTiming();
        game.reset();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(kBattles), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AutoplayThousandBattles)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
