// What the command line starts, and that a bad argument stops the program with code 2 and a
// reason, before any game is built.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace pt {
namespace {

// The list is taken by value because the program's name is inserted at its front. Either output
// may be left null when a test does not read it; a string that is passed is overwritten, not added
// to, so it can be reused.
CommandLineResult ParseArgs(std::vector<const char*> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "planet-toss");
    std::ostringstream o, e;
    // The count is taken after the insertion and so includes the program's name: two arguments
    // give 3.
    CommandLineResult r = CommandLine::Parse(static_cast<int>(args.size()), args.data(), o, e);
    if (out != nullptr) *out = o.str();
    if (err != nullptr) *err = e.str();
    return r;
}

TEST(CommandLineTest, ModesAndSharedSettings) {
    // The seed is the largest unsigned 64-bit number, 2^64 - 1, so a parser that went through a
    // signed type would fail here. The region is given in lower case and comes back as "DE".
    const CommandLineResult window = ParseArgs({"--data-dir", "/tmp/pt-d", "--region", "de", "--seed", "18446744073709551615",
                                                "--fps", "60", "--renderer", "software"});
    // Has to stop the test on failure, since the lines after it dereference the options.
    ASSERT_TRUE(window.options);
    EXPECT_EQ(window.options->mode, RunMode::Window);
    EXPECT_EQ(window.options->dataDir, "/tmp/pt-d");
    EXPECT_EQ(window.options->region, "DE");
    EXPECT_EQ(window.options->seed, 18446744073709551615u);
    EXPECT_EQ(window.options->fps, 60);
    EXPECT_EQ(window.options->renderer, RendererChoice::Software);

    const CommandLineResult headless = ParseArgs({"--headless", "--frames", "90"});
    ASSERT_TRUE(headless.options);
    EXPECT_EQ(headless.options->mode, RunMode::Headless);
    EXPECT_EQ(headless.options->frames, 90);
    // A rate that was not given stays unset instead of turning into a number, so the caller can
    // tell the two apart.
    EXPECT_EQ(headless.options->fps, std::nullopt);
    EXPECT_EQ(headless.options->renderer, RendererChoice::Auto);
    EXPECT_FALSE(headless.options->dataDir.empty()) << "the default data folder";

    const CommandLineResult autoplay = ParseArgs({"--headless", "--autoplay", "30", "--seed", "1"});
    ASSERT_TRUE(autoplay.options);
    // The same --headless flag leads to a different mode here: with --autoplay beside it the mode
    // is Autoplay, with --frames it is Headless.
    EXPECT_EQ(autoplay.options->mode, RunMode::Autoplay);
    EXPECT_EQ(autoplay.options->battles, 30);
    EXPECT_EQ(autoplay.options->seed, 1u);
    EXPECT_TRUE(autoplay.options->progressFiles.empty());

    const CommandLineResult progress =
        ParseArgs({"--headless", "--autoplay", "30", "--progress", "run.png", "--progress", "run.CSV"});
    ASSERT_TRUE(progress.options);
    // Repeated options add up in the order given. The ending is matched without regard to case,
    // and the name itself is kept as typed.
    EXPECT_EQ(progress.options->progressFiles, (std::vector<std::filesystem::path>{"run.png", "run.CSV"}));

    const CommandLineResult shot = ParseArgs({"--screenshot", "out.png", "--frames", "30"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->mode, RunMode::Screenshot);
    EXPECT_EQ(shot.options->screenshotFile, "out.png");
    EXPECT_EQ(shot.options->frames, 30);

    const CommandLineResult automation = ParseArgs({"--automation"});
    ASSERT_TRUE(automation.options);
    EXPECT_EQ(automation.options->mode, RunMode::Automation);

    const CommandLineResult sheet = ParseArgs({"--sprite-sheet", "sheet.png"});
    ASSERT_TRUE(sheet.options);
    EXPECT_EQ(sheet.options->mode, RunMode::SpriteSheet);
    EXPECT_EQ(sheet.options->spriteSheetFile, "sheet.png");
}

TEST(CommandLineTest, HelpAndVersionExitAtOnceWithZero) {
    std::string out;
    CommandLineResult r = ParseArgs({"--version"}, &out);
    // No options means there is nothing to run, and exitCode says what to leave with: 0 here,
    // kBadArguments when the arguments were wrong.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    // PT_VERSION is a string literal that the compiler joins to its neighbours, so the expected
    // text follows the version the build defines.
    EXPECT_EQ(out, "planet-toss " PT_VERSION "\n");

    r = ParseArgs({"--help"}, &out);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    // This list is kept by hand: a new flag is checked for in the help only once it is added here.
    for (const char* flag : {"--headless", "--autoplay", "--screenshot", "--frames", "--automation", "--sprite-sheet", "--data-dir",
                             "--region", "--seed", "--fps", "--renderer", "--progress", "--version"})
        EXPECT_NE(out.find(flag), std::string::npos) << flag;
}

TEST(CommandLineTest, BadArgumentsExitWithTwoAndSayWhy) {
    // Each row breaks one rule and pins part of its message. Numbers must be whole and in range:
    // 99999999999999999999 is larger than 64 bits can hold and is refused, not cut down, and -1 is
    // refused as a seed, not wrapped round to the 18446744073709551615 accepted above. "D1" has
    // the right length but is not two letters, and ".png" is an ending without a name.
    const struct {
        // Never empty, because the failure messages below read its first element.
        std::vector<const char*> args;
        const char* reason;  // part of what is printed
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"extra"}, "extra"},
        {{"--headless"}, "--headless needs --frames N or --autoplay N"},
        {{"--autoplay", "3"}, "--autoplay goes with --headless"},
        {{"--headless", "--autoplay", "0"}, "--autoplay"},
        {{"--headless", "--autoplay", "3", "--frames", "10"}, "excludes"},
        {{"--screenshot", "x.png"}, "--screenshot needs --frames N"},
        {{"--frames", "10"}, "--frames goes with --headless or --screenshot"},
        {{"--headless", "--frames", "0"}, "--frames"},
        {{"--headless", "--frames", "many"}, "--frames"},
        {{"--headless", "--frames", "99999999999999999999"}, "--frames"},
        {{"--headless", "--frames", "1", "--automation"}, "excludes"},
        {{"--screenshot", "x.png", "--frames", "1", "--automation"}, "excludes"},
        {{"--sprite-sheet", "s.png", "--screenshot", "x.png", "--frames", "1"}, "excludes"},
        {{"--sprite-sheet", "s.png", "--headless"}, "excludes"},
        {{"--sprite-sheet", ""}, "--sprite-sheet needs a file name"},
        {{"--headless", "--frames", "10", "--progress", "p.png"}, "--progress goes with --autoplay"},
        {{"--headless", "--autoplay", "3", "--progress", "p.txt"}, "ends in .png (a plot) or .csv"},
        {{"--headless", "--autoplay", "3", "--progress", ".png"}, "ends in .png (a plot) or .csv"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "100000"}, "--fps"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--renderer", "vulkan"}, "--renderer"},
        {{"--region", "Germany"}, "two-letter"},
        {{"--region", "D1"}, "two-letter"},
    };
    for (const auto& c : cases) {
        // Fresh for every row, so a reason printed for one case cannot satisfy the next.
        std::string err;
        const CommandLineResult r = ParseArgs(c.args, nullptr, &err);
        EXPECT_FALSE(r.options) << c.args.front();
        EXPECT_EQ(r.exitCode, CommandLine::kBadArguments) << c.args.front() << ": " << err;
        // The reason is looked for in the error stream only, and as a part of it, so the wording
        // around it may change.
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace pt
