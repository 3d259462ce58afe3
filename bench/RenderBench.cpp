// Drawing costs: start-up from nothing to the first rendered frame of the real scene, the
// atlas alone, a busy frame of the real battle, and a synthetic busy frame (a few hundred
// sprites, 40 texts, 200 particles), on the software renderer (the one a machine without a
// GPU uses) and on the accelerated one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/Camera.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "render/Atlas.h"
#include "render/Letterbox.h"
#include "render/Renderer.h"
#include "render/SpriteCache.h"
#include "render/SpriteFeed.h"
#include "scene/Game.h"
#include "scene/sprites/SceneSprites.h"
#include "shop/weapons/WeaponSRManager.h"
#include "BenchGame.h"

namespace {

using namespace pt;

constexpr float kFrameTime = 1.0f / 30.0f;
constexpr int kSprites = 300;
constexpr int kTexts = 40;
constexpr int kParticles = 200;

std::filesystem::path BenchDataDir() {
    return std::filesystem::temp_directory_path() / ("planet-toss-bench-" + std::to_string(getpid()));
}

// Start-up as the window does it, offscreen: the game built (its sounds synthesised on
// other threads meanwhile), the sprites rasterised into an empty cache folder (a first
// start-up) on other threads from then on (or, with `kept`, the kept ones checked), the
// renderer made, the atlas's pages laid out, the first frame drawn once the sprites it
// draws are on them. The counters split the time: the scene, the renderer, laying out
// the atlas, the first frame (the game's start handlers, the wait for its sprites, the
// texts baked, the drawing), and then the time until the sprites' threads are done (not
// part of the time measured).
void BM_StartupToFirstFrame(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    const bool kept = state.range(1) != 0;
    const std::filesystem::path cacheDir = BenchDataDir() / "cache";
    constexpr int kWidth = 540, kHeight = 960;
    const float scale = Renderer::AtlasScaleFor(Letterbox(kWidth, kHeight));
    const SpriteCache cache(cacheDir);
    if (kept) {
        SpriteLibrary library;
        AddSceneSprites(library);
        if (!cache.Store(library, Atlas::Rasterize(library, scale))) state.SkipWithError("cannot write the sprite cache");
    }
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    double scene = 0, renderer = 0, atlas = 0, frame = 0, rest = 0;
    std::size_t sounds = 0, recipes = 0;
    std::string backend;
    for (auto _ : state) {
        if (!kept) {
            state.PauseTiming();
            std::filesystem::remove_all(cacheDir);
            state.ResumeTiming();
        }
        const Clock::time_point t0 = Clock::now();
        GameOptions options;
        options.dataDir = BenchDataDir();
        Game game(std::move(options));
        const Clock::time_point t1 = Clock::now();
        // As in the window: the sprites are made on other threads from here on, and the
        // first frame waits only for those it draws.
        auto feed = std::make_unique<SpriteFeed>(game.sprites(), scale, &cache, std::clamp(std::thread::hardware_concurrency(), 1u, Atlas::kMaxThreads));
        auto r = Renderer::CreateOffscreen(kWidth, kHeight, software);
        const Clock::time_point t2 = Clock::now();
        r->SetSprites(game.sprites(), std::move(feed));
        const Clock::time_point t3 = Clock::now();
        game.world().AttachRenderer(r.get());
        game.Frame(kFrameTime);
        const Clock::time_point t4 = Clock::now();
        state.PauseTiming();
        while (r->spritesBeingMade()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point t5 = Clock::now();
        scene += ms(t0, t1), renderer += ms(t1, t2), atlas += ms(t2, t3), frame += ms(t3, t4), rest += ms(t4, t5);
        benchmark::DoNotOptimize(r.get());
        sounds = game.clips().Names().size();
        recipes = game.sprites().size();
        backend = r->backendName();
        game.world().AttachRenderer(nullptr);
        r.reset();
        state.ResumeTiming();
    }
    state.SetLabel(backend);
    state.counters["sounds"] = static_cast<double>(sounds);
    state.counters["sprites"] = static_cast<double>(recipes);
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["scene_ms"] = benchmark::Counter(scene, average);
    state.counters["renderer_ms"] = benchmark::Counter(renderer, average);
    state.counters["atlas_ms"] = benchmark::Counter(atlas, average);
    state.counters["frame_ms"] = benchmark::Counter(frame, average);
    state.counters["sprites_settled_ms"] = benchmark::Counter(rest, average);
    std::filesystem::remove_all(BenchDataDir());
}
BENCHMARK(BM_StartupToFirstFrame)->ArgNames({"software", "kept"})->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);

void BM_BuildSceneAtlas(benchmark::State& state) {
    SpriteLibrary library;
    AddSceneSprites(library);
    auto renderer = Renderer::CreateOffscreen(540, 960, true);
    for (auto _ : state) renderer->SetSprites(library);
    state.counters["sprites"] = static_cast<double>(library.size());
}
BENCHMARK(BM_BuildSceneAtlas)->Unit(benchmark::kMillisecond);

// A battle-like frame: the sky and planet, coins and gems flying (some turned), a spray
// of particles, and a canvas of counters and labels.
void BuildBusyWorld(World& world) {
    GameObject& cam = world.Create("Camera");
    cam.transform.localPosition = {0, 0, -10};
    world.mainCamera = &cam.Add<Camera>();
    auto sprite = [&](const char* name, Vec3 at, float degrees, Vec2 size, int order) {
        GameObject& o = world.Create(name);
        o.transform.localPosition = at;
        o.transform.SetLocalEulerAngles({0, 0, degrees});
        SpriteRenderer& s = o.Add<SpriteRenderer>();
        s.sprite = name;
        s.size = size;
        s.sortingOrder = order;
    };
    sprite("sky_0", {0, 0, 0}, 0, {6.2f, 11}, -100);
    sprite("planet_main", {0, -6.9f, 0}, 0, {9.2f, 9.2f}, 0);
    const char* small[] = {"ui_coin", "ui_gem", "fx_twinkle"};
    for (int i = 0; i < kSprites; ++i) {
        const float x = -2.6f + 5.2f * static_cast<float>((i * 37) % 100) / 100.0f;
        const float y = -4.5f + 9.0f * static_cast<float>((i * 61) % 100) / 100.0f;
        sprite(small[i % 3], {x, y, 0}, i % 4 == 0 ? static_cast<float>(i * 7 % 360) : 0.0f, {0.4f, 0.4f}, 10 + i % 5);
    }
    GameObject& sparks = world.Create("Sparks");
    ParticleSystem& p = sparks.Add<ParticleSystem>();
    p.sprite = "fx_twinkle";
    p.sortingOrder = 20;
    p.maxParticles = kParticles;
    p.startLifetimeMin = p.startLifetimeMax = 1000.0f;
    p.startSpeedMin = 0.5f;
    p.startSpeedMax = 2.0f;
    p.startSizeMin = 0.1f;
    p.startSizeMax = 0.3f;
    p.rotationSpeedMin = -90.0f;
    p.rotationSpeedMax = 90.0f;
    p.shape = EmitShape::Circle;
    p.shapeRadius = 2.0f;
    p.Emit(kParticles);

    GameObject& canvas = world.Create("Canvas");
    canvas.MakeRect(RectTransform::Fill());
    canvas.Add<Canvas>();
    for (int i = 0; i < kTexts; ++i) {
        GameObject& o = world.Create("Label", &canvas);
        o.MakeRect(RectTransform::At({i % 2 == 0 ? -270.0f : 270.0f, 900.0f - 44.0f * static_cast<float>(i)}, {500, 60}));
        Text& t = o.Add<Text>();
        t.text = "Stage " + std::to_string(i * 17) + " coins";
        t.fontSize = 40;
        t.outline = i % 2 == 0 ? 3.0f : 0.0f;
        t.gradient = i % 4 == 1;
        t.gradientBottom = Rgb(0xFFD54A);
    }
    for (int i = 0; i < 8; ++i) {
        GameObject& o = world.Create("Button", &canvas);
        o.MakeRect(RectTransform::At({-360.0f + 240.0f * static_cast<float>(i % 4), -700.0f - 160.0f * static_cast<float>(i / 4)}, {220, 130}));
        o.Add<Image>().sprite = i % 2 == 0 ? "ui_button_green" : "ui_button_orange";
    }
    world.Boot();
}

void BM_BusyFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const bool software = state.range(1) != 0;
    SpriteLibrary library;
    AddSceneSprites(library);
    World world;
    BuildBusyWorld(world);
    auto renderer = Renderer::CreateOffscreen(width, width * 16 / 9, software);
    renderer->SetSprites(library);
    renderer->Draw(world);  // the texts are baked once, as in the game
    for (auto _ : state) renderer->Draw(world);
    state.SetLabel(renderer->software() ? "software" : "accelerated");
}
BENCHMARK(BM_BusyFrame)->ArgNames({"width", "software"})->Args({540, 1})->Args({1080, 1})->Args({1080, 0})->Unit(benchmark::kMillisecond);

