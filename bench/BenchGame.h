#pragma once
// The real game as the drawing and idle benchmarks want it: in a data folder of its own,
// started on a chosen stage, and stepped at 30 frames per second to the busy middle of a
// battle or to the menus, through the player's own input path.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/HouseAdPress.h"
#include "app/PointerReach.h"
#include "battle/player/PlayahController.h"
#include "platform/SaveStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"
#include "platform/ui/UiLayout.h"
#include "render/AdOverlay.h"
#include "scene/Game.h"
#include "scene/SceneClips.h"
#include "state/SaveKeys.h"

namespace pt::bench {

constexpr float kFrameTime = 1.0f / 30.0f;
// A stage with a ring and plates of shields, so a held finger breaks pieces off them.
constexpr int kShieldedStage = 45;
// Frames the finger is held after the splash: throws in the air, shield pieces and hit
// sparks flying, most of the ammunition left.
constexpr int kBusyHoldFrames = 45;
// Enough frames for a held finger to throw everything and the lost battle to close.
constexpr int kMostFrames = 30 * 60;

class BenchGame {
public:
    // A game in a fresh folder under the temporary directory, named by `tag`.
    BenchGame(const std::string& tag, int stage, bool realAudio = false, bool musicOnDemand = false)
        : dir_(std::filesystem::temp_directory_path() / ("planet-toss-bench-" + tag + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (stage > 0) {
            SaveStore seed = SaveStore::Open(dir_ / "myFile.qsv");
            seed.SaveInt(kLMCurrentLVLINT, stage);
            if (!seed.Sync()) throw std::runtime_error("cannot write the benchmark's save file");
        }
        GameOptions options;
        options.dataDir = dir_;
        options.adsLoadDelay = 0.0f;
        options.realAudio = realAudio;
        options.musicOnDemand = musicOnDemand;
        game_ = std::make_unique<Game>(std::move(options));
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
    ~BenchGame() {
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    Game& game() { return *game_; }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_->Frame(kFrameTime);
            if (afterFrame) afterFrame(++framesStepped_);
        }
    }
    // Called after every frame with the frames stepped so far (what the window's loop
    // does between frames).
    std::function<void(long)> afterFrame;
    void PastSplash() { Step(static_cast<int>(clips::kSplash.handOver / kFrameTime) + 3); }

    // The battle some time into a held finger.
    void ToBusyBattle() {
        PastSplash();
        const PointerReach::Aim aim = PointerReach(game_->world(), &game_->ads()).TouchArea(game_->touchArea());
        if (!aim.point) throw std::runtime_error("the battle's touch area cannot be reached: " + aim.error);
        game_->world().QueuePointer({PointerPhase::Down, *aim.point});
        Step(kBusyHoldFrames);
    }

    // The menus as a player reaches them: the finger held until the ammunition runs out,
    // the rocket strike that ends the lost battle, then the collect button.
    void ToMenus() {
        ToBusyBattle();
        for (int i = 0; i < kMostFrames && game_->Screen() != "post-battle"; ++i) Step(1);
        game_->world().QueuePointer({PointerPhase::Up, Vec2(0.0f)});
        Step(1);
        auto& player = *dynamic_cast<PlayahController*>(game_->FindSingleton("PlayahController"));
        GameObject* collect = player.postBattleCollectGO;
        if (!collect->activeSelf()) collect = player.postBattleCollect.PBGroupNormalButtGO;
        const PointerReach::Aim aim = PointerReach(game_->world(), &game_->ads()).Element(*collect, "collect");
        if (!aim.point) throw std::runtime_error("the collect button cannot be reached: " + aim.error);
        game_->world().QueuePointer({PointerPhase::Down, *aim.point});
        game_->world().QueuePointer({PointerPhase::Up, *aim.point});
        Step(30);
        if (game_->Screen() != "menus") throw std::runtime_error("the game did not reach the menus: " + game_->Screen());
        // The shop's opening may show an interstitial: closed once it can be, as a player
        // would, so the frames measured are the menus'.
        for (int i = 0; i < kMostFrames && AdOverlay::LayoutOf(game_->ads()).fullScreen != AdOverlay::FullScreen::None; ++i) {
            if (AdOverlay::LayoutOf(game_->ads()).closeShown) PressHouseAd(game_->ads(), AdTarget::InterstitialClose);
            Step(1);
        }
        Step(30);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Game> game_;
    long framesStepped_ = 0;
};

}  // namespace pt::bench
