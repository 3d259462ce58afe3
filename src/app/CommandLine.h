#pragma once
// The program's command line: which runner to start and the settings every runner shares.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pt {

enum class RunMode { Window, Headless, Autoplay, Screenshot, Automation, SpriteSheet };
enum class RendererChoice { Auto, Software };

struct LaunchOptions {
    RunMode mode = RunMode::Window;
    std::filesystem::path dataDir;       // DefaultDataDir() unless --data-dir
    std::optional<std::string> region;   // --region, else the locale's territory, else none
    uint64_t seed = 1;
    std::optional<int> fps;              // overrides the frame rate the game asks for
    RendererChoice renderer = RendererChoice::Auto;
    int frames = 0;                      // headless and screenshot runs
    int battles = 0;                     // autoplay runs
    // Where an autoplay run writes its progress: .png a plot, .csv a table.
    std::vector<std::filesystem::path> progressFiles;
    std::filesystem::path screenshotFile;
    std::filesystem::path spriteSheetFile;  // every sprite of the game in one PNG
};

// The outcome of reading the command line: options to run with, or an exit code when the
// program is done already (help, version: 0; a bad argument: 2, with the reason on err).
struct CommandLineResult {
    std::optional<LaunchOptions> options;
    int exitCode = 0;
};

class CommandLine {
public:
    // Exit code for arguments the program cannot run with.
    static constexpr int kBadArguments = 2;

    // Help and version go to `out`, complaints to `err`.
    static CommandLineResult Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace pt
