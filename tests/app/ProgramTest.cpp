// The planet-toss executable from the outside: its command line, a screenshot with no
// display at all, a headless run and an automation script through a pipe, each with its
// save and preferences in a fresh folder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "render/RgbaImage.h"
#include "support/RunGame.h"

namespace pt {
namespace {

using nlohmann::json;

using Outcome = test::GameRun;
using test::RunGame;

std::vector<json> JsonLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(ProgramTest, CommandLineAnswersAndRefusesBeforeAnyGameStarts) {
    const struct {
        const char* args;
        int exitCode;
        const char* out;  // part of stdout
        const char* err;  // part of stderr
    } cases[] = {
        {"--version", 0, "planet-toss " PT_VERSION "\n", ""},
        {"--help", 0, "--automation", ""},
        {"--bogus", 2, "", "--bogus"},
        {"--autoplay 3", 2, "", "--autoplay goes with --headless"},
        {"--fps 0", 2, "", "--fps"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const Outcome o = RunGame(folder, c.args);
        EXPECT_EQ(o.exitCode, c.exitCode) << c.args << "\n" << o.err;
        EXPECT_NE(o.out.find(c.out), std::string::npos) << c.args << ": " << o.out;
        EXPECT_NE(o.err.find(c.err), std::string::npos) << c.args << ": " << o.err;
    }
}

TEST(ProgramTest, ScreenshotWritesAPictureWithNoDisplay) {
    TempFolder folder;
    const std::string png = (folder / "out.png").string();
    const Outcome o = RunGame(folder, "--screenshot '" + png + "' --frames 30 --renderer software --data-dir '" + (folder / "data").string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::optional<RgbaImage> image = LoadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
    EXPECT_FALSE(image->IsUniform());
}

TEST(ProgramTest, SpriteSheetWritesEverySpriteAndRefusesAFolderItCannotWrite) {
    TempFolder folder;
    const std::string png = (folder / "sheet.png").string();
    const Outcome o = RunGame(folder, "--sprite-sheet '" + png + "'");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::optional<RgbaImage> image = LoadPng(png);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->IsUniform());

    const std::string nowhere = (folder / "no-such-folder" / "sheet.png").string();
    const Outcome refused = RunGame(folder, "--sprite-sheet '" + nowhere + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(nowhere), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST(ProgramTest, HeadlessRunPrintsWhereItEndedAndSaves) {
    TempFolder folder;
    const Outcome o = RunGame(folder, "--headless --frames 12 --seed 7 --data-dir '" + (folder / "data").string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::vector<json> lines = JsonLines(o.out);
    ASSERT_EQ(lines.size(), 1u) << o.out;
    EXPECT_EQ(lines[0].at("frame"), 12);
    EXPECT_TRUE(lines[0].at("screen").is_string());
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "myFile.qsv"));
}

TEST(ProgramTest, AutomationScriptThroughAPipe) {
    TempFolder folder;
    const std::string script =
        "{\"op\":\"step\",\"frames\":10}\n"
        "{\"op\":\"get\",\"path\":\"LevelManager.currentLvlInt\"}\n"
        "{\"op\":\"screen\"}\n"
        "{\"op\":\"get\",\"path\":\"LevelManager.noSuchField\"}\n"
        "{\"op\":\"quit\"}\n"
        "{\"op\":\"step\"}\n";
    const Outcome o = RunGame(folder, "--automation --data-dir '" + (folder / "data").string() + "'", script);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::vector<json> replies = JsonLines(o.out);
    ASSERT_EQ(replies.size(), 5u) << "nothing is read after quit:\n" << o.out;
    EXPECT_EQ(replies[0], (json{{"ok", true}, {"frame", 10}}));
    EXPECT_EQ(replies[1].at("ok"), true);
    EXPECT_TRUE(replies[1].at("value").is_number_integer());
    EXPECT_EQ(replies[2].at("ok"), true);
    EXPECT_TRUE(replies[2].at("screen").is_string());
    EXPECT_EQ(replies[3].at("ok"), false);
    EXPECT_EQ(replies[4], (json{{"ok", true}}));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "myFile.qsv")) << "the pause handler saved before the exit";
}

}  // namespace
}  // namespace pt
