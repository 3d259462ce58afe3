// The planet-toss executable from the outside: its command line, a screenshot with no
// display at all, a headless run and an automation script through a pipe, each with its
// save and preferences in a fresh folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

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

// Expects one complete JSON document per line. json::parse throws on anything else, so a blank
// line or stray text on stdout fails the calling test instead of being skipped. The newline that
// ends the output adds no extra entry.
std::vector<json> JsonLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(ProgramTest, CommandLineAnswersAndRefusesBeforeAnyGameStarts) {
    // The refusals here share exit code 2, and their text is looked for on stderr; the two answers
    // exit with 0 and are looked for on stdout.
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
        // An empty expected string is found at position 0 of whatever was printed, so an empty
        // column checks nothing. It does not demand that the stream stay silent.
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
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
    // A blank picture of the right size would pass the two checks above; this one needs at least
    // two different pixels.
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

    // The parent folder is missing, so the file cannot be created. That is a failure while running
    // and exits with 1, unlike the 2 of a refused command line. The message has to name the path
    // that was asked for.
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
    // The frame number in the closing line is exactly the count asked for: twelve frames end on
    // frame 12, not 11 or 13.
    EXPECT_EQ(lines[0].at("frame"), 12);
    EXPECT_TRUE(lines[0].at("screen").is_string());
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "myFile.qsv"));
}

TEST(ProgramTest, AutomationScriptThroughAPipe) {
    TempFolder folder;
    // Six requests but five replies. The get of an unknown field sits before the quit on purpose:
    // it must be refused without ending the session. The step after the quit must get no reply at
    // all.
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
    // Comparing whole objects also fails on a field too many, which a check of single keys would
    // let pass.
    EXPECT_EQ(replies[0], (json{{"ok", true}, {"frame", 10}}));
    EXPECT_EQ(replies[1].at("ok"), true);
    // Checks the kind of the value, not its amount, so the test does not depend on which level a
    // fresh save begins with.
    EXPECT_TRUE(replies[1].at("value").is_number_integer());
    EXPECT_EQ(replies[2].at("ok"), true);
    EXPECT_TRUE(replies[2].at("screen").is_string());
    EXPECT_EQ(replies[3].at("ok"), false);
    EXPECT_EQ(replies[4], (json{{"ok", true}}));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "myFile.qsv")) << "the pause handler saved before the exit";
}

