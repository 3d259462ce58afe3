#pragma once
// Runs the game offscreen (no display needed) and writes one frame to a PNG.
#include <filesystem>

namespace pt {

class Game;

class ScreenshotRunner {
public:
    ScreenshotRunner(Game& game, float frameDt, bool softwareRenderer)
        : game_(game), frameDt_(frameDt), software_(softwareRenderer) {}

    // Runs `frames` frames, the last one drawn, and saves it. Returns the exit code.
    int Run(int frames, const std::filesystem::path& file);

private:
    Game& game_;
    float frameDt_;
    bool software_;
};

}  // namespace pt
