// What the game holds in memory through a whole scripted battle and the menus, drawn in a
// 450 x 800 window (SDL's offscreen video driver, so no display is needed): the stage-45
// battle with the finger held until it is lost, the post-battle panel, its collect button
// and 4 s of menus, every frame drawn. It runs in a child process of its own, whose peak
// resident memory (VmHWM) is the figure; run it on its own
// (--benchmark_filter=BM_PeakMemoryThroughABattle), as the child starts from what this
// process holds, given as start_MiB; end_MiB is what stays resident in the menus at the
// end. Freed memory is given back once a second, as the window does.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>

#include "app/HeapTuning.h"
#include "platform/World.h"
#include "platform/audio/ClipLibrary.h"
#include "render/Atlas.h"
#include "render/Letterbox.h"
#include "render/Renderer.h"
#include "render/SpriteCache.h"
#include "render/SpriteFeed.h"
#include "scene/sprites/SceneSprites.h"
#include "BenchGame.h"

namespace {

using namespace pt;

constexpr int kWindowWidth = 450, kWindowHeight = 800;
constexpr int kMenuFrames = 4 * 30;
constexpr unsigned kFeedThreads = 8;

// A line of /proc/self/status in KiB ("VmHWM:", "VmRSS:").
long StatusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

struct Figures {
    long startKiB = 0, peakKiB = 0, endKiB = 0;  // endKiB: resident in the menus at the end
    // Where it goes, in the menus at the end: the sounds' samples, the atlas's pages, the
    // baked texts and the kept scaled copies; all that is allocated (those included), and
    // the pages of files (the program and its libraries) and of memory shared with the
    // display.
    double clips = 0, atlas = 0, texts = 0, copies = 0, allocated = 0;
    long filesKiB = 0;
    char renderer[96] = {};
};

// The child's run: the peak is reset to what it holds on arrival, then the battle.
Figures RunBattle(bool software, const std::filesystem::path& cacheFolder) {
    Figures f;
    ShareOneHeapBetweenThreads();  // as the game's main() does
    const SpriteCache cache(cacheFolder);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    f.startKiB = StatusKiB("VmRSS:");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    bench::BenchGame game("peak-memory", bench::kShieldedStage, false, true);  // music as the window makes it
    // As the window does once a second.
    game.afterFrame = [](long frames) {
        if (frames % std::lround(1.0f / bench::kFrameTime) == 0) GiveBackFreedMemory();
    };
    RendererOptions options;
    options.width = kWindowWidth;
    options.height = kWindowHeight;
    options.software = software;
    auto renderer = Renderer::CreateWindowed(options);
    // As the window does: each sprite read back from the kept ones when it is first drawn.
    const float scale = Renderer::AtlasScaleFor(Letterbox(kWindowWidth, kWindowHeight));
    renderer->SetSprites(game.game().sprites(), std::make_unique<SpriteFeed>(game.game().sprites(), scale, &cache, kFeedThreads));
    renderer->SetAdNetwork(&game.game().ads());
    game.game().world().AttachRenderer(renderer.get());
    game.ToMenus();
    game.Step(kMenuFrames);
    f.clips = static_cast<double>(game.game().clips().bytes());
    f.atlas = static_cast<double>(renderer->atlasBytes());
    f.texts = static_cast<double>(renderer->textBytes());
    f.copies = static_cast<double>(renderer->copyBytes());
    std::snprintf(f.renderer, sizeof f.renderer, "%s", renderer->backendName().c_str());
    const struct mallinfo2 heap = mallinfo2();
    f.allocated = static_cast<double>(heap.uordblks + heap.hblkhd);
    f.filesKiB = StatusKiB("RssFile:") + StatusKiB("RssShmem:");
    f.endKiB = StatusKiB("VmRSS:");
    game.game().world().AttachRenderer(nullptr);
    f.peakKiB = StatusKiB("VmHWM:");
    renderer.reset();
    return f;
}

void BM_PeakMemoryThroughABattle(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    Figures figures;
    // The sprites kept beforehand, as a window's second start-up finds them (in a child
    // of its own, so this process, which the battle's child starts from, holds nothing of it).
    const std::filesystem::path cacheFolder = std::filesystem::temp_directory_path() / ("planet-toss-peak-" + std::to_string(getpid()));
    if (const pid_t keeper = fork(); keeper == 0) {
        SpriteLibrary library;
        AddSceneSprites(library);
        _exit(SpriteCache(cacheFolder).Store(library, Atlas::Rasterize(library, Renderer::AtlasScaleFor(Letterbox(kWindowWidth, kWindowHeight)))) ? 0 : 1);
    } else {
        int status = 0;
        if (keeper < 0 || waitpid(keeper, &status, 0) != keeper || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("cannot keep the sprites");
    }
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            Figures f{};
            try {
                f = RunBattle(software, cacheFolder);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "peak-memory run failed: %s\n", e.what());
            }
            const bool written = write(pipeFds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
            _exit(written && f.peakKiB > 0 ? 0 : 1);
        }
        close(pipeFds[1]);
        const bool read = ::read(pipeFds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the battle's child process failed");
    }
    std::error_code ignored;
    std::filesystem::remove_all(cacheFolder, ignored);
    state.counters["peak_MiB"] = static_cast<double>(figures.peakKiB) / 1024.0;
    state.counters["end_MiB"] = static_cast<double>(figures.endKiB) / 1024.0;
    state.counters["start_MiB"] = static_cast<double>(figures.startKiB) / 1024.0;
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["clips_MiB"] = figures.clips / kMiB;
    state.counters["atlas_MiB"] = figures.atlas / kMiB;
    state.counters["texts_MiB"] = figures.texts / kMiB;
    state.counters["copies_MiB"] = figures.copies / kMiB;
    state.counters["allocated_MiB"] = figures.allocated / kMiB;
    state.counters["files_MiB"] = static_cast<double>(figures.filesKiB) / 1024.0;
    state.SetLabel(figures.renderer);
}
BENCHMARK(BM_PeakMemoryThroughABattle)->ArgName("software")->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
