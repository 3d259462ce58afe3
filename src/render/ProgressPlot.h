#pragma once
// A picture of a long run of battles: the stage reached against the battles played, the
// lost battles marked on the stage they were lost at, the equipped weapon on an axis of
// its own, and a line where the player reset for gems; with axis labels, ticks and a
// legend. Drawn with the software renderer in memory, so it needs no display.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pt {

struct ProgressPlotBattle {
    int32_t stage = 0;   // the stage fought
    bool won = false;
    int32_t weapon = 1;  // the weapon equipped for it
    int32_t resets = 0;  // resets for gems made before it
};

struct ProgressPlotData {
    std::string title;
    std::vector<ProgressPlotBattle> battles;  // in the order played
};

// The plot's size in pixels.
constexpr int kProgressPlotWidth = 1600;
constexpr int kProgressPlotHeight = 900;

// False (with the reason in `error`) when the plot cannot be drawn or written.
bool WriteProgressPlot(const ProgressPlotData& data, const std::filesystem::path& file, std::string& error);

// A round step for an axis that shows `span` units in about `ticks` steps: 1, 2 or 5
// times a power of ten.
int NiceTickStep(int span, int ticks);

}  // namespace pt