// The real game's battle on a shielded stage, the finger held: thrown copies in the air,
// the shield ring spinning, its pieces and hit sparks flying, the hero, the enemy, the
// counters and the banner. Each iteration steps the game one frame (not timed) and draws
// it (timed); every kRoundFrames frames the battle starts again, so it stays busy. The
// label names the SDL renderer that was made (with no GPU, "opengl" is Mesa on the CPU).
void BM_DrawBattleFrame(benchmark::State& state) {
    constexpr int kRoundFrames = 30;
    const int width = static_cast<int>(state.range(0));
    const bool software = state.range(1) != 0;
    std::unique_ptr<bench::BenchGame> game;
    std::unique_ptr<Renderer> renderer;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kRoundFrames == 0) {
            game.reset();
            game = std::make_unique<bench::BenchGame>("battle-frame", bench::kShieldedStage);
            game->ToBusyBattle();
            if (!renderer) {
                renderer = Renderer::CreateOffscreen(width, width * 16 / 9, software);
                renderer->SetSprites(game->game().sprites());
            }
            renderer->SetAdNetwork(&game->game().ads());
        }
        game->Step(1);
        const auto start = std::chrono::steady_clock::now();
        renderer->Draw(game->game().world());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(renderer ? renderer->backendName() : "");
}
BENCHMARK(BM_DrawBattleFrame)->ArgNames({"width", "software"})->Args({540, 1})->Args({1080, 0})->UseManualTime()->Unit(benchmark::kMillisecond);

