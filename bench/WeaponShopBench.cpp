// The weapon shop's load sequence over all 65 weapons (padlocks, owned flags, the equipped
// weapon, both upgrades' levels, amounts, prices and labels, and the hand-over to the
// battle), as it runs after every battle; with a save that owns and has upgraded every
// weapon, so every cell is filled.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "flow/LevelManager.h"
#include "platform/SaveStore.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/SaveKeys.h"

namespace {

using namespace pt;

constexpr int kLevels = 250;
// Stage 280 opens every padlock.
constexpr int kEveryWeaponOpen = 280;

void BM_WeaponShopLoadSequence(benchmark::State& state) {
    bench::BenchGame game("weapon-shop-load", kEveryWeaponOpen);
    game.PastSplash();
    SaveStore& save = *LevelManager::qsvFile;
    for (int n = 1; n <= kWeaponCount; ++n) {
        if (n >= 2) save.SaveBool(WeaponUnlockedKey(n), true);
        save.SaveInt(PowerLevelKey(n), kLevels + n);
        save.SaveInt(AmmoLevelKey(n), kLevels - n);
    }
    auto& shop = *dynamic_cast<WeaponSRManager*>(game.game().FindSingleton("WeaponSRManager"));
    for (auto _ : state) {
        shop.BackFromBattle();
        benchmark::DoNotOptimize(shop.tempoCurrentPowerAmtInt);
    }
    state.counters["weapons"] = kWeaponCount;
}
BENCHMARK(BM_WeaponShopLoadSequence)->Unit(benchmark::kMicrosecond);

}  // namespace
