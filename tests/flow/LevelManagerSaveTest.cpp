// Loading and saving the totals through the flow manager, as a player's runs do.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/enemy/Lvl1EnemyManager.h"
#include "flow/LevelManager.h"
#include "flow/SaveNotice.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "scene/SceneClips.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt {
namespace {

// Checks that coins, gems, stage and settings come back after a restart, and that damaged files,
// full disks and odd folders never cost the player a good save. Most tests put files into a
// temporary folder, start the game, read the totals from the shared data asset, and pause the game
// to make it save. A freshly opened SaveStore then shows what really reached the disk. Files must
// be in place before Start, which is when they are loaded, so such tests first drop the running
// game or build the fixture unstarted.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

TEST(LevelManagerSaveTest, FreshInstallStartsAtZeroAndWritesDefaultsAtFirstSync) {
    test::TestGame t;
    t.Step();
    auto& lm = t.Get<LevelManager>("LevelManager");
    auto& so = t.Get<MastahAsset>("LevelManagerMastahSO").data;
    EXPECT_EQ(so.currentLvlIntSO, 0);
    EXPECT_EQ(so.TotalCoinCountInt128SO, Int128(0));
    EXPECT_EQ(so.TotalGemCountSO, 0);
    EXPECT_EQ(lm.CoinCountText->text, "0");
    EXPECT_EQ(lm.GemCountText->text, "0");
    EXPECT_EQ(lm.currentLvlText->text, "0");
    EXPECT_EQ(lm.nextLvlText->text, "1");
    EXPECT_EQ(t.game->world().time.targetFrameRate, 30);
    EXPECT_FALSE(std::filesystem::exists(t.game->saveFile())) << "nothing reaches the disk before a sync";

    // Pausing is what makes the game write, so the defaults are expected on the disk from here on.
    t.game->Pause(true);
    const SaveStore onDisk = SaveStore::Open(t.game->saveFile());
    EXPECT_EQ(onDisk.LoadInt(kLMCurrentLVLINT), 0);
    EXPECT_EQ(onDisk.LoadString(kTotalCoinCount), "0");
    EXPECT_EQ(onDisk.LoadInt(kTotalGemCount), 0);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(t.game->prefs().GetInt(kSoundOffSettingsYes, -1), 0);
    EXPECT_EQ(t.game->prefs().GetInt(kVibrationOn, -1), 0);
}

TEST(LevelManagerSaveTest, LargestCoinTotalLoadsUnchangedAndShowsAbbreviated) {
    test::TestGame t;
    // The fixture has already started a game, which is dropped so that the next start loads the
    // seeded file.
    t.game.reset();
    {
        SaveStore seed = SaveStore::Open(t.dir.path() / "myFile.qsv");
        // 2 to the power of 127 minus 1, the largest signed 128-bit value; adding a single coin
        // would overflow it.
        seed.SaveString(kTotalCoinCount, "170141183460469231731687303715884105727");
        seed.SaveInt(kTotalGemCount, 1500);
        seed.SaveInt(kLMCurrentLVLINT, 41);
        ASSERT_TRUE(seed.Sync());
    }
    t.Start();
    t.Step();
    auto& lm = t.Get<LevelManager>("LevelManager");
    auto& so = t.Get<MastahAsset>("LevelManagerMastahSO").data;
    EXPECT_EQ(so.TotalCoinCountInt128SO, Int128::Max());
    // The exact quotient is 170141.183. A single-precision float has steps of 1/64 at this size,
    // and the nearest one, 170141.1875, prints as 170141.188.
    EXPECT_EQ(lm.CoinCountText->text, "170141.188g");
    EXPECT_EQ(lm.GemCountText->text, "1.500K");
    EXPECT_EQ(lm.currentLvlText->text, "41");
    EXPECT_EQ(lm.nextLvlText->text, "42");

    // The label is rounded but the save must not be: all 39 digits have to come back from the
    // disk.
    lm.SaveAllQSVVals();
    EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "170141183460469231731687303715884105727");
}

