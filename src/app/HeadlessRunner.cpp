/*
 * Steps the game by fixed frames; a stop request cuts the run short but still leads to the pause
 * and the summary.
 */
#include "app/HeadlessRunner.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "app/StopSignal.h"
#include "platform/World.h"
#include "scene/Game.h"

namespace pt {

int HeadlessRunner::Run(int frames, std::ostream& out) {
    for (int i = 0; i < frames && !StopRequested(); ++i) game_.Frame(frameDt_);
    // Read before the pause, so it describes the last frame.
    const nlohmann::json summary = {{"screen", game_.Screen()}, {"frame", game_.world().time.frameCount}};
    game_.Pause(true);
    out << summary.dump() << '\n' << std::flush;
    return 0;
}

}  // namespace pt
