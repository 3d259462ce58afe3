#pragma once
// Runs the game with no window and no sound card for a number of frames of a fixed time,
// then prints one JSON line: which screen is up and the frame count.
#include <iosfwd>

namespace pt {

class Game;

class HeadlessRunner {
public:
    HeadlessRunner(Game& game, float frameDt) : game_(game), frameDt_(frameDt) {}

    // Runs `frames` frames, lets the app go to the background as it ends (the game saves),
    // and writes the summary line to `out`. Returns the exit code.
    int Run(int frames, std::ostream& out);

private:
    Game& game_;
    float frameDt_;
};

}  // namespace pt