// Requests a script can send at any moment: each is answered, the ones that cannot run
// now are refused, and the game goes on.
TEST(ProgramTest, TheConsoleAnswersEveryRequestAndRefusesWhatCannotRunNow) {
    TempFolder folder;
    // A target that exists but is a folder, for one of the screenshots that must be refused.
    std::filesystem::create_directory(folder / "a-folder");
    // The order matters. The first two invokes come before any step, so their objects have not
    // started; the first of them is sent again after two frames and must then succeed. The four
    // screenshots go from a device to a folder to a missing folder to a good path, so the last one
    // shows that the refusals did no lasting harm.
    const std::string script =
        "{\"op\":\"invoke\",\"handler\":\"PlayahController.ComingBackFromMenu\"}\n"
        "{\"op\":\"invoke\",\"handler\":\"LevelManager.BackToPlayMode\"}\n"
        "{\"op\":\"get\",\"path\":\"" + std::string(2 << 20, 'x') + "\"}\n"
        "{\"op\":\"step\",\"frames\":2}\n"
        "{\"op\":\"invoke\",\"handler\":\"PlayahController.ComingBackFromMenu\"}\n"
        "{\"op\":\"screenshot\",\"file\":\"/dev/full\"}\n"
        "{\"op\":\"screenshot\",\"file\":\"" + (folder / "a-folder").string() + "\"}\n"
        "{\"op\":\"screenshot\",\"file\":\"" + (folder / "no-such-folder" / "x.png").string() + "\"}\n"
        "{\"op\":\"screenshot\",\"file\":\"" + (folder / "shot.png").string() + "\"}\n";
    const Outcome o = RunGame(folder, "--automation --renderer software --data-dir '" + (folder / "data").string() + "'", script);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::vector<json> replies = JsonLines(o.out);
    // Nine requests, nine replies, and no quit among them: here the end of the input ends the
    // program, still with exit code 0.
    ASSERT_EQ(replies.size(), 9u) << o.out;
    // value() with an empty default turns a reply that has no error into a plain mismatch, where
    // at() would throw and hide the other checks.
    EXPECT_EQ(replies[0].value("error", ""), "'PlayahController.ComingBackFromMenu' cannot run yet: 'PlayahController' has not started (step a frame, or show its object)");
    // The default is true, so a reply that lacks "ok" fails here as well.
    EXPECT_EQ(replies[1].value("ok", true), false);
    // 2 << 20 is 2097152 characters, twice the limit of 1048576. The next reply belongs to the
    // step, which shows that the rest of the long line is dropped and not taken for further
    // requests.
    EXPECT_EQ(replies[2].value("error", ""), "request longer than 1048576 bytes");
    EXPECT_EQ(replies[3], (json{{"ok", true}, {"frame", 2}}));
    EXPECT_EQ(replies[4], (json{{"ok", true}}));
    EXPECT_EQ(replies[5].value("error", ""), "cannot write /dev/full: not a regular file");
    EXPECT_EQ(replies[6].value("error", ""), "cannot write " + (folder / "a-folder").string() + ": not a regular file");
    EXPECT_NE(replies[7].value("error", "").find("No such file or directory"), std::string::npos) << replies[7];
    EXPECT_EQ(replies[8], (json{{"ok", true}}));
    // The refused screenshot must not have replaced the folder with a file.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a-folder"));
    // A PNG file begins with one byte that is not text, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(folder.Read("shot.png").substr(1, 3), "PNG");
    // Neither the refused screenshots nor the successful one may leave a temporary file behind.
    for (const std::string& name : folder.Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

// Ctrl+C or SIGTERM while the console waits for the next request: the app goes to the
// background (the game saves) and the program ends normally.
TEST(ProgramTest, AStopSignalSavesAndEndsTheConsole) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempFolder folder;
        // Index 0 of a pipe is its reading end, index 1 its writing end. The test forks the game
        // itself because it needs the process id for the signal and an input that stays open
        // meanwhile.
        int toGame[2];
        int fromGame[2];
        ASSERT_EQ(pipe(toGame), 0);
        ASSERT_EQ(pipe(fromGame), 0);
        const std::string dataDir = (folder / "data").string();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            // If the child kept its own copy of this writing end, its standard input could never
            // reach the end.
            close(toGame[1]);
            close(fromGame[0]);
            unsetenv("DISPLAY");
            // The list is variadic, so the terminating null needs the cast to be passed as a
            // pointer. execl returns only when it fails.
            execl(PT_GAME_EXE, PT_GAME_EXE, "--automation", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
            // _exit leaves at once, without running the test program's exit handlers or flushing
            // its copied buffers a second time. The code 127 then fails the exit status check
            // below.
            _exit(127);
        }
        // The parent gives up the child's ends. Were fromGame[1] still open here, a game that died
        // early would leave the read below waiting for ever instead of returning 0.
        close(toGame[0]);
        close(fromGame[1]);
        const std::string step = "{\"op\":\"step\",\"frames\":3}\n";
        ASSERT_EQ(write(toGame[1], step.data(), step.size()), static_cast<ssize_t>(step.size()));
        char reply[256] = {};
        // The reply is also the synchronisation: once it arrives, the game is past its start and
        // has handled the step, so the signal cannot hit it while it is still loading.
        ASSERT_GT(read(fromGame[0], reply, sizeof reply - 1), 0) << "the game answered the step";
        EXPECT_FALSE(std::filesystem::exists(folder / "data" / "myFile.qsv")) << "nothing is saved before the pause";
        kill(pid, signal);
        int status = 0;
        // The input is still open during this wait and is closed only afterwards. The game
        // therefore cannot have ended because its input did; the signal must be the cause.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        close(toGame[1]);
        close(fromGame[0]);
        // A process killed by the signal's default action has no normal exit, so WIFEXITED would
        // be false. Passing means that the program handled the signal and returned 0.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data" / "myFile.qsv")) << "the pause handler saved";
    }
}

}  // namespace
}  // namespace pt
