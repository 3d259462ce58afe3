// The README's example automation script does what the README says it does: it plays the
// first battle, collects its coins and buys an attack-speed boost with them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "support/RunGame.h"

namespace pt {
namespace {

using nlohmann::json;

// The lines of the README's first ```jsonl block.
std::string ExampleScript() {
    // A README that cannot be opened leaves the text empty, and one without the block has no
    // match; both give an empty script, which the test reports.
    std::ifstream readme(PT_README);
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const std::string open = "```jsonl\n";
    const std::size_t start = all.find(open);
    if (start == std::string::npos) return {};
    const std::size_t end = all.find("```", start + open.size());
    // The opening mark is 9 characters long: found at 100, with the closing mark at 150, it leaves
    // 150 - 100 - 9 = 41 characters from position 109. A block that is never closed runs to the
    // end of the file.
    return all.substr(start + open.size(), end == std::string::npos ? std::string::npos : end - start - open.size());
}

TEST(ReadmeScriptTest, TheExampleScriptPlaysABattleCollectsAndBuysABoost) {
    const std::string script = ExampleScript();
    ASSERT_FALSE(script.empty()) << "no ```jsonl block in " << PT_README;
    std::vector<json> requests;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) requests.push_back(json::parse(line));

    TempFolder folder;
    const test::GameRun run = test::RunGame(folder, "--automation --seed 7 --data-dir '" + (folder / "data").string() + "'", script);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> out = run.Lines();
    // One reply per request is what lets the loop below pair them by index.
    ASSERT_EQ(out.size(), requests.size()) << run.out;

    std::vector<std::string> screens;
    std::vector<json> values;  // the replies to "get", in order
    for (std::size_t i = 0; i < out.size(); ++i) {
        const json reply = json::parse(out[i]);
        EXPECT_EQ(reply.at("ok"), true) << requests[i].dump() << " -> " << out[i];
        const std::string op = requests[i].at("op");
        if (op == "screen") screens.push_back(reply.at("screen"));
        if (op == "get") values.push_back(reply.at("value"));
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"battle", "post-battle", "menus"}));
    // The README's four gets are, in order, the stage, the coins before buying, the attack speed
    // level and the coins after. Adding a get to the example or moving one shifts these indexes.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 1) << "the first battle is won: the next stage is 1";
    EXPECT_EQ(values[2], 1) << "attack speed level 1 is bought";
    // The coins arrive as strings and are compared as numbers; as text, "950" would sort after
    // "1000".
    EXPECT_LT(std::stoll(values[3].get<std::string>()), std::stoll(values[1].get<std::string>())) << "and paid for";
}

}  // namespace
}  // namespace pt
