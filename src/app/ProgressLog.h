#pragma once
// Every battle of an autoplay run in order, and what a long run tells about the game's
// pace: how many battles a stage took, the longest run of losses on one stage, the
// longest stretch without a new stage. Written out as CSV (one row a battle) or as a
// plot (render/ProgressPlot).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"

namespace pt {

class ProgressLog {
public:
    using Battle = AutoplayBot::Battle;

    void Add(const Battle& b) { battles_.push_back(b); }
    const std::vector<Battle>& battles() const { return battles_; }

    // The number of battles played when `stage` was first reached (the battle that won
    // the stage before it); nullopt when the run never got there.
    std::optional<int> BattlesToStage(int32_t stage) const;
    // The weapons owned in the battle that first reached `stage`; nullopt when none did.
    std::optional<int> WeaponsOwnedAtStage(int32_t stage) const;
    // The most losses in a row on one stage, counting only stages below `belowStage`.
    int LongestLosingRun(int32_t belowStage) const;
    // The most battles in a row that reached no stage higher than the best since the
    // last reset for gems.
    int LongestStall() const;

    // One header line, then one line per battle.
    void WriteCsv(std::ostream& out) const;
    // By the file's ending: ".png" a plot, ".csv" the table. False, with the reason in
    // `error`, when the file cannot be written.
    bool Write(const std::filesystem::path& file, const std::string& title, std::string& error) const;
    // Whether Write knows the file's ending.
    static bool KnowsFormat(const std::filesystem::path& file);

private:
    std::vector<Battle> battles_;
};

}  // namespace pt