TEST(LevelManagerSaveTest, ProgressSurvivesPauseAndRestart) {
    test::TestGame t;
    t.Step();
    // A pointer, because it has to be aimed at the new game's data after the restart; the old
    // object is gone with the old game.
    auto* so = &t.Get<MastahAsset>("LevelManagerMastahSO").data;
    so->currentLvlIntSO = 7;
    so->TotalCoinCountInt128SO = Int128(123456789);
    so->TotalGemCountSO = 12;
    // The values exist in memory alone and the test never pauses, so the restart itself has to
    // bring them to the disk.
    t.Restart();
    t.Step();
    so = &t.Get<MastahAsset>("LevelManagerMastahSO").data;
    EXPECT_EQ(so->currentLvlIntSO, 7);
    EXPECT_EQ(so->TotalCoinCountInt128SO, Int128(123456789));
    EXPECT_EQ(so->TotalGemCountSO, 12);
}

TEST(LevelManagerSaveTest, BadSaveFilesNeverCrashAndAreKeptAside) {
    const std::string cases[] = {
        "",                                                 // empty
        "{\"TotalCoinCount\":{\"__type\":\"string\",\"va",  // cut off mid-write
        "\x89PNG garbage \xff\xfe",                         // not text at all
        "[1,2,3]",                                          // not an object
    };
    for (const std::string& bytes : cases) {
        test::TestGame t;
        t.game.reset();
        WriteFile(t.dir.path() / "myFile.qsv", bytes);
        t.Start();
        t.Step();
        EXPECT_EQ(t.Get<MastahAsset>("LevelManagerMastahSO").data.TotalCoinCountInt128SO, Int128(0));
        // With no backup to fall back on, the totals start at zero, and the bad file must survive
        // under a new name. Searching backwards from position 0 can match just at the start of the
        // name, so it works as a prefix test.
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(t.dir.path()))
            keptAside = keptAside || entry.path().filename().string().rfind("myFile.qsv.corrupt-", 0) == 0;
        EXPECT_TRUE(keptAside) << "case of " << bytes.size() << " bytes";
    }
}

