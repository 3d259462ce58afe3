// Start-up cost of synthesising every clip, and the audio callback's cost per buffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"

namespace {

void BM_BuildClipLibrary(benchmark::State& state) {
    for (auto _ : state) {
        pt::ClipLibrary library;
        benchmark::DoNotOptimize(library);
    }
}
BENCHMARK(BM_BuildClipLibrary)->Unit(benchmark::kMillisecond);

// One device buffer (512 frames) of the fight music and the charge before a kill, with 0,
// 16 or 30 coin chimes at assorted pitches on top (a coin shower is the busiest moment).
void BM_MixBusyBuffer(benchmark::State& state) {
    const pt::ClipLibrary library;
    pt::AudioMixer mixer;
    mixer.Play(*library.Find("musicFight"), 1.0f, 1.0f, true);
    mixer.Play(*library.Find("PreEnemySuccessDeath"), 1.0f, 1.0f, true);
    const auto voices = static_cast<int>(state.range(0));
    for (int i = 0; i < voices; ++i) {
        mixer.Play(*library.Find("coinLoot"), 1.0f + 0.01f * static_cast<float>(i), 0.5f, true);
    }
    std::vector<float> buffer(512);
    for (auto _ : state) {
        mixer.Mix(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixBusyBuffer)->Arg(0)->Arg(16)->Arg(30);

}  // namespace