// The menus after a lost battle on a shielded stage: the weapon shop's list of 65 cells
// (about three in view), the top and bottom bars, the tap-to-play title and its pointer,
// the banner, the battle's backdrop and the destroyed planet's smoke behind them; frame by
// frame. `state.range(2)` scrolls the list that many cells down.
void BM_DrawMenusFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    bench::BenchGame game("menus-frame", bench::kShieldedStage);
    game.ToMenus();
    auto& shop = *dynamic_cast<WeaponSRManager*>(game.game().FindSingleton("WeaponSRManager"));
    const float pitch = ui::RectOf(*shop.WeaponMastahRectXform[0]).max.y - ui::RectOf(*shop.WeaponMastahRectXform[1]).max.y;
    shop.jibunSR->content->rect()->anchoredPosition.y = pitch * static_cast<float>(state.range(2));
    auto renderer = Renderer::CreateOffscreen(width, width * 16 / 9, state.range(1) != 0);
    renderer->SetSprites(game.game().sprites());
    renderer->SetAdNetwork(&game.game().ads());
    for (auto _ : state) {
        game.Step(1);
        const auto start = std::chrono::steady_clock::now();
        renderer->Draw(game.game().world());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(renderer->backendName());
}
BENCHMARK(BM_DrawMenusFrame)
    ->ArgNames({"width", "software", "scrolledCells"})
    ->Args({540, 1, 0})
    ->Args({450, 1, 0})
    ->Args({540, 1, 30})
    ->Args({1080, 0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the window pays to find a frame unchanged (the menus, drawn once, then asked again
// with nothing stepped): the frame's drawing calls summed up, nothing drawn or presented.
// On a screen that moves, this comes on top of BM_DrawMenusFrame.
void BM_FindMenusFrameUnchanged(benchmark::State& state) {
    bench::BenchGame game("menus-unchanged", bench::kShieldedStage);
    game.ToMenus();
    auto renderer = Renderer::CreateOffscreen(540, 960, true);
    renderer->SetSprites(game.game().sprites());
    renderer->SetAdNetwork(&game.game().ads());
    renderer->SetSkipUnchangedFrames(true);
    renderer->Draw(game.game().world());
    for (auto _ : state) renderer->Draw(game.game().world());
    if (renderer->framesSkipped() == 0) state.SkipWithError("the unchanged frame was drawn");
}
BENCHMARK(BM_FindMenusFrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