// A save the game cannot play from, beside a good backup: the backup is played and kept,
// the damaged file is kept aside under a name told on stderr.
TEST(LevelManagerSaveTest, DamagedSavesBesideAGoodBackupLoadTheBackupAndNeverReplaceIt) {
    // The value is pasted in as raw JSON, so a string has to bring its own quotes: "\"4\"" becomes
    // a string and 4 a number.
    const auto entry = [](const char* key, const char* type, const char* value) {
        return std::string("\"") + key + "\":{\"__type\":\"" + type + "\",\"value\":" + value + "}";
    };
    const auto save = [](std::initializer_list<std::string> entries) {
        std::string json = "{";
        for (const std::string& e : entries) json += (json.size() > 1 ? "," : "") + e;
        return json + "}";
    };
    // A sound entry placed beside many of the broken ones. The game must still show the backup's 7
    // gems, not these 3, which proves that one bad entry rejects the whole file.
    const std::string gems = entry("TotalGemCount", "int", "3");
    // Each row is readable JSON, so it is the meaning that has to be checked: types, known keys
    // and ranges. The largest 32-bit stage is refused because the label of the next stage would
    // overflow.
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an empty object", "{}"},
        {"entries without a type", R"({"LMCurrentLVLINT":{"value":4},"TotalGemCount":{"value":3}})"},
        {"every entry of the wrong type", save({entry("LMCurrentLVLINT", "string", "\"4\""), entry("TotalGemCount", "bool", "true"),
                                                entry("TotalCoinCount", "int", "5")})},
        {"only keys the game does not know", save({entry("Somebody", "int", "1")})},
        {"a stage that is not whole", save({entry("LMCurrentLVLINT", "int", "4.5"), gems})},
        {"60 digits of coins", save({entry("TotalCoinCount", "string", ("\"" + std::string(60, '9') + "\"").c_str()), gems})},
        {"coins with a plus sign", save({entry("TotalCoinCount", "string", "\"+5\""), gems})},
        {"coins in hex", save({entry("TotalCoinCount", "string", "\"0x10\""), gems})},
        {"negative coins", save({entry("TotalCoinCount", "string", "\"-5\""), gems})},
        {"the largest stage number", save({entry("LMCurrentLVLINT", "int", "2147483647"), gems})},
        {"a negative stage", save({entry("LMCurrentLVLINT", "int", "-1"), gems})},
        {"negative gems", save({entry("TotalGemCount", "int", "-3")})},
        {"no weapon equipped", save({entry("EquippedWeaponNomborInt", "int", "0"), gems})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame t{test::TestGame::NotStarted{}};
        // The backup's 12, 3456 and 7 appear in none of the damaged files, so the totals show
        // which file was loaded.
        SaveStore::Table good;
        good.emplace("LMCurrentLVLINT", SaveValue(std::in_place_type<std::int32_t>, 12));
        good.emplace("TotalCoinCount", SaveValue(std::in_place_type<std::string>, "3456"));
        good.emplace("TotalGemCount", SaveValue(std::in_place_type<std::int32_t>, 7));
        WriteFile(t.dir.path() / "myFile.qsv.bak", SaveStore::Serialize(good));
        WriteFile(t.dir.path() / "myFile.qsv", c.bytes);

        // The capture covers Start alone, because the file is loaded and the new name reported
        // there.
        testing::internal::CaptureStderr();
        t.Start();
        const std::string told = testing::internal::GetCapturedStderr();
        t.Step();
        EXPECT_EQ(t.so().currentLvlIntSO, 12);
        EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128(3456));
        EXPECT_EQ(t.so().TotalGemCountSO, 7);
        EXPECT_EQ(t.lm().currentLvlText->text, "12");

        // Finds the file that was set aside; an empty path means that there was none.
        const auto aside = [&] {
            for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
                if (e.path().filename().string().starts_with("myFile.qsv.corrupt-")) return e.path();
            return std::filesystem::path();
        }();
        ASSERT_FALSE(aside.empty());
        std::ifstream kept(aside, std::ios::binary);
        // The file is kept byte for byte, so whatever can be rescued from it is still there.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes);
        EXPECT_NE(told.find(aside.string()), std::string::npos) << told;

        // Quitting twice rotates only saves of this run into the backup.
        t.game->Pause(true);
        t.game->Pause(true);
        // The first pause writes a new save beside the backup and the second moves that save into
        // the backup's place. Had the damaged file still been around, the first pause would have
        // rotated it over the good one.
        EXPECT_EQ(SaveStore::Open(t.dir.path() / "myFile.qsv.bak").LoadInt(kLMCurrentLVLINT), 12);
        EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "3456");
    }
}

// The battle is up under the splash; a lost battle with `coins` picked up reaches the
// post-battle screen, whose collect button opens the menus.
struct PlayedGame : test::TestGame {
    PlayedGame() { StepPastSplash(); }
    void StepPastSplash() { Step(static_cast<int>(clips::kSplash.handOver * 30.0f) + 3); }
    // Ends the battle by calling the controller's method by name, then runs one frame so that the
    // screen is up before its button is clicked. A failed ASSERT leaves just this helper, so the
    // calling test goes on.
    void CollectAfterALostBattle(int coins) {
        player().totalCoinCollected = Int128(coins);
        ASSERT_TRUE(player().Call("LostBattleScreen"));
        Step();
        ASSERT_TRUE(Click(*player().postBattleCollectGO));
    }
    void TapToPlay() { ASSERT_TRUE(Click(Child(*lm().TapHereToPlayCanvasGO, "TapArea"))); }
    // The line at the foot of the screen, or "" while it is hidden.
    std::string Notice() {
        auto& notice = Get<SaveNotice>("SaveNotice");
        // Active in the hierarchy, not merely by itself, so a notice under a hidden parent counts
        // as hidden too.
        return notice.noticeGO->activeInHierarchy() ? notice.noticeText->text : "";
    }
};

