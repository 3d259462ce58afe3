// planet-toss: the game in a window, or headless, as a screenshot, or driven over JSON
// lines; or a contact sheet of all its sprites (see --help).
#include <exception>
#include <iostream>
#include <optional>
#include <utility>

#include "app/AutomationConsole.h"
#include "app/AutoplayRunner.h"
#include "app/CommandLine.h"
#include "app/ComposeTableSkip.h"
#include "app/GameLaunch.h"
#include "app/GameConsoleTarget.h"
#include "app/HeadlessRunner.h"
#include "app/HeapTuning.h"
#include "app/ScreenshotRunner.h"
#include "app/StopSignal.h"
#include "app/WindowRunner.h"
#include "platform/SpriteLibrary.h"
#include "platform/World.h"
#include "render/ContactSheet.h"
#include "scene/Game.h"
#include "scene/sprites/SceneSprites.h"

namespace {

// The rate the game asks for when it asks for none.
constexpr int kFallbackFrameRate = 30;

int FrameRate(pt::Game& game, std::optional<int> fps) {
    if (fps) return *fps;
    const int asked = game.world().time.targetFrameRate;
    return asked > 0 ? asked : kFallbackFrameRate;
}

// The game's own sprite library, drawn without starting a game (so no save file is touched).
int WriteSpriteSheet(const std::filesystem::path& file) {
    pt::SpriteLibrary sprites;
    pt::AddSceneSprites(sprites);
    return pt::WriteContactSheet(sprites, file) ? 0 : 1;
}

int Play(const pt::LaunchOptions& o) {
    if (o.mode == pt::RunMode::SpriteSheet) return WriteSpriteSheet(o.spriteSheetFile);

    pt::GameOptions options;
    options.dataDir = o.dataDir;
    options.region = o.region;
    options.seed = o.seed;
    options.realAudio = o.mode == pt::RunMode::Window;
    options.musicOnDemand = o.mode == pt::RunMode::Window;
    options.openUrlsForReal = o.mode == pt::RunMode::Window;
    const bool software = o.renderer == pt::RendererChoice::Software;
    if (o.mode == pt::RunMode::Window) {
        // The window opens while the game is built on another thread (and before that
        // thread starts, the X library is told to skip the compose table it never needs).
        auto skipComposeTable = std::make_optional<pt::ComposeTableSkip>();
        pt::GameLaunch launch(std::move(options));
        pt::OpenedWindow window = pt::WindowRunner::OpenWindow(launch.sprites(), software);
        skipComposeTable.reset();
        pt::Game& game = launch.game();
        return pt::WindowRunner(game, FrameRate(game, o.fps), software, std::move(window)).Run();
    }
    pt::Game game(std::move(options));
    const int fps = FrameRate(game, o.fps);
    const float frameDt = 1.0f / static_cast<float>(fps);
    // Runs that save at their end stop early on Ctrl+C or SIGTERM and still save; the
    // window hears them through SDL, as a quit.
    if (o.mode == pt::RunMode::Automation || o.mode == pt::RunMode::Headless || o.mode == pt::RunMode::Autoplay)
        pt::InstallStopSignals();
    switch (o.mode) {
        case pt::RunMode::Headless:
            return pt::HeadlessRunner(game, frameDt).Run(o.frames, std::cout);
        case pt::RunMode::Autoplay: {
            pt::AutoplayRunner runner(game, frameDt);
            runner.WriteProgressTo(o.progressFiles);
            return runner.Run(o.battles, std::cout, std::cerr);
        }
        case pt::RunMode::Screenshot:
            return pt::ScreenshotRunner(game, frameDt, software).Run(o.frames, o.screenshotFile);
        case pt::RunMode::Automation: {
            pt::GameConsoleTarget target(game, software);
            pt::AutomationConsole console(target, frameDt);
            console.Run(std::cin, std::cout, pt::StopRequested);
            return 0;
        }
        case pt::RunMode::Window:       // played above
        case pt::RunMode::SpriteSheet:  // drawn above, before any game starts
            break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    pt::ShareOneHeapBetweenThreads();
    const pt::CommandLineResult parsed = pt::CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    try {
        return Play(*parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "planet-toss: " << e.what() << "\n";
        return 1;
    }
}
