// A busy battle frame of the real game, headless, on each job backend: all 30 thrown
// copies in flight, the hero walking, a hit on the enemy every frame with its ring,
// stars and damage number, one 30 fps frame per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/Game.h"
#include "scene/SceneClips.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Sends every copy that is not in the air up from below the enemy again.
void KeepAllCopiesFlying(pt::PlayahController& player) {
    pt::BattleJobArrays& a = *player.jobArrays();
    for (int k = 0; k < pt::PlayahController::kPoolSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (player.weaponRB2DBool[i] && player.weaponPrefabClone[i]->activeSelf()) continue;
        const pt::Vec2 from{-1.5f + 0.1f * static_cast<float>(k), -2.0f};
        player.weaponPrefabCloneXform[i]->localPosition = {from.x, from.y, 0.0f};
        a.weaponInitialPosArray[i] = from;
        a.moveDirectionArray[i] = {0.0f, 1.0f};
        a.flipRotIntArray[i] = 1;
        player.weaponRB2DBool[i] = true;
        player.weaponPrefabCloneRB2D[i]->SetSimulated(true);
        player.weaponPrefabClone[i]->SetActive(true);
    }
}

void BM_BusyBattleFrame(benchmark::State& state, const char* backend) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("planet-toss-battle-bench-" + std::string(backend));
    pt::GameOptions options;
    options.dataDir = dir;
    options.jobBackend = backend;
    options.adsLoadDelay = 0.0f;
    pt::Game game(std::move(options));
    for (int i = 0; i < static_cast<int>(pt::clips::kSplash.handOver / kFrame) + 60; ++i) game.Frame(kFrame);
    auto& player = *dynamic_cast<pt::PlayahController*>(game.FindSingleton("PlayahController"));
    player.lvl1EnemyManager->enemyHealth = pt::Int128::Max() / pt::Int128(2);
    const pt::Vec3 enemyAt = player.EnemyMastahXform->localPosition;
    for (auto _ : state) {
        KeepAllCopiesFlying(player);
        player.SpawnEnemyHitStarPieces(enemyAt);
        game.world().time.timeScale = 1.0f;
        game.Frame(kFrame);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_BusyBattleFrame, inline, "inline")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BusyBattleFrame, threaded, "threaded")->Unit(benchmark::kMicrosecond);

}  // namespace