TEST(LevelManagerSaveTest, CoinsCollectedAfterTheFirstFullSaveSurviveAQuit) {
    PlayedGame t;
    t.CollectAfterALostBattle(100);
    t.TapToPlay();
    // Tapping to play made the first full save, with 100 coins. The flag stays true from then on,
    // and it must not keep the later pause from saving the 250 coins that follow.
    ASSERT_TRUE(t.lm().savedQSVVals);
    t.CollectAfterALostBattle(250);
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128(350));
    ASSERT_TRUE(t.lm().bannerIsLoaded);

    t.game->Pause(true);
    EXPECT_TRUE(t.lm().bannerIsLoaded) << "only a pause before the run's first full save drops the banner";
    t.Restart();
    t.Step();
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128(350));
    EXPECT_EQ(t.lm().CoinCountText->text, "350");
}

TEST(LevelManagerSaveTest, APauseInBattleSavesWithoutRefillingTheAmmunition) {
    PlayedGame t;
    // The first pause comes before the run's first full save and the second after it; the two
    // cases are handled differently, and neither may touch the ammunition.
    for (int pause = 0; pause < 2; ++pause) {
        t.player().ammoAmount = 3;
        t.game->Pause(true);
        t.game->Pause(false);
        EXPECT_EQ(t.player().ammoAmount, 3) << "pause " << pause;
        EXPECT_TRUE(t.lm().savedQSVVals);
    }
}

TEST(LevelManagerSaveTest, CoinTotalAtItsMaximumStaysThereThroughCollectingAndARestart) {
    PlayedGame t;
    // Ten below the maximum, so collecting 250 would go 240 too far; the total has to stop at the
    // limit instead of wrapping to a negative number.
    t.so().TotalCoinCountInt128SO = Int128::Max() - 10;
    t.CollectAfterALostBattle(250);
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128::Max());
    // Pays the same coins once more, which must leave a total at its limit unchanged.
    t.lm().PostBatttleCollectDoubleCoin();
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128::Max());
    EXPECT_EQ(t.lm().CoinCountText->text, "170141.188g");
    t.Restart();
    t.Step();
    EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128::Max());
}

TEST(LevelManagerSaveTest, TheLastStageAWinCanReachIsPlayedAgainAndShowsItsNextLabel) {
    test::TestGame t{test::TestGame::NotStarted{}};
    SaveStore seed = SaveStore::Open(t.dir.path() / "myFile.qsv");
    seed.SaveInt(kLMCurrentLVLINT, LevelManagerMastahSO::kLastStage);
    ASSERT_TRUE(seed.Sync());
    t.Start();
    t.Step();
    EXPECT_EQ(t.so().currentLvlIntSO, LevelManagerMastahSO::kLastStage);
    // The next label is the largest 32-bit integer, so the last stage is one below it, and no
    // later stage could show its successor.
    EXPECT_EQ(t.lm().nextLvlText->text, "2147483647");
    // One point of health makes the next hit deadly whatever its damage, and the hit is applied
    // directly, without a throw.
    t.lm().lvl1EnemyManager->enemyHealth = Int128(1);
    t.player().SpawnEnemyHitStarPieces(Vec3(0.0f));
    ASSERT_TRUE(t.player().runningSuccessfulDeathBoolOnlyOnce) << "the hit was the killing blow";
    // A win here must leave the stage alone; one more would make the next label overflow.
    EXPECT_EQ(t.so().currentLvlIntSO, LevelManagerMastahSO::kLastStage);
}

