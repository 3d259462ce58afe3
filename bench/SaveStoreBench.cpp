// The full save the game runs each time the player starts a battle: every key written
// into the store, then the whole file synced to the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SaveStore.h"
#include "state/SaveKeys.h"

namespace pt {
namespace {

constexpr std::string_view kCoinTotal = "170141183460469231731687303715884105727";
// Upgrade levels cycle through a plausible range so every round changes the file.
constexpr std::int32_t kLevelRange = 50;

void BM_SaveStoreFullSaveAndSync(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pt-bench-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    SaveStore store = SaveStore::Open(folder / "myFile.qsv");
    const auto keys = AllSaveKeys();
    std::int32_t round = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& [key, type] : keys) {
            switch (type) {
                case SaveType::Int:
                    store.SaveInt(key, round % kLevelRange);
                    break;
                case SaveType::Bool:
                    store.SaveBool(key, round % 2 == 0);
                    break;
                case SaveType::String:
                    store.SaveString(key, std::string(kCoinTotal));
                    break;
            }
        }
        benchmark::DoNotOptimize(store.Sync());
        ++round;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveStoreFullSaveAndSync)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pt
