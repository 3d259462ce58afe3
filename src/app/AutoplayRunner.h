#pragma once
// Plays a number of battles with the autoplay bot, with no window and no sound card, at a
// fixed frame time (never the wall clock, so a seed always plays out the same), and
// prints one line per battle and a summary:
//   battle 1: stage 0 won, weapon 1 (power 0, ammo 0), coins 1000, throws 7, frames 412
//   battles 1, won 1, lost 0, final stage 1, total coins 1000
// With progress files it also writes them and prints what the run says about the pace:
//   progress: stage 20 after 41 battles, stage 50 after 150, stage 100 after 402; ...
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "app/AutoplayBot.h"

namespace pt {

class AutoplayRunner {
public:
    // `stuckFrames`: how long a battle, or the way to the next one, may take (AutoplayBot).
    AutoplayRunner(Game& game, float frameDt, int stuckFrames = AutoplayBot::kStuckFrames)
        : game_(game), frameDt_(frameDt), stuckFrames_(stuckFrames) {}

    // Files the run's progress goes to once it ends (ProgressLog::Write), also when a
    // battle got stuck.
    void WriteProgressTo(std::vector<std::filesystem::path> files) { progressFiles_ = std::move(files); }

    // Plays `battles` battles, then lets the app go to the background (the game saves).
    // Returns the exit code: 0, or 1 when a battle got stuck or a progress file could not
    // be written (the reason goes to `err`).
    int Run(int battles, std::ostream& out, std::ostream& err);

private:
    Game& game_;
    float frameDt_;
    int stuckFrames_;
    std::vector<std::filesystem::path> progressFiles_;
};

}  // namespace pt
