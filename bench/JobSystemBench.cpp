// The job backends side by side at the game's sizes: each frame the battle schedules
// seven small transform jobs (1 to 63 entries) and completes them in the late tick. The
// faster backend here is the game's default.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/JobSystem.h"

namespace {

constexpr float kFrameTime = 1.0f / 30.0f;
constexpr int kBatchSize = 16;
constexpr int kJobsPerFrame = 7;

// A few float operations per entry, like a hit ring growing towards its largest scale.
void Grow(std::vector<float>& values, int index) {
    float& value = values[static_cast<size_t>(index)];
    value = std::clamp(value + 12.0f * kFrameTime, 0.0f, 8.0f) * 0.999f;
}

// Seven parallel-fors over `entries` each, scheduled and completed once per iteration.
void BM_SevenJobs(benchmark::State& state, const char* backend) {
    const auto jobs = pt::MakeJobSystem(backend);
    const int entries = static_cast<int>(state.range(0));
    std::array<std::vector<float>, kJobsPerFrame> data;
    data.fill(std::vector<float>(static_cast<size_t>(entries), 0.0f));
    std::array<pt::JobHandle, kJobsPerFrame> handles;
    for (auto _ : state) {
        for (size_t job = 0; job < handles.size(); ++job) {
            handles[job] = jobs->ScheduleParallelFor(entries, kBatchSize,
                                                     [&values = data[job]](int i) { Grow(values, i); });
        }
        for (const pt::JobHandle handle : handles) {
            jobs->Complete(handle);
        }
        benchmark::DoNotOptimize(data.data());
    }
}

// The battle's own mix: walk (one job), head (1, after the walk), weapons (30),
// flames (5), hit rings (5), damage numbers (12), background decor (63).
void BM_BattleFrame(benchmark::State& state, const char* backend) {
    const auto jobs = pt::MakeJobSystem(backend);
    constexpr std::array<int, kJobsPerFrame - 1> kEntries{1, 30, 5, 5, 12, 63};
    std::array<std::vector<float>, kJobsPerFrame> data;
    for (size_t job = 0; job + 1 < data.size(); ++job) {
        data[job + 1].assign(static_cast<size_t>(kEntries[job]), 0.0f);
    }
    data[0].assign(1, 0.0f);
    for (auto _ : state) {
        const pt::JobHandle walk = jobs->Schedule([&walked = data[0]] { Grow(walked, 0); });
        const std::array<pt::JobHandle, 1> afterWalk{walk};
        std::array<pt::JobHandle, kJobsPerFrame - 1> handles;
        for (size_t job = 0; job < handles.size(); ++job) {
            const std::span<const pt::JobHandle> dependsOn =
                job == 0 ? std::span<const pt::JobHandle>(afterWalk) : std::span<const pt::JobHandle>();
            handles[job] = jobs->ScheduleParallelFor(
                kEntries[job], kBatchSize, [&values = data[job + 1]](int i) { Grow(values, i); }, dependsOn);
        }
        for (const pt::JobHandle handle : handles) {
            jobs->Complete(handle);
        }
        benchmark::DoNotOptimize(data.data());
    }
}

constexpr int kRepetitions = 10;

BENCHMARK_CAPTURE(BM_SevenJobs, inline, "inline")
    ->Arg(1)->Arg(5)->Arg(12)->Arg(30)->Arg(63)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SevenJobs, threaded, "threaded")
    ->Arg(1)->Arg(5)->Arg(12)->Arg(30)->Arg(63)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK_CAPTURE(BM_BattleFrame, inline, "inline")->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BattleFrame, threaded, "threaded")
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace
