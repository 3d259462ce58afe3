// Loading and saving the totals through the flow manager, as a player's runs do.
#include <gtest/gtest.h>

#include <fstream>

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

TEST(LevelManagerSaveTest, WrongTypedCoinTotalCountsAsMissingAndBackupRescuesCorruptFile) {
    test::TestGame t;
    t.game.reset();
    WriteFile(t.dir.path() / "myFile.qsv",
              R"({"TotalCoinCount":{"__type":"int","value":5},"TotalGemCount":{"__type":"int","value":3}})");
    t.Start();
    t.Step();
    EXPECT_EQ(t.Get<MastahAsset>("LevelManagerMastahSO").data.TotalCoinCountInt128SO, Int128(0));
    EXPECT_EQ(t.Get<MastahAsset>("LevelManagerMastahSO").data.TotalGemCountSO, 3);

    // Two syncs leave a backup of the first; then the main file is destroyed.
    t.Get<MastahAsset>("LevelManagerMastahSO").data.TotalGemCountSO = 9;
    t.Get<LevelManager>("LevelManager").SaveAllQSVVals();
    t.Get<LevelManager>("LevelManager").SaveAllQSVVals();
    t.game.reset();
    WriteFile(t.dir.path() / "myFile.qsv", "{\"trunc");
    t.Start();
    t.Step();
    EXPECT_EQ(t.Get<MastahAsset>("LevelManagerMastahSO").data.TotalGemCountSO, 9);
}

}  // namespace
}  // namespace pt
