/*
 * Turns the arguments into launch options, or into an exit code when there is nothing to launch.
 * CLI11 first checks each value by itself and refuses pairs that exclude each other. Checks by
 * hand then cover options that need another one, and the same chain of branches picks the run
 * mode. Defaults for the folder and region are filled in last, once the combination is known to be
 * valid.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>

#include "app/ProgressLog.h"
#include "platform/DesktopDevice.h"
#include "scene/Game.h"

namespace pt {

namespace {

constexpr int kMaxFrames = 100'000'000;  // about five weeks of play at 30 frames per second
constexpr int kMaxFps = 1000;
constexpr int kMaxBattles = 1'000'000;  // far more than anyone waits for; keeps the counts in an int

// A region is a two-letter territory code.
std::string RegionCodeCheck(const std::string& code) {
    // The cast matters because isalpha is undefined for negative char values, which bytes outside
    // ASCII can be. An empty string tells CLI11 the value is accepted; other text is the error it
    // shows.
    const bool twoLetters = code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
                                return std::isalpha(static_cast<unsigned char>(c)) != 0;
                            });
    return twoLetters ? std::string() : "a region is a two-letter territory code such as DE, got '" + code + "'";
}

// Only digits: the number parser would take "-1" as the largest seed.
std::string SeedCheck(const std::string& seed) {
    // The empty case needs its own test, since a search in an empty string also returns npos. Size
    // is not checked here: a number with too many digits still passes this test.
    const bool digits = !seed.empty() && seed.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::string() : "a seed is a whole number from 0 to 18446744073709551615, got '" + seed + "'";
}

// Asks the log itself which endings it can write, so a wrong one is refused before the battles are
// played rather than after them.
std::string ProgressFileCheck(const std::string& file) {
    return ProgressLog::KnowsFormat(file) ? std::string()
                                          : "a progress file ends in .png (a plot) or .csv (a table), got '" + file + "'";
}

// Returns the exit code so that a caller can report the error and build its result in one
// expression.
int Complain(std::ostream& err, const std::string& message) {
    err << "planet-toss: " << message << "\nRun with --help for more information.\n";
    return CommandLine::kBadArguments;
}

}  // namespace

// The result holds either options and code 0, or no options and the code to exit with. That code
// is 0 too after --help or --version, so a caller must look at the options, not at the code, to
// know whether to launch.
CommandLineResult CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Planet Toss: throw weapons at the alien behind its spinning shields.", "planet-toss"};
    app.set_version_flag("--version", std::string("planet-toss ") + PT_VERSION);

    LaunchOptions o;
    bool headless = false;
    bool automation = false;
    std::string screenshot;
    std::string spriteSheet;
    std::string dataDir;
    std::string region;
    // Optional, so that a missing --fps stays distinct from a given one until it reaches the
    // launch options.
    std::optional<int> fps;
    std::string renderer = "auto";
    std::vector<std::string> progress;

    auto* headlessOpt = app.add_flag("--headless", headless, "Run without a window");
    auto* autoplayOpt = app.add_option("--autoplay", o.battles, "Play N battles with a bot (with --headless)")
                            ->check(CLI::Range(1, kMaxBattles));
    auto* progressOpt =
        app.add_option("--progress", progress, "Write the autoplay run's progress to F: .png a plot, .csv a table (repeatable)")
            ->check(CLI::Validator(ProgressFileCheck, "F", "progress file"));
    auto* screenshotOpt = app.add_option("--screenshot", screenshot, "Render frame --frames N offscreen to this PNG");
    auto* framesOpt = app.add_option("--frames", o.frames, "Frames to run (headless or screenshot)")
                          ->check(CLI::Range(1, kMaxFrames));
    auto* automationOpt = app.add_flag("--automation", automation, "Drive the game over JSON lines on stdin/stdout");
    auto* spriteSheetOpt = app.add_option("--sprite-sheet", spriteSheet, "Write every sprite with its name into this PNG and exit");
    app.add_option("--data-dir", dataDir, "Folder of the save file and the preferences");
    app.add_option("--region", region, "Region code of the device (two letters)")
        ->check(CLI::Validator(RegionCodeCheck, "CC", "region"));
    app.add_option("--seed", o.seed, "Seed of every random draw")->check(CLI::Validator(SeedCheck, "S", "seed"));
    app.add_option("--fps", fps, "Frames per second (default: what the game asks for)")->check(CLI::Range(1, kMaxFps));
    app.add_option("--renderer", renderer, "auto or software")->check(CLI::IsMember({"auto", "software"}));
    // CLI11 makes an exclusion work both ways, so each pair is named once. --autoplay needs no
    // exclusion against --screenshot or --automation: it requires --headless, which already
    // excludes both.
    headlessOpt->excludes(screenshotOpt)->excludes(automationOpt);
    autoplayOpt->excludes(framesOpt);
    screenshotOpt->excludes(automationOpt);
    spriteSheetOpt->excludes(headlessOpt)->excludes(autoplayOpt)->excludes(screenshotOpt)->excludes(framesOpt)->excludes(automationOpt);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version; exit prints their text and returns 0. Its
        // various error codes are all folded into kBadArguments.
        const int code = app.exit(e, out, err);
        return {std::nullopt, code == 0 ? 0 : kBadArguments};
    }

    if (autoplayOpt->count() > 0 && !headless) return {std::nullopt, Complain(err, "--autoplay goes with --headless")};
    // With the check above, this means --progress needs --headless as well.
    if (progressOpt->count() > 0 && autoplayOpt->count() == 0)
        return {std::nullopt, Complain(err, "--progress goes with --autoplay")};
    if (spriteSheetOpt->count() > 0) {
        // The option can be present with an empty value, as in --sprite-sheet "", so its count
        // alone does not prove there is a name.
        if (spriteSheet.empty()) return {std::nullopt, Complain(err, "--sprite-sheet needs a file name")};
        o.mode = RunMode::SpriteSheet;
        o.spriteSheetFile = spriteSheet;
    } else if (headless) {
        if (autoplayOpt->count() > 0) {
            o.mode = RunMode::Autoplay;
        } else if (framesOpt->count() == 0) {
            return {std::nullopt, Complain(err, "--headless needs --frames N or --autoplay N")};
        } else {
            o.mode = RunMode::Headless;
        }
    } else if (screenshotOpt->count() > 0) {
        if (framesOpt->count() == 0) return {std::nullopt, Complain(err, "--screenshot needs --frames N")};
        if (screenshot.empty()) return {std::nullopt, Complain(err, "--screenshot needs a file name")};
        o.mode = RunMode::Screenshot;
        o.screenshotFile = screenshot;
    } else if (framesOpt->count() > 0) {
        // Tested before automation, so --frames 10 --automation ends here with an error too.
        return {std::nullopt, Complain(err, "--frames goes with --headless or --screenshot")};
    } else if (automation) {
        // With none of the mode options given, the mode keeps the default it has in LaunchOptions.
        o.mode = RunMode::Automation;
    }

    o.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    // Kept in capitals, as the locale gives it.
    std::transform(region.begin(), region.end(), region.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    // An empty --region counts as not given and falls back to the environment; "de" arrives here
    // as "DE".
    o.region = region.empty() ? RegionFromEnvironment() : std::optional<std::string>(region);
    o.fps = fps;
    o.progressFiles.assign(progress.begin(), progress.end());
    // The membership check has let through only the two names, so whatever is not "software" is
    // "auto".
    o.renderer = renderer == "software" ? RendererChoice::Software : RendererChoice::Auto;
    return {o, 0};
}

}  // namespace pt
