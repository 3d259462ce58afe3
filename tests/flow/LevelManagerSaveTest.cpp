// Loading and saving the totals through the flow manager, as a player's runs do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "flow/LevelManager.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/ui/Text.h"
#include "scene/MastahAsset.h"
#include "state/SaveKeys.h"
#include "support/TestGame.h"

namespace pt {
namespace {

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

    t.game->Pause(true);
    const SaveStore onDisk = SaveStore::Open(t.game->saveFile());
    EXPECT_EQ(onDisk.LoadInt(kLMCurrentLVLINT), 0);
    EXPECT_EQ(onDisk.LoadString(kTotalCoinCount), "0");
    EXPECT_EQ(onDisk.LoadInt(kTotalGemCount), 0);
    EXPECT_EQ(t.game->prefs().GetInt(kSoundOffSettingsYes, -1), 0);
    EXPECT_EQ(t.game->prefs().GetInt(kVibrationOn, -1), 0);
}

TEST(LevelManagerSaveTest, LargestCoinTotalLoadsUnchangedAndShowsAbbreviated) {
    test::TestGame t;
    t.game.reset();
    {
        SaveStore seed = SaveStore::Open(t.dir.path() / "myFile.qsv");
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
    EXPECT_EQ(lm.CoinCountText->text, "170141.188g");
    EXPECT_EQ(lm.GemCountText->text, "1.500K");
    EXPECT_EQ(lm.currentLvlText->text, "41");
    EXPECT_EQ(lm.nextLvlText->text, "42");

    lm.SaveAllQSVVals();
    EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "170141183460469231731687303715884105727");
}

TEST(LevelManagerSaveTest, ProgressSurvivesPauseAndRestart) {
    test::TestGame t;
    t.Step();
    auto* so = &t.Get<MastahAsset>("LevelManagerMastahSO").data;
    so->currentLvlIntSO = 7;
    so->TotalCoinCountInt128SO = Int128(123456789);
    so->TotalGemCountSO = 12;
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
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(t.dir.path()))
            keptAside = keptAside || entry.path().filename().string().rfind("myFile.qsv.corrupt-", 0) == 0;
        EXPECT_TRUE(keptAside) << "case of " << bytes.size() << " bytes";
    }
}

// A save the game cannot play from, beside a good backup: the backup is played and kept,
// the damaged file is kept aside under a name told on stderr.
TEST(LevelManagerSaveTest, DamagedSavesBesideAGoodBackupLoadTheBackupAndNeverReplaceIt) {
    const auto entry = [](const char* key, const char* type, const char* value) {
        return std::string("\"") + key + "\":{\"__type\":\"" + type + "\",\"value\":" + value + "}";
    };
    const auto save = [](std::initializer_list<std::string> entries) {
        std::string json = "{";
        for (const std::string& e : entries) json += (json.size() > 1 ? "," : "") + e;
        return json + "}";
    };
    const std::string gems = entry("TotalGemCount", "int", "3");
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
        SaveStore::Table good;
        good.emplace("LMCurrentLVLINT", SaveValue(std::in_place_type<std::int32_t>, 12));
        good.emplace("TotalCoinCount", SaveValue(std::in_place_type<std::string>, "3456"));
        good.emplace("TotalGemCount", SaveValue(std::in_place_type<std::int32_t>, 7));
        WriteFile(t.dir.path() / "myFile.qsv.bak", SaveStore::Serialize(good));
        WriteFile(t.dir.path() / "myFile.qsv", c.bytes);

        testing::internal::CaptureStderr();
        t.Start();
        const std::string told = testing::internal::GetCapturedStderr();
        t.Step();
        EXPECT_EQ(t.so().currentLvlIntSO, 12);
        EXPECT_EQ(t.so().TotalCoinCountInt128SO, Int128(3456));
        EXPECT_EQ(t.so().TotalGemCountSO, 7);
        EXPECT_EQ(t.lm().currentLvlText->text, "12");

        const auto aside = [&] {
            for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
                if (e.path().filename().string().starts_with("myFile.qsv.corrupt-")) return e.path();
            return std::filesystem::path();
        }();
        ASSERT_FALSE(aside.empty());
        std::ifstream kept(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes);
        EXPECT_NE(told.find(aside.string()), std::string::npos) << told;

        // Quitting twice rotates only saves of this run into the backup.
        t.game->Pause(true);
        t.game->Pause(true);
        EXPECT_EQ(SaveStore::Open(t.dir.path() / "myFile.qsv.bak").LoadInt(kLMCurrentLVLINT), 12);
        EXPECT_EQ(SaveStore::Open(t.game->saveFile()).LoadString(kTotalCoinCount), "3456");
    }
}

}  // namespace
}  // namespace pt
