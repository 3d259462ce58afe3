#include "app/AutoplayRunner.h"

#include <optional>
#include <ostream>

#include "scene/Game.h"

namespace pt {

int AutoplayRunner::Run(int battles, std::ostream& out, std::ostream& err) {
    AutoplayBot bot(game_, frameDt_, stuckFrames_);
    int played = 0;
    int won = 0;
    int exitCode = 0;
    for (; played < battles; ++played) {
        const std::optional<AutoplayBot::Battle> b = bot.PlayBattle();
        if (!b) {
            err << "planet-toss: " << bot.error() << "\n";
            exitCode = 1;
            break;
        }
        if (b->won) ++won;
        out << "battle " << played + 1 << ": stage " << b->stage << (b->won ? " won" : " lost") << ", weapon " << b->weapon
            << " (power " << b->powerLevel << ", ammo " << b->ammoLevel << "), coins " << b->coins
            << ", throws " << b->throws << ", frames " << b->frames << ", gems " << b->gems << ", skills " << b->skills << '\n';
    }
    out << "battles " << played << ", won " << won << ", lost " << played - won << ", final stage " << bot.stage()
        << ", total coins " << bot.coins() << '\n'
        << std::flush;
    game_.Pause(true);
    return exitCode;
}

}  // namespace pt
