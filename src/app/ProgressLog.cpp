/*
 * Scans the recorded battles in the order they were added to measure pace, and writes them out as
 * a table or a plot. Each query walks the list afresh and keeps no totals, so Add may be called
 * between queries. Progress is measured by the stage a battle reached, where a win counts as the
 * next stage.
 */
#include "app/ProgressLog.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>

#include "render/ProgressPlot.h"

namespace pt {

namespace {

// A win on stage 7 reaches 8; a loss there stays at 7.
int32_t Reached(const ProgressLog::Battle& b) { return b.stage + (b.won ? 1 : 0); }

// Only the name is lowered, so `ending` must be given in lower case: "run.PNG" matches ".png". A
// name that is nothing but the ending does not match.
bool EndsWith(const std::filesystem::path& file, const std::string& ending) {
    std::string name = file.filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::optional<int> ProgressLog::BattlesToStage(int32_t stage) const {
    // Zero means the run began at or beyond the stage. Otherwise the count is one-based: a loss
    // and then a win on stage 3 give 2 for stage 4.
    if (!battles_.empty() && battles_.front().stage >= stage) return 0;
    for (std::size_t i = 0; i < battles_.size(); ++i)
        if (Reached(battles_[i]) >= stage) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<int> ProgressLog::WeaponsOwnedAtStage(int32_t stage) const {
    // The count becomes an index by taking one off: 5 battles read index 4. Zero is raised to 1
    // first, so it reads index 0 too.
    const std::optional<int> battles = BattlesToStage(stage);
    if (!battles) return std::nullopt;
    // Owned as the battle that reached it began (none: the run began there).
    const std::size_t first = static_cast<std::size_t>(std::max(*battles, 1) - 1);
    return battles_.empty() ? 1 : battles_[first].weaponsOwned;
}

int ProgressLog::LongestLosingRun(int32_t belowStage) const {
    int longest = 0, run = 0;
    int32_t runStage = -1;
    for (const Battle& b : battles_) {
        // A win or a change of stage ends the run: losses on 5, 5, 6, 5 make a longest run of 2,
        // not 3.
        if (b.won || b.stage != runStage) run = 0;
        runStage = b.stage;
        if (!b.won && b.stage < belowStage) longest = std::max(longest, ++run);
    }
    return longest;
}

int ProgressLog::LongestStall() const {
    int longest = 0, run = 0;
    // The best starts at the first battle's stage, not at what it reached, so a first win counts
    // as progress and a first loss as a stall of 1.
    int32_t best = battles_.empty() ? 0 : battles_.front().stage;
    int32_t resets = battles_.empty() ? 0 : battles_.front().resets;
    for (const Battle& b : battles_) {
        if (b.resets != resets) {  // a reset starts the count afresh from where it left the stage
            resets = b.resets;
            best = b.stage;
            run = 0;
        }
        // From stage 3, loss, loss, win gives runs of 1, 2 and 0: the win reaches 4, and the
        // longest stays 2.
        if (Reached(b) > best) {
            best = Reached(b);
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    return longest;
}

void ProgressLog::WriteCsv(std::ostream& out) const {
    // The names follow the order of the values streamed below; a new column has to go into both at
    // the same place.
    out << "battle,stage,won,weapon,power_level,ammo_level,power,ammo,weapons_owned,resets,attack_speed_boost,move_speed_boost,coin_boost,coins,throws,frames\n";
    for (std::size_t i = 0; i < battles_.size(); ++i) {
        const Battle& b = battles_[i];
        out << i + 1 << ',' << b.stage << ',' << (b.won ? 1 : 0) << ',' << b.weapon << ',' << b.powerLevel << ',' << b.ammoLevel
            << ',' << b.power << ',' << b.ammo << ',' << b.weaponsOwned << ',' << b.resets << ',' << b.attackSpeedBoost << ',' << b.moveSpeedBoost << ',' << b.coinBoost << ',' << b.coins << ','
            << b.throws << ',' << b.frames << '\n';
    }
}

bool ProgressLog::KnowsFormat(const std::filesystem::path& file) { return EndsWith(file, ".png") || EndsWith(file, ".csv"); }

bool ProgressLog::Write(const std::filesystem::path& file, const std::string& title, std::string& error) const {
    if (EndsWith(file, ".csv")) {
        // Binary mode keeps the line ends as "\n" on every platform.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (out) WriteCsv(out);
        // Closing flushes what is still buffered, so a late failure such as a full disk shows in
        // the check that follows.
        out.close();
        if (!out) error = "cannot write " + file.string();
        return static_cast<bool>(out);
    }
    if (EndsWith(file, ".png")) {
        ProgressPlotData data;
        data.title = title;
        data.battles.reserve(battles_.size());
        for (const Battle& b : battles_) data.battles.push_back({b.stage, b.won, b.weapon, b.resets});
        return WriteProgressPlot(data, file, error);
    }
    error = file.string() + ": a progress file ends in .png (a plot) or .csv (a table)";
    return false;
}

}  // namespace pt