// A FIFO would block the start for ever, /dev/zero would be read until the memory ran out,
// and a folder cannot be read (nor, where the backup goes, be renamed over).
TEST(LevelManagerSaveTest, AFifoADeviceOrAFolderInPlaceOfAnyFileIsKeptAsideAndTheGamePlays) {
    enum class Odd { Fifo, Zero, Folder };
    // Puts something other than a regular file at the path. The device is reached through a
    // symbolic link, since creating a device node needs privileges that a link does not.
    const auto make = [](const std::filesystem::path& p, Odd odd) {
        if (odd == Odd::Fifo) {
            ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
        } else if (odd == Odd::Zero) {
            std::filesystem::create_symlink("/dev/zero", p);
        } else {
            std::filesystem::create_directory(p);
        }
    };
    for (const char* name : {"myFile.qsv", "myFile.qsv.bak", "prefs.json"}) {
        for (const Odd odd : {Odd::Fifo, Odd::Zero, Odd::Folder}) {
            SCOPED_TRACE(std::string(name) + " as kind " + std::to_string(static_cast<int>(odd)));
            test::TestGame t{test::TestGame::NotStarted{}};
            SaveStore::Table good;
            good.emplace("LMCurrentLVLINT", SaveValue(std::in_place_type<std::int32_t>, 6));
            // Both files hold stage 6, so whichever of them is replaced, the other can still
            // supply it.
            for (const char* file : {"myFile.qsv", "myFile.qsv.bak"}) WriteFile(t.dir.path() / file, SaveStore::Serialize(good));
            // The name has to be free, as neither a FIFO, a link nor a folder can be created over
            // an existing file.
            std::filesystem::remove(t.dir.path() / name);
            make(t.dir.path() / name, odd);

            t.Start();
            t.Step();
            EXPECT_EQ(t.so().currentLvlIntSO, 6);
            t.so().currentLvlIntSO = 7;
            // Two pauses, so that the save is written and then also rotated into the backup: both
            // names are used with the odd thing once in the way.
            t.game->Pause(true);
            t.game->Pause(true);
            EXPECT_EQ(t.Get<SaveNotice>("SaveNotice").Message(LevelManager::qsvFile->WriteError(), t.game->prefs().WriteError()), "");
            // symlink_status looks at the link itself, so a link left at the name would fail here.
            for (const char* file : {"myFile.qsv", "myFile.qsv.bak", "prefs.json"})
                EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(t.dir.path() / file))) << file;
            EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadInt(kLMCurrentLVLINT), 7);
            bool keptAside = false;
            for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
                keptAside = keptAside || e.path().filename().string().starts_with(std::string(name) + ".corrupt-");
            EXPECT_TRUE(keptAside);
        }
    }
}

