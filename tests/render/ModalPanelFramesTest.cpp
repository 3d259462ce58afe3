// The window's renderer behind the game's modal panels (the consent panels before the
// first battle, the settings menu in battle): the game behind them goes on exactly as it
// would with nothing drawn, the frames in which only it changed are not drawn, and the
// frame a change of the panel draws is the whole picture of its moment.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "flow/LevelManager.h"
#include "flow/SplashScreen.h"
#include "platform/SaveStore.h"
#include "platform/TempFolder.h"
#include "render/Renderer.h"
#include "render/RgbaImage.h"
#include "scene/SceneClips.h"
#include "state/SaveKeys.h"
#include "support/StateHash.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// A shielded stage: a ring spins, the hero walks and the stars twinkle behind the panels.
constexpr int kStage = 45;
constexpr int kFramesBehind = 60;

struct PanelGame : test::TestGame {
    explicit PanelGame(std::optional<std::string> region) : TestGame(NotStarted{}) {
        SaveStore save = SaveStore::Open(dir.path() / "myFile.qsv");
        save.SaveInt(kLMCurrentLVLINT, kStage);
        EXPECT_TRUE(save.Sync());
        GameOptions o = test::HeadlessOptions(dir.path());
        o.region = std::move(region);
        Start(std::move(o));
    }
    SplashScreen& splash() { return Get<SplashScreen>("SplashScreen"); }
};

// A pair of the same run: one drawn by the window's renderer, one with nothing drawn.
struct Pair {
    explicit Pair(std::optional<std::string> region = std::nullopt) : drawn(region), plain(region) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        renderer = Renderer::CreateOffscreen(180, 320, true);
        renderer->SetSprites(drawn.game->sprites());
        renderer->SetAdNetwork(&drawn.game->ads());
        renderer->SetSkipUnchangedFrames(true);
        drawn.game->world().AttachRenderer(renderer.get());
    }
    void Step(int frames) {
        drawn.Step(frames);
        plain.Step(frames);
    }
    // Both players press the same button (found in each game by the same path).
    template <class F>
    void Click(F&& element) {
        ASSERT_TRUE(drawn.Click(element(drawn)));
        ASSERT_TRUE(plain.Click(element(plain)));
    }
    // The frame on screen, and the same moment drawn afresh.
    void ExpectOnScreenIsTheWholePicture(const std::string& what) {
        const std::filesystem::path file = folder / "frame.png";
        ASSERT_TRUE(renderer->SavePng(file));
        const std::optional<RgbaImage> shown = LoadPng(file);
        renderer->SetSkipUnchangedFrames(false);
        renderer->Draw(drawn.game->world());
        renderer->SetSkipUnchangedFrames(true);
        ASSERT_TRUE(renderer->SavePng(file));
        const std::optional<RgbaImage> fresh = LoadPng(file);
        ASSERT_TRUE(shown && fresh);
        EXPECT_EQ(shown->pixels, fresh->pixels) << what;
    }
    // Frames behind the panel: skipped, while the game goes on as the undrawn one does.
    void ExpectBehindSkipped(const std::string& what) {
        const std::uint64_t skipped = renderer->framesSkipped();
        const std::uint64_t before = test::StateHash(drawn.game->world());
        Step(kFramesBehind);
        EXPECT_EQ(renderer->framesSkipped(), skipped + kFramesBehind) << what;
        EXPECT_NE(test::StateHash(drawn.game->world()), before) << what << ": the game behind went on";
        EXPECT_EQ(test::StateHash(drawn.game->world()), test::StateHash(plain.game->world())) << what;
    }

    TempFolder folder;
    PanelGame drawn, plain;
    std::unique_ptr<Renderer> renderer;
};

TEST(ModalPanelFramesTest, TheSettingsMenuInBattleDrawsOnlyWhenItChanges) {
    Pair p;
    p.Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3);
    p.Click([](PanelGame& g) -> GameObject& { return test::TestGame::Child(*g.lm().SettingsCanvasGO, "SettingsButton"); });
    p.Step(1);
    p.ExpectBehindSkipped("the settings menu open");
    const std::uint64_t skipped = p.renderer->framesSkipped();
    p.Click([](PanelGame& g) -> GameObject& { return test::TestGame::Child(*g.lm().SettingsMenuGO, "SoundButton"); });
    EXPECT_EQ(p.renderer->framesSkipped(), skipped) << "the label turned to SOUND : OFF";
    p.ExpectOnScreenIsTheWholePicture("after the sound was switched off");
    p.Click([](PanelGame& g) -> GameObject& { return test::TestGame::Child(*g.lm().SettingsMenuGO, "CloseButton"); });
    p.Step(3);
    EXPECT_EQ(p.renderer->framesSkipped(), skipped) << "the battle is drawn every frame again";
    EXPECT_EQ(test::StateHash(p.drawn.game->world()), test::StateHash(p.plain.game->world()));
}

TEST(ModalPanelFramesTest, TheConsentPanelsDrawOnlyWhenTheyChange) {
    Pair p("EL");
    p.Step(2);
    ASSERT_TRUE(p.drawn.splash().GDPRAdmobGO->activeSelf());
    p.ExpectBehindSkipped("the ad consent panel");
    p.Click([](PanelGame& g) -> GameObject& { return test::TestGame::Child(*g.splash().GDPRAdmobGO, "YesButton"); });
    p.ExpectOnScreenIsTheWholePicture("the analytics panel shown");
    p.ExpectBehindSkipped("the analytics consent panel");
    p.Click([](PanelGame& g) -> GameObject& { return test::TestGame::Child(*g.splash().AnalyticsEUGO, "YesButton"); });
    const std::uint64_t skipped = p.renderer->framesSkipped();
    p.Step(10);
    EXPECT_EQ(p.renderer->framesSkipped(), skipped) << "the splash plays over the battle, every frame drawn";
    EXPECT_EQ(test::StateHash(p.drawn.game->world()), test::StateHash(p.plain.game->world()));
}

}  // namespace
}  // namespace pt
