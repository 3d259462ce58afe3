#pragma once
// Runs the planet-toss executable from the outside, as a tool would: shell-word arguments,
// a standard input, no display, its output captured in a folder of the test's own.
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

namespace pt::test {

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

inline GameRun RunGame(const TempFolder& folder, const std::string& args, const std::string& input = "") {
    folder.Write("stdin", input);
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" PT_GAME_EXE "' " + args + " < '" +
                                (folder / "stdin").string() + "' > '" + (folder / "stdout").string() + "' 2> '" +
                                (folder / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = folder.Read("stdout");
    run.err = folder.Read("stderr");
    return run;
}

}  // namespace pt::test
