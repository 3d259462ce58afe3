// The autoplay bot and its runner: the executable plays battles on its own and prints the
// same lines for the same seed; in the game itself the bot gets past the consent
// questions, unlocks, equips and upgrades weapons while its coins cover the price, and a
// battle that outlasts the frame limit stops the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/AutoplayRunner.h"
#include "platform/TempFolder.h"
#include "shop/weapons/WeaponSRManager.h"
#include "support/RunGame.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// The test that compares two runs needs the raw text, while ReadBattle works on single lines, so
// both forms are kept. The order of the fields matters: Autoplay fills them by position.
struct Printed {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string out;
};

// The save goes into a data folder inside the given folder, so two calls with the same folder
// share one save and the second carries on from the first. Pass a fresh folder when a run has to
// start from nothing. The path is quoted because the arguments travel as a single string.
Printed Autoplay(const TempFolder& folder, const std::string& args) {
    const test::GameRun run = test::RunGame(folder, "--headless " + args + " --data-dir '" + (folder / "data").string() + "'");
    return {run.exitCode, run.Lines(), run.out};
}

// "battle 1: stage 0 won, weapon 1 (power 0, ammo 0), coins 1000, throws 7, frames 412,
// gems 0, skills none",
// read back; nullopt for any other line.
struct BattleLine {
    int battle = 0;
    int stage = 0;
    bool won = false;
    int weapon = 0, powerLevel = 0, ammoLevel = 0;
    long long coins = 0;
    int throws = 0;
    int frames = 0;
    int gems = 0;
    std::string skills;
};

// A line counts only if every number is read and some skill text follows. The summary line
// "battles 3, won 2, ..." fails at once: after "battle" the number meets the "s", nothing is
// converted, and nullopt comes back.
std::optional<BattleLine> ReadBattle(const std::string& line) {
    BattleLine b;
    // Four letters, the most that %4[a-z] stores, plus the terminating zero. Widening the format
    // means widening this array too.
    char outcome[5] = {};
    // Stays 0 unless the scan gets as far as %n, which is how a line that breaks off after the
    // gems is told from a whole one.
    int end = 0;
    const int read = std::sscanf(line.c_str(),
                                 "battle %d: stage %d %4[a-z], weapon %d (power %d, ammo %d), coins %lld, throws %d, frames %d, "
                                 "gems %d, skills %n",
                                 &b.battle, &b.stage, outcome, &b.weapon, &b.powerLevel, &b.ammoLevel, &b.coins, &b.throws,
                                 &b.frames, &b.gems, &end);
    const std::string said = outcome;
    // Ten conversions are counted, the outcome word among them; %n is not counted, hence the
    // separate check of end. An end at the line's length means that no skill text follows, which
    // is refused too.
    if (read != 10 || end == 0 || static_cast<std::size_t>(end) >= line.size() || (said != "won" && said != "lost")) return std::nullopt;
    // Cut out by position instead of scanned, since a list such as "DMGMult 1 + YellowShield 1"
    // contains spaces and %s would stop at the first.
    b.skills = line.substr(static_cast<std::size_t>(end));
    b.won = said == "won";
    return b;
}

TEST(AutoplayTest, TheProgramPlaysBattlesAndTheSameSeedPrintsTheSame) {
    // Two folders, so that the second run does not start from the save the first one leaves
    // behind.
    TempFolder first, second;
    const Printed a = Autoplay(first, "--autoplay 3 --seed 1");
    const Printed b = Autoplay(second, "--autoplay 3 --seed 1");
    ASSERT_EQ(a.exitCode, 0) << a.out;
    // Three battle lines and the summary. This has to stop the test on failure, because the lines
    // are indexed below.
    ASSERT_EQ(a.lines.size(), 4u) << a.out;
    std::vector<BattleLine> battles;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<BattleLine> line = ReadBattle(a.lines[i]);
        ASSERT_TRUE(line) << a.lines[i];
        EXPECT_EQ(line->battle, static_cast<int>(i) + 1);
        EXPECT_GE(line->coins, 0);
        EXPECT_GT(line->frames, 0);
        battles.push_back(*line);
    }
    EXPECT_EQ(battles[0].stage, 0);
    EXPECT_EQ(battles[0].weapon, 1) << "the first battle throws the starting weapon";
    EXPECT_TRUE(battles[0].won) << "a held finger wins the first stage";
    EXPECT_EQ(battles[1].weapon, 2) << "weapon 2 is free after the first battle, and stronger";
    EXPECT_GT(battles[0].throws, 0);
    // Only the first battle's outcome is fixed above, so the later stages are checked against the
    // battle before: stage 0 won means stage 1 next, and a loss keeps the stage.
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(battles[i].stage, battles[i - 1].stage + (battles[i - 1].won ? 1 : 0)) << "a win moves on a stage";

    // The starting values of -1 cannot pass for real results if the scan stops early.
    int played = 0, won = 0, lost = 0, finalStage = -1;
    long long coins = -1;
    int end = 0;
    EXPECT_EQ(std::sscanf(a.lines[3].c_str(), "battles %d, won %d, lost %d, final stage %d, total coins %lld%n", &played,
                          &won, &lost, &finalStage, &coins, &end),
              5)
        << a.lines[3];
    // The scan ended exactly at the end of the line, so nothing is printed after the coins.
    EXPECT_EQ(static_cast<std::size_t>(end), a.lines[3].size()) << a.lines[3];
    // Counted from the battle lines themselves, so the summary's totals are checked against an
    // independent sum.
    const auto wins = std::count_if(battles.begin(), battles.end(), [](const BattleLine& l) { return l.won; });
    EXPECT_EQ(played, 3);
    EXPECT_EQ(won, wins);
    EXPECT_EQ(lost, 3 - wins);
    // The final stage is the one the next battle would be fought on, so a win in the last battle
    // already counts.
    EXPECT_EQ(finalStage, battles[2].stage + (battles[2].won ? 1 : 0));
    EXPECT_GE(coins, 0);

    EXPECT_EQ(b.out, a.out);
    EXPECT_TRUE(std::filesystem::exists(first / "data" / "myFile.qsv")) << "the run ends by going to the background";
}

