// A whole battle and a boost bought in the menus, driven by an automation script piped
// into the planet-toss executable, the way a tool outside the game would drive it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "support/RunGame.h"

namespace pt {
namespace {

using nlohmann::json;

// The game's replies to `script`, one per request, run with no display in `folder`.
std::vector<json> RunScript(const TempFolder& folder, const std::vector<json>& script, int& exitCode) {
    // The console takes one request a line. dump() without an indent writes no line breaks, so a
    // request can never spread over two lines.
    std::string input;
    for (const json& request : script) input += request.dump() + "\n";
    // The fixed seed makes the battle run the same each time; the frame counts in the script
    // depend on that.
    const test::GameRun run =
        test::RunGame(folder, "--automation --seed 7 --data-dir '" + (folder / "data").string() + "'", input);
    exitCode = run.exitCode;
    std::vector<json> replies;
    // Parsing throws on a line that is not JSON, so any other text on the program's output fails
    // the test here.
    for (const std::string& line : run.Lines()) replies.push_back(json::parse(line));
    return replies;
}

// Nothing in the script waits for an event: time passes by explicit frame counts, and a reply
// describes the state after the steps asked for so far.
json Step(int frames) { return {{"op", "step"}, {"frames", frames}}; }
json Get(const char* path) { return {{"op", "get"}, {"path", path}}; }
json Click(const char* handler) { return {{"op", "click"}, {"handler", handler}}; }
// A "down" holds until an "up" is sent, so the steps between the two are the time the finger stays
// on the screen.
json Touch(const char* phase) { return {{"op", "touch"}, {"phase", phase}}; }
json Screen() { return {{"op", "screen"}}; }

// 128-bit amounts come as decimal text; the ones in this battle fit in 64 bits.
long long Amount(const json& reply) { return std::stoll(reply.at("value").get<std::string>()); }

// Replies carry no name of their own and are matched to requests by position. Keeping the name
// next to its request lets a step be added or removed without renumbering the checks; requests
// whose reply is not read have an empty name.
TEST(BattleAutomationTest, AScriptPlaysABattleToTheMenusAndBuysABoost) {
    constexpr const char* kAmmo = "PlayahController.ammoAmount";
    constexpr const char* kStage = "PlayahController.GetCurrentTempoInt";
    constexpr const char* kCoinsPickedUp = "PlayahController.totalCoinCollected";
    constexpr const char* kEnemyHealth = "PlayahController.lvl1EnemyManager.enemyHealth";
    constexpr const char* kMode = "PlayahController.attackMode";
    constexpr const char* kCoins = "LevelManagerMastahSO.TotalCoinCountInt128SO";
    // Each entry: a request, and a name for the reply the checks below read.
    const std::vector<std::pair<std::string, json>> script = {
            {"", Step(110)},  // the splash screen hands over to the first battle
            {"screen at start", Screen()},
            {"ammo at start", Get(kAmmo)},
            {"stage at start", Get(kStage)},
            {"health at start", Get(kEnemyHealth)},
            {"to automatic", Click("PlayahController.changeATKMode")},
            {"mode automatic", Get(kMode)},
            {"to hold", Click("PlayahController.changeATKMode")},
            {"mode hold", Get(kMode)},
            // Two throws: stage 0's enemy (health 70) outlives a normal and a critical hit.
            {"hold", Touch("down")},
            {"", Step(9)},
            {"ammo while held", Get(kAmmo)},
            {"release", Touch("up")},
            {"", Step(12)},
            {"health while held", Get(kEnemyHealth)},
            {"ammo released", Get(kAmmo)},
            {"", Step(12)},
            {"ammo later", Get(kAmmo)},
            {"hold again", Touch("down")},
            {"", Step(150)},
            {"release again", Touch("up")},
            {"stage won", Get(kStage)},
            {"coins picked up", Get(kCoinsPickedUp)},
            {"", Step(600)},
            {"screen after battle", Screen()},
            {"collect", Click("LevelManager.PostBatttleCollectNormalCoin")},
            {"", Step(60)},
            {"screen menus", Screen()},
            {"coins before boost", Get(kCoins)},
            {"buy", Click("BottomMenuManager.TappedUpgradeButtButt")},
            {"coins after boost", Get(kCoins)},
            {"attack speed", Get("BottomMenuManager.currentATKSpeedLVL")},
            {"", {{"op", "quit"}}},
    };
    // The names are stripped here, as the program sees only the requests. The order must stay that
    // of the script.
    std::vector<json> requests;
    for (const auto& entry : script) requests.push_back(entry.second);
    TempFolder folder;
    int exitCode = -1;
    const std::vector<json> replies = RunScript(folder, requests, exitCode);
    ASSERT_EQ(exitCode, 0);
    // Checked before the loop indexes the replies by the script's positions; a program that
    // stopped early would give fewer.
    ASSERT_EQ(replies.size(), script.size());
    std::map<std::string, json> reply;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // Covers the unnamed steps and clicks as well, so a click that was refused shows up here
        // with its request and not only as a wrong number further down.
        EXPECT_EQ(replies[i].at("ok"), true) << requests[i].dump() << " -> " << replies[i].dump();
        // A name used twice would keep only the later reply, so names have to be unique.
        if (!script[i].first.empty()) reply[script[i].first] = replies[i];
    }

    EXPECT_EQ(reply["screen at start"].at("screen"), "battle");
    EXPECT_EQ(reply["stage at start"].at("value"), 0);
    // False is automatic and true is hold. The second click brings hold back, which the rest of
    // the script relies on: the ammunition has to stop falling once the finger lifts.
    EXPECT_EQ(reply["mode automatic"].at("value"), false);
    EXPECT_EQ(reply["mode hold"].at("value"), true);
    const int ammo = reply["ammo at start"].at("value");
    // With no ammunition at the start, the comparison below could not show a throw.
    EXPECT_GT(ammo, 0);
    EXPECT_LT(reply["ammo while held"].at("value").get<int>(), ammo) << "a held finger throws";
    // Health is decimal text and must be compared as a number: as text, "9" would rank above "70".
    EXPECT_LT(Amount(reply["health while held"]), Amount(reply["health at start"])) << "and the throws hit";
    // The hold lasts only 9 frames so that the enemy survives it. If a throw becomes stronger or
    // faster, this is the check that tells the script's timing no longer fits.
    EXPECT_GT(Amount(reply["health while held"]), 0) << "the battle is still on";
    // The first reading is taken 12 frames after the release and the second 12 frames later, so
    // equal numbers mean that no throw was made in between.
    EXPECT_EQ(reply["ammo later"].at("value"), reply["ammo released"].at("value")) << "a released finger stops";
    EXPECT_EQ(reply["stage won"].at("value"), 1) << "the held throws won stage 0";
    // Read right after the win, when the amount may still be 0, so only a negative sum is refused.
    EXPECT_GE(Amount(reply["coins picked up"]), 0);

    EXPECT_EQ(reply["screen after battle"].at("screen"), "post-battle");
    EXPECT_EQ(reply["screen menus"].at("screen"), "menus");
    // Both readings surround the single click on the boost, with no frames stepped between them,
    // so nothing but the purchase accounts for the drop.
    EXPECT_LT(Amount(reply["coins after boost"]), Amount(reply["coins before boost"])) << "the boost is paid for";
    EXPECT_EQ(reply["attack speed"].at("value"), 1);
}

}  // namespace
}  // namespace pt
