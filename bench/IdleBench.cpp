// What the game costs a machine while nobody plays: the real window loop (its pacing, the
// frame, drawing and presenting, the audio thread) left in the menus for 10 s of wall time
// at the game's own frame rate, on SDL's offscreen video driver so no display is needed.
// The counter is the whole process's CPU seconds per wall second (1 = one core kept busy).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <string>
#include <thread>

#include "app/WindowRunner.h"
#include "platform/World.h"
#include "BenchGame.h"

namespace {

using namespace pt;

// Before measuring: the window, its renderer and the sprite atlas are made.
constexpr auto kSettle = std::chrono::seconds(2);
constexpr auto kMeasured = std::chrono::seconds(10);
constexpr int kFallbackFrameRate = 30;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_IdleInMenus(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    double busy = 0.0;
    std::string renderer;
    for (auto _ : state) {
        bench::BenchGame game("idle-menus", bench::kShieldedStage, true);
        game.ToMenus();
        const int asked = game.game().world().time.targetFrameRate;
        WindowRunner runner(game.game(), asked > 0 ? asked : kFallbackFrameRate, software);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Measures from a second thread while the loop runs, then closes the window the
        // way a player does.
        std::thread watch([&busy] {
            std::this_thread::sleep_for(kSettle);
            const double cpu = ProcessCpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(kMeasured);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            busy = (ProcessCpuSeconds() - cpu) / wall;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        std::string failed;
        try {
            runner.Run();
        } catch (const std::exception& e) {
            failed = e.what();
        }
        watch.join();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!failed.empty()) state.SkipWithError(failed.c_str());
        if (game.game().Screen() != "menus") state.SkipWithError("the game left the menus");
        renderer = runner.rendererName();
    }
    state.counters["cpu_per_wall_s"] = busy;
    state.SetLabel(renderer);
}
BENCHMARK(BM_IdleInMenus)->ArgName("software")->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