TEST(AutoplayTest, TheProgramWritesTheRunsProgressAsAPlotAndATable) {
    TempFolder folder;
    // The option is repeated, once for each file, and the file's ending picks the plot or the
    // table.
    const std::string plot = (folder / "run.png").string(), table = (folder / "run.csv").string();
    const Printed p = Autoplay(folder, "--autoplay 4 --seed 2 --progress '" + plot + "' --progress '" + table + "'");
    ASSERT_EQ(p.exitCode, 0) << p.out;
    // Four battle lines, the summary, and the progress line at index 5.
    ASSERT_EQ(p.lines.size(), 6u) << p.out;
    // rfind with position 0 tests for a prefix only, which leaves the length of the losing run
    // open.
    EXPECT_EQ(p.lines[5].rfind("progress: stage 20 not reached, stage 50 not reached, stage 100 not reached; longest losing run", 0), 0u)
        << p.lines[5];
    EXPECT_TRUE(std::filesystem::exists(plot));
    std::ifstream csv(table);
    int rows = 0;
    for (std::string line; std::getline(csv, line);) ++rows;
    EXPECT_EQ(rows, 1 + 4) << "a header and a row a battle";

    // The name ends in .png, so the command line accepts it and the failure comes from the
    // writing. That is why the code is 1 and not the 2 of a bad argument.
    const Printed bad = Autoplay(folder, "--autoplay 1 --progress '/nonexistent-folder/run.png'");
    EXPECT_EQ(bad.exitCode, 1) << "a progress file that cannot be written fails the run";
}

TEST(AutoplayTest, AnswersTheConsentQuestionsThenUnlocksEquipsAndUpgradesWhileTheCoinsLast) {
    // Left unstarted so that the region can be set in the options before the game is built.
    test::TestGame t{test::TestGame::NotStarted{}};
    GameOptions options = test::HeadlessOptions(t.dir.path());
    options.region = "DE";  // asks for consent before the first battle
    t.Start(std::move(options));
    AutoplayBot bot(*t.game, test::kFrameTime);

    const std::optional<AutoplayBot::Battle> first = bot.PlayBattle();
    ASSERT_TRUE(first) << bot.error();
    EXPECT_EQ(first->stage, 0);
    EXPECT_TRUE(first->won);
    EXPECT_GT(first->throws, 0);
    // Taken before the second PlayBattle, which does its shopping first; this is the most it had
    // to spend.
    const Int128 coinsAfterFirst = bot.coins();
    ASSERT_GT(coinsAfterFirst, Int128(0));

    const std::optional<AutoplayBot::Battle> second = bot.PlayBattle();
    ASSERT_TRUE(second) << bot.error();
    EXPECT_EQ(second->stage, 1);
    auto& shop = t.Get<WeaponSRManager>("WeaponSRManager");
    EXPECT_TRUE(shop.unlockedWeaponBool[2]) << "weapon 2 unlocks for free";
    EXPECT_EQ(second->weapon, 2);
    EXPECT_EQ(shop.eqWeaponINT, 2);
    EXPECT_GT(second->powerLevel + second->ammoLevel, 0) << "the coins went into weapon 2's upgrades";
    // What is left after the shopping buys neither upgrade.
    const Int128 left = bot.coins() - second->coins;
    // The price arrays count from 0, so weapon 2 is at index 1, while unlockedWeaponBool is
    // indexed by the weapon's number. Being below the cheaper price means that neither upgrade can
    // be paid.
    EXPECT_LT(left, std::min(shop.upgradePowerCostPriceArray[1], shop.upgradeAmmoCostPriceArray[1]));
    // Weapon 2 itself is free, so the drop shows that the upgrades were really paid for.
    EXPECT_LT(left, coinsAfterFirst);
}

TEST(AutoplayTest, ABattleThatOutlastsTheLimitStopsTheRun) {
    test::TestGame t;
    // Past the splash, but far short of a battle.
    constexpr int kShortLimit = 200;
    std::ostringstream out, err;
    // Three battles are asked for, but the first one that fails ends the run with code 1. The
    // summary is still printed, with no battle counted.
    EXPECT_EQ(AutoplayRunner(*t.game, test::kFrameTime, kShortLimit).Run(3, out, err), 1);
    EXPECT_EQ(out.str().rfind("battles 0, won 0, lost 0, final stage ", 0), 0u) << out.str();
    EXPECT_NE(err.str().find("battle 1 did not end within 200 frames"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace pt
