// What a run of battles says about the pace (battles to a stage, losing runs, stalls),
// and the CSV and the plot it is written as.
#include "app/ProgressLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "render/ProgressPlot.h"
#include "render/RgbaImage.h"

namespace pt {
namespace {

// A run from "stage:outcome" words, W won and L lost; "R" before a word: the battle
// came after a reset for gems.
ProgressLog RunOf(const std::string& words) {
    ProgressLog log;
    std::istringstream in(words);
    int32_t resets = 0;
    for (std::string w; in >> w;) {
        if (w.front() == 'R') {
            ++resets;
            w.erase(0, 1);
        }
        ProgressLog::Battle b;
        b.stage = std::stoi(w);
        b.won = w.back() == 'W';
        b.resets = resets;
        log.Add(b);
    }
    return log;
}

TEST(ProgressLogTest, CountsTheBattlesToAStageTheLosingRunsAndTheStalls) {
    const struct {
        const char* run;
        int32_t stage;
        std::optional<int> toStage;
        int losingRunBelow100;
        int stall;
    } cases[] = {
        {"", 1, std::nullopt, 0, 0},
        {"0W 1W 2W", 3, 3, 0, 0},
        {"0W 1W 2W", 4, std::nullopt, 0, 0},
        {"5W", 5, 0, 0, 0},  // the run began there
        // Three losses on stage 2, a win, then two on stage 3.
        {"0W 1W 2L 2L 2L 2W 3L 3L 3W", 4, 9, 3, 3},
        // Losses on one stage count in a row only until the stage changes.
        {"20L 20L R1L 1L 1L", 21, std::nullopt, 3, 3},
        // After a reset the replayed stages are new again: no stall.
        {"20W 21L R1W 2W 3W 4W", 21, 1, 1, 1},
        // Losses on stage 100 and above are past the losing-run count.
        {"99W 100L 100L 100L", 100, 1, 0, 3},
    };
    for (const auto& c : cases) {
        const ProgressLog log = RunOf(c.run);
        EXPECT_EQ(log.BattlesToStage(c.stage), c.toStage) << c.run;
        EXPECT_EQ(log.LongestLosingRun(100), c.losingRunBelow100) << c.run;
        EXPECT_EQ(log.LongestStall(), c.stall) << c.run;
    }
}

TEST(ProgressLogTest, WritesOneCsvRowPerBattle) {
    ProgressLog log = RunOf("0W 1L");
    ProgressLog::Battle b;
    b.stage = 7;
    b.weapon = 3;
    b.powerLevel = 4;
    b.ammoLevel = 2;
    b.weaponsOwned = 3;
    b.power = Int128(25);
    b.ammo = 48;
    b.attackSpeedBoost = 2;
    b.coins = Int128(1500);
    b.throws = 30;
    b.frames = 400;
    log.Add(b);
    std::ostringstream out;
    log.WriteCsv(out);
    std::istringstream lines(out.str());
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "battle,stage,won,weapon,power_level,ammo_level,power,ammo,weapons_owned,resets,attack_speed_boost,move_speed_boost,coin_boost,coins,throws,frames");
    EXPECT_EQ(rows[1].substr(0, 6), "1,0,1,");
    EXPECT_EQ(rows[3], "3,7,0,3,4,2,25,48,3,0,2,0,0,1500,30,400");
}

TEST(ProgressLogTest, WritesThePlotAndTheTableByTheFilesEnding) {
    const ProgressLog log = RunOf("0W 1W 2L 2W 3W 4L 4L 4W 5W R1W 2W 3W 4W 5W 6L 6W");
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(log.Write(folder.Path() / "run.csv", "a run", error)) << error;
    std::ifstream csv(folder.Path() / "run.csv");
    std::string header;
    EXPECT_TRUE(std::getline(csv, header));
    EXPECT_EQ(header.substr(0, 13), "battle,stage,");

    ASSERT_TRUE(log.Write(folder.Path() / "run.png", "a run", error)) << error;
    const std::optional<RgbaImage> plot = LoadPng(folder.Path() / "run.png");
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->width, kProgressPlotWidth);
    EXPECT_EQ(plot->height, kProgressPlotHeight);
    // The stage curve (cyan), the lost battles (red), the weapon (orange) and the reset
    // (violet) all show.
    int cyan = 0, red = 0, orange = 0, violet = 0;
    for (int y = 0; y < plot->height; ++y)
        for (int x = 0; x < plot->width; ++x) {
            const Color c = plot->At(x, y);
            cyan += c.r < 0.45f && c.g > 0.8f && c.b > 0.9f ? 1 : 0;
            red += c.r > 0.9f && c.g < 0.45f && c.b < 0.45f ? 1 : 0;
            orange += c.r > 0.9f && c.g > 0.6f && c.g < 0.75f && c.b < 0.3f ? 1 : 0;
            violet += c.r > 0.7f && c.g < 0.55f && c.b > 0.9f ? 1 : 0;
        }
    EXPECT_GT(cyan, 1000);
    EXPECT_GT(red, 4 * 20);
    EXPECT_GT(orange, 1000);
    EXPECT_GT(violet, 200);

    EXPECT_FALSE(log.Write(folder.Path() / "run.txt", "a run", error));
    EXPECT_NE(error.find(".png (a plot) or .csv"), std::string::npos) << error;
    EXPECT_FALSE(log.Write("/nonexistent-folder/run.png", "a run", error));
    EXPECT_FALSE(log.Write("/nonexistent-folder/run.csv", "a run", error));
}

TEST(ProgressLogTest, AxisStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        int span, ticks, step;
    } cases[] = {{1, 10, 1}, {5, 10, 1}, {12, 10, 2}, {20, 10, 2}, {35, 10, 5}, {100, 10, 10}, {101, 10, 20},
                 {700, 10, 100}, {1000, 10, 100}, {65, 4, 20}, {0, 10, 1}};
    for (const auto& c : cases) EXPECT_EQ(NiceTickStep(c.span, c.ticks), c.step) << c.span << " in " << c.ticks;
}

}  // namespace
}  // namespace pt