// Writes of more than a few bytes fail, as on a full disk: the game says so once, shows
// it, plays on with the old save intact, and saves at the first pause that can.
TEST(LevelManagerSaveTest, AFullDiskIsToldOnceShownAndRetriedWhileTheOldSaveStays) {
    PlayedGame t;
    t.CollectAfterALostBattle(100);
    t.TapToPlay();
    // The bytes of the good save, compared after the failed writes to show that they never touched
    // it.
    const std::string before = [&] {
        std::ifstream in(t.game->saveFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with "File too large", the text expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the limit again
    // without privileges.
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // Not captured through a file: the limit holds for that file too.
    std::ostringstream told;
    // Output to cerr goes into memory until the old buffer is put back, which must happen before
    // the string stream is destroyed.
    std::streambuf* stderrBefore = std::cerr.rdbuf(told.rdbuf());
    t.CollectAfterALostBattle(50);
    t.game->Pause(true);
    t.game->Pause(false);
    t.Step(5);
    // A second failed save with the same cause, which must not be reported again.
    t.game->Pause(true);
    // Changes a setting too, so that the settings file fails in its own right and is reported in
    // its own words.
    t.lm().ChangeVibrationSettings();
    t.Step();
    std::cerr.rdbuf(stderrBefore);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(t.lm().savedQSVVals);
    EXPECT_EQ(t.Notice(), "progress can't be saved: File too large");
    const std::string lines = told.str();
    std::size_t times = 0;
    // Counts the reports by searching on from one character after the last match.
    for (std::size_t at = lines.find("progress can't be saved"); at != std::string::npos; at = lines.find("progress can't be saved", at + 1))
        ++times;
    EXPECT_EQ(times, 1U) << lines;
    EXPECT_NE(lines.find("settings can't be saved"), std::string::npos) << lines;
    EXPECT_NE(lines.find("File too large"), std::string::npos) << lines;
    std::ifstream in(t.game->saveFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before) << "the old save is whole";

    // With room on the disk again, this pause has to save everything held back: 100 + 50 coins and
    // the vibration setting changed while writes were failing.
    t.game->Pause(true);
    t.Step();
    EXPECT_TRUE(t.lm().savedQSVVals);
    EXPECT_EQ(t.Notice(), "");
    EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "150");
    EXPECT_EQ(PrefsStore(t.dir.path() / "prefs.json").GetInt(kVibrationOn), 1);
}

TEST(LevelManagerSaveTest, AReadOnlyDataFolderKeepsTheOldSaveAndShowsWhy) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder anyway";
    PlayedGame t;
    t.CollectAfterALostBattle(100);
    t.TapToPlay();
    // Without write permission on the folder no file can be created, renamed or removed in it,
    // while the save inside stays readable.
    std::filesystem::permissions(t.dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    t.CollectAfterALostBattle(50);
    t.game->Pause(true);
    t.Step();
    // Given back before the checks, so that the later pause can save and the temporary folder can
    // be removed.
    std::filesystem::permissions(t.dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(t.Notice(), "progress can't be saved: Permission denied");
    EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "100");
    t.game->Pause(true);
    EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "150");
}

TEST(LevelManagerSaveTest, ADataFolderThatCannotExistIsToldAndShownWhileTheGamePlays) {
    test::TestGame t{test::TestGame::NotStarted{}};
    // A regular file where a parent folder is needed, so the data folder below it cannot be
    // created, whatever the user's rights.
    WriteFile(t.dir.path() / "a-file", "not a folder");
    testing::internal::CaptureStderr();
    t.Start(test::HeadlessOptions(t.dir.path() / "a-file" / "planet-toss"));
    t.Step(3);
    t.game->Pause(true);
    t.Step();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("progress can't be saved: cannot create"), std::string::npos) << told;
    const auto& notice = t.Get<SaveNotice>("SaveNotice");
    EXPECT_TRUE(notice.noticeGO->activeInHierarchy());
    EXPECT_EQ(notice.noticeText->text, "progress can't be saved: Not a directory");
    // Few frames have run, so the splash is still up: the notice has to be visible there already
    // and not just in the menus.
    EXPECT_EQ(t.game->Screen(), "splash");
}

TEST(LevelManagerSaveTest, StartRemovesOnlyTheTemporaryFilesOfKilledWrites) {
    test::TestGame t{test::TestGame::NotStarted{}};
    // Pids above the system's largest never run.
    const std::vector<std::string> stale = {"myFile.qsv.tmp-0-3", "myFile.qsv.bak.tmp-99999999-12", "prefs.json.tmp-99999998-0"};
    // Pid 1 always runs: another copy of the game may be writing that one.
    const std::vector<std::string> kept = {"myFile.qsv.tmp-1-4", "myFile.qsv.tmp-notes", "myFile.qsv.tmp-5-x", "other.tmp-0-1"};
    for (const auto& name : stale) WriteFile(t.dir.path() / name, "half a save");
    for (const auto& name : kept) WriteFile(t.dir.path() / name, "someone's");
    t.Start();
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(t.dir.path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(t.dir.path() / name)) << name;
}

}  // namespace
}  // namespace pt
