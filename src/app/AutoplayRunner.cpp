/*
 * Plays battles one after another with a single bot, passing each result to a progress log and to
 * a printed line. The loop ends when the count is reached, a stop is requested or the bot gets
 * stuck. The summary, the progress files and the final pause follow in each case, so a run cut
 * short still reports what it played.
 */
#include "app/AutoplayRunner.h"

#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "app/ProgressLog.h"
#include "app/StopSignal.h"
#include "scene/Game.h"

namespace pt {

namespace {

// The stages the pace is told by.
constexpr int32_t kPaceStages[] = {20, 50, 100};
// Losing runs are counted on the stages below this one.
constexpr int32_t kLosingRunsBelow = 100;

// A stage without a battle count reads "not reached", as in "progress: stage 20 after 41 battles,
// stage 50 not reached".
void PrintPace(const ProgressLog& log, int32_t resets, std::ostream& out) {
    out << "progress:";
    const char* separator = " ";
    for (const int32_t stage : kPaceStages) {
        const std::optional<int> battles = log.BattlesToStage(stage);
        out << separator << "stage " << stage << (battles ? " after " + std::to_string(*battles) + " battles" : " not reached");
        separator = ", ";
    }
    // Takes the last entry of the table, so the weapon count follows the highest pace stage if the
    // table changes.
    const std::optional<int> owned = log.WeaponsOwnedAtStage(kPaceStages[std::size(kPaceStages) - 1]);
    if (owned) out << "; " << *owned << " weapons owned at stage " << kPaceStages[std::size(kPaceStages) - 1];
    out << "; longest losing run below stage " << kLosingRunsBelow << ": " << log.LongestLosingRun(kLosingRunsBelow)
        << "; longest stall: " << log.LongestStall() << " battles; resets " << resets << '\n';
}

}  // namespace

int AutoplayRunner::Run(int battles, std::ostream& out, std::ostream& err) {
    AutoplayBot bot(game_, frameDt_, stuckFrames_);
    ProgressLog log;
    int played = 0;
    int won = 0;
    int exitCode = 0;
    // A stop request is seen only between battles. A stuck battle leaves by break, which skips the
    // increment: if the third one sticks, played is 2, and played - won still counts just finished
    // losses.
    for (; played < battles && !StopRequested(); ++played) {
        const std::optional<AutoplayBot::Battle> b = bot.PlayBattle();
        if (!b) {
            err << "planet-toss: " << bot.error() << "\n";
            exitCode = 1;
            break;
        }
        log.Add(*b);
        if (b->won) ++won;
        out << "battle " << played + 1 << ": stage " << b->stage << (b->won ? " won" : " lost") << ", weapon " << b->weapon
            << " (power " << b->powerLevel << ", ammo " << b->ammoLevel << "), coins " << b->coins
            << ", throws " << b->throws << ", frames " << b->frames << ", gems " << b->gems << ", skills " << b->skills << '\n';
    }
    out << "battles " << played << ", won " << won << ", lost " << played - won << ", final stage " << bot.stage()
        << ", total coins " << bot.coins() << '\n';
    if (!progressFiles_.empty()) {
        PrintPace(log, bot.resets(), out);
        const std::string title = "Planet Toss, the autoplay bot from a fresh save: seed " + std::to_string(game_.options().seed) +
                                  ", " + std::to_string(played) + " battles";
        for (const std::filesystem::path& file : progressFiles_) {
            std::string error;
            // One file that fails does not keep the others from being written; it only turns the
            // exit code to 1.
            if (!log.Write(file, title, error)) {
                err << "planet-toss: " << error << "\n";
                exitCode = 1;
            }
        }
    }
    out << std::flush;
    game_.Pause(true);
    return exitCode;
}

}  // namespace pt
