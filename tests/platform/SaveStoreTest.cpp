/*
 * Exercises a typed save table that lives in memory and reaches the disk only at Sync. Most tests
 * write a save, and sometimes a backup, into a temporary folder, open a store on it, and then
 * check three things: the open report, the loaded values and the files left in the folder.
 * Together they pin the recovery order: an unreadable save is moved aside and the backup read in
 * its place, while a save with single bad entries is copied aside and the rest of it used. The
 * last test kills a syncing process again and again to show that a whole save remains.
 */
#include "platform/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "platform/TempFolder.h"
#include "state/SaveKeys.h"

namespace pt {
namespace {

constexpr std::string_view kSaveName = "myFile.qsv";
constexpr std::string_view kBackupName = "myFile.qsv.bak";
// This is 2^127 - 1, far beyond a 32-bit int entry, so the amount is saved as text and has to come
// back digit for digit.
constexpr std::string_view kMaxCoinText = "170141183460469231731687303715884105727";

// A save that holds stage 5, which a good backup in the tests is recognised by.
constexpr std::string_view kGoodSave = R"({"LMCurrentLVLINT":{"__type":"int","value":5}})";

class SaveStoreTest : public testing::Test {
protected:
    SaveStore Open() const { return SaveStore::Open(folder_ / kSaveName); }
    // Parses the raw file without opening a store on it, so looking at a backup does not set off
    // any recovery. The count of dropped entries is thrown away.
    std::optional<SaveStore::Table> ParseFile(std::string_view name) const {
        int dropped = 0;
        return SaveStore::Parse(folder_.Read(name), &dropped);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own folder.
    TempFolder folder_;
};

TEST_F(SaveStoreTest, EveryTypeSurvivesASyncAndAReopen) {
    // Mixes characters that JSON has to escape with a two-byte and a four-byte UTF-8 character.
    const std::string quoted = "say \"hi\" \\ \u00fcber \U0001F680";
    {
        SaveStore store = Open();
        store.SaveInt(kLMCurrentLVLINT, 42);
        store.SaveInt(kTotalGemCount, std::numeric_limits<std::int32_t>::min());
        store.SaveInt(kEquippedWeaponNomborInt, std::numeric_limits<std::int32_t>::max());
        store.SaveBool(WeaponUnlockedKey(65), true);
        store.SaveBool(kEquippedDMGMult, false);
        store.SaveString(kTotalCoinCount, std::string(kMaxCoinText));
        store.SaveString("Note", quoted);
        ASSERT_TRUE(store.Sync());
    }
    const SaveStore store = Open();
    const SaveStore::OpenReport& report = store.LastOpen();
    EXPECT_FALSE(report.fileWasMissing);
    EXPECT_FALSE(report.movedAside);
    EXPECT_FALSE(report.copiedAside);
    EXPECT_FALSE(report.usedBackup);
    EXPECT_EQ(report.droppedEntries, 0);

    EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), 42);
    EXPECT_EQ(store.LoadInt(kTotalGemCount), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.LoadInt(kEquippedWeaponNomborInt), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(store.KeyExists(WeaponUnlockedKey(65), SaveType::Bool));
    EXPECT_TRUE(store.LoadBool(WeaponUnlockedKey(65)));
    EXPECT_TRUE(store.KeyExists(kEquippedDMGMult, SaveType::Bool));
    // The default is true here, so a false result proves that the stored false was read and not
    // taken for a missing key.
    EXPECT_FALSE(store.LoadBool(kEquippedDMGMult, true));
    EXPECT_TRUE(store.KeyExists(kTotalCoinCount, SaveType::String));
    EXPECT_EQ(store.LoadString(kTotalCoinCount), kMaxCoinText);
    EXPECT_EQ(store.LoadString("Note"), quoted);
}

TEST_F(SaveStoreTest, AFreshInstallStartsEmptyAndWritesAtTheFirstSync) {
    // Neither parent folder exists yet, so the first Sync has to create both.
    const std::filesystem::path file = folder_ / "not" / "yet" / kSaveName;
    SaveStore store = SaveStore::Open(file);
    EXPECT_TRUE(store.LastOpen().fileWasMissing);
    EXPECT_FALSE(store.LastOpen().usedBackup);
    for (const auto& [key, type] : AllSaveKeys()) {
        EXPECT_FALSE(store.KeyExists(key)) << key;
    }
    EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), 0);
    EXPECT_FALSE(store.LoadBool(WeaponUnlockedKey(2)));
    EXPECT_TRUE(store.LoadBool(WeaponUnlockedKey(2), true));
    EXPECT_EQ(store.LoadString(kTotalCoinCount), "");

    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before a sync";
    store.SaveString(kTotalCoinCount, "0");
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(SaveStore::Open(file).LoadString(kTotalCoinCount), "0");
}

TEST_F(SaveStoreTest, AStoredValueOfAnotherTypeCountsAsMissing) {
    // Each entry is well formed but has another type than the one the test asks for. It stays in
    // the table, so a KeyExists without a type finds it, while the typed check and the typed load
    // treat it as missing and give the default.
    folder_.Write(kSaveName, R"({"TotalGemCount":{"__type":"string","value":"12"},
                                 "Weapon2Unlocked":{"__type":"int","value":1},
                                 "TotalCoinCount":{"__type":"bool","value":true}})");
    const SaveStore store = Open();
    EXPECT_EQ(store.LastOpen().droppedEntries, 0) << "well-formed entries are kept";
    EXPECT_TRUE(store.KeyExists(kTotalGemCount));
    EXPECT_FALSE(store.KeyExists(kTotalGemCount, SaveType::Int));
    EXPECT_EQ(store.LoadInt(kTotalGemCount), 0);
    EXPECT_FALSE(store.KeyExists(WeaponUnlockedKey(2), SaveType::Bool));
    EXPECT_TRUE(store.LoadBool(WeaponUnlockedKey(2), true));
    EXPECT_FALSE(store.KeyExists(kTotalCoinCount, SaveType::String));
    EXPECT_EQ(store.LoadString(kTotalCoinCount), "");
}

TEST_F(SaveStoreTest, AmmunitionKeysOfWeapons6And14AreSpeltWithADoubleL) {
    // Weapon 6 is stored with the double l and weapon 15 with the single l, and both are found.
    // Weapon 14 is stored with the single l, so its lookup has to miss.
    folder_.Write(kSaveName, R"({"CurrentAmmoLevellWeap6":{"__type":"int","value":7},
                                 "CurrentAmmoLevelWeap14":{"__type":"int","value":3},
                                 "CurrentAmmoLevelWeap15":{"__type":"int","value":4}})");
    const SaveStore store = Open();
    EXPECT_EQ(store.LoadInt(AmmoLevelKey(6)), 7);
    EXPECT_FALSE(store.KeyExists(AmmoLevelKey(14), SaveType::Int)) << "the single-l key is not weapon 14's";
    EXPECT_EQ(store.LoadInt(AmmoLevelKey(15)), 4);
}

TEST_F(SaveStoreTest, KeysTheGameDoesNotKnowSurviveALoadAndASync) {
    folder_.Write(kSaveName, R"({"FutureFeatureFlag":{"__type":"string","value":"on"},
                                 "LMCurrentLVLINT":{"__type":"int","value":3}})");
    SaveStore store = Open();
    // Changing a known key makes the Sync write a new table, which must still carry the unknown
    // entry along.
    store.SaveInt(kLMCurrentLVLINT, 4);
    ASSERT_TRUE(store.Sync());
    const SaveStore reopened = Open();
    EXPECT_EQ(reopened.LoadString("FutureFeatureFlag"), "on");
    EXPECT_EQ(reopened.LoadInt(kLMCurrentLVLINT), 4);
}

TEST_F(SaveStoreTest, ASyncKeepsThePreviousSaveAsTheBackup) {
    SaveStore store = Open();
    store.SaveInt(kLMCurrentLVLINT, 1);
    ASSERT_TRUE(store.Sync());
    EXPECT_FALSE(std::filesystem::exists(folder_ / kBackupName)) << "there was no previous save";
    store.SaveInt(kLMCurrentLVLINT, 2);
    ASSERT_TRUE(store.Sync());
    store.SaveInt(kLMCurrentLVLINT, 3);
    ASSERT_TRUE(store.Sync());

    // The syncs wrote 1, 2 and 3 in turn, so the backup must hold 2, the save just before the
    // last. Comparing whole tables also shows that the backup has no other entries.
    SaveStore::Table second;
    second.emplace(kLMCurrentLVLINT, SaveValue(std::in_place_type<std::int32_t>, 2));
    EXPECT_EQ(ParseFile(kBackupName), second);
    EXPECT_EQ(Open().LoadInt(kLMCurrentLVLINT), 3);
    EXPECT_TRUE(folder_.NamesStartingWith("myFile.qsv.tmp").empty());
}

// Files a crash, a full disk or a hand edit can leave behind, that are not a save at all.
struct UnreadableCase {
    const char* name;
    std::string_view bytes;
};

// Holds a zero byte in third place. The case below passes the length explicitly, because a
// string_view made from the bare pointer would stop after two bytes; the minus one leaves out the
// terminator.
constexpr char kGarbage[] = "\xff\xfe\x00\x01 not json at all";

const UnreadableCase kUnreadableSaves[] = {
    {"truncated", R"({"LMCurrentLVLINT":{"__type":"int","value":4)"},
    {"garbage", std::string_view(kGarbage, sizeof(kGarbage) - 1)},
    {"empty", ""},
    {"top-level array", R"([{"__type":"int","value":4}])"},
    {"top-level number", "17"},
    {"trailing garbage", R"({"LMCurrentLVLINT":{"__type":"int","value":4}} x)"},
};

TEST_F(SaveStoreTest, AnUnreadableSaveIsMovedAsideAndTheBackupUsed) {
    for (const UnreadableCase& bad : kUnreadableSaves) {
        // Without a backup the same damage must end in an empty table, so the level reads 0
        // instead of the backup's 5.
        for (const bool withGoodBackup : {true, false}) {
            SCOPED_TRACE(testing::Message() << bad.name << (withGoodBackup ? ", good backup" : ", no backup"));
            const TempFolder folder;
            folder.Write(kSaveName, bad.bytes);
            if (withGoodBackup) {
                folder.Write(kBackupName, kGoodSave);
            }
            SaveStore store = SaveStore::Open(folder / kSaveName);
            const SaveStore::OpenReport& report = store.LastOpen();
            ASSERT_TRUE(report.movedAside);
            EXPECT_EQ(report.movedAside->parent_path(), folder.Path());
            EXPECT_TRUE(report.movedAside->filename().string().starts_with("myFile.qsv.corrupt-"));
            EXPECT_EQ(folder.Read(report.movedAside->filename().string()), bad.bytes) << "kept byte for byte";
            EXPECT_EQ(report.usedBackup, withGoodBackup);
            EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), withGoodBackup ? 5 : 0);

            // The backup is still the good save after the next sync: the bad file is
            // never rotated into it.
            store.SaveInt(kLMCurrentLVLINT, 6);
            ASSERT_TRUE(store.Sync());
            if (withGoodBackup) {
                EXPECT_EQ(folder.Read(kBackupName), kGoodSave);
            }
            EXPECT_EQ(SaveStore::Open(folder / kSaveName).LoadInt(kLMCurrentLVLINT), 6);
        }
    }
}

TEST_F(SaveStoreTest, AnUnreadableBackupIsMovedAsideToo) {
    // The save is cut short, while the backup is valid JSON with the wrong top level. Both count
    // as unreadable, which leaves an empty table.
    folder_.Write(kSaveName, "{");
    folder_.Write(kBackupName, "[]");
    const SaveStore store = Open();
    EXPECT_FALSE(store.LastOpen().usedBackup);
    EXPECT_FALSE(store.KeyExists(kLMCurrentLVLINT));
    // This prefix does not match the backup's moved copy, whose name goes on with "bak" after
    // "qsv.", so the two counts are separate.
    EXPECT_EQ(folder_.NamesStartingWith("myFile.qsv.corrupt-").size(), 1U);
    const auto backupsAside = folder_.NamesStartingWith("myFile.qsv.bak.corrupt-");
    ASSERT_EQ(backupsAside.size(), 1U);
    EXPECT_EQ(folder_.Read(backupsAside[0]), "[]");
}

TEST_F(SaveStoreTest, AMissingSaveBesideABackupLoadsTheBackup) {
    // What a crash leaves between moving a bad save aside and the next sync.
    folder_.Write(kBackupName, kGoodSave);
    const SaveStore store = Open();
    // The report speaks of the main file alone: it is missing even though the backup supplied the
    // values.
    EXPECT_TRUE(store.LastOpen().fileWasMissing);
    EXPECT_TRUE(store.LastOpen().usedBackup);
    EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), 5);
}

TEST_F(SaveStoreTest, MalformedEntriesAreDroppedAndTheFileCopiedAside) {
    struct Case {
        const char* name;
        std::string_view entry;
    };
    const Case cases[] = {
        {"not an object", R"(5)"},
        {"no type", R"({"value":4})"},
        {"no value", R"({"__type":"int"})"},
        {"type not a string", R"({"__type":1,"value":4})"},
        {"unknown type", R"({"__type":"float","value":1.5})"},
        {"int holding text", R"({"__type":"int","value":"12"})"},
        {"int holding a fraction", R"({"__type":"int","value":1.5})"},
        {"int above 32 bits", R"({"__type":"int","value":2147483648})"},
        {"int below 32 bits", R"({"__type":"int","value":-2147483649})"},
        {"bool holding a number", R"({"__type":"bool","value":1})"},
        {"string holding null", R"({"__type":"string","value":null})"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        const TempFolder folder;
        // Puts the bad entry next to a good one holding -2147483648, the lowest 32-bit value. That
        // one must load, while the case one lower, -2147483649, must be dropped.
        const std::string bytes = std::string(R"({"TotalGemCount":)") + std::string(bad.entry) +
                                  R"(,"LMCurrentLVLINT":{"__type":"int","value":-2147483648}})";
        folder.Write(kSaveName, bytes);
        folder.Write(kBackupName, kGoodSave);
        SaveStore store = SaveStore::Open(folder / kSaveName);
        const SaveStore::OpenReport& report = store.LastOpen();
        EXPECT_EQ(report.droppedEntries, 1);
        EXPECT_FALSE(report.movedAside);
        // One bad entry is no reason to fall back: the backup's 5 stays unused, and the level
        // comes from the damaged save itself.
        EXPECT_FALSE(report.usedBackup);
        ASSERT_TRUE(report.copiedAside);
        EXPECT_EQ(folder.Read(report.copiedAside->filename().string()), bytes);
        EXPECT_FALSE(store.KeyExists(kTotalGemCount));
        EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), std::numeric_limits<std::int32_t>::min());

        ASSERT_TRUE(store.Sync());
        // Here the main file is still in place, so an ordinary sync would rotate it into the
        // backup. After dropped entries that step has to be left out.
        EXPECT_EQ(folder.Read(kBackupName), kGoodSave) << "a damaged save does not replace a good backup";
    }
}

TEST_F(SaveStoreTest, AFailedSyncKeepsTheTableAndTheOldFile) {
    {
        SaveStore first = Open();
        first.SaveInt(kLMCurrentLVLINT, 1);
        ASSERT_TRUE(first.Sync());
    }
    // Taken before the failing sync, so the comparison below covers the exact bytes and not just
    // the parsed values.
    const std::string oldBytes = folder_.Read(kSaveName);
    SaveStore store = Open();
    store.SaveInt(kLMCurrentLVLINT, 2);
    // A folder where the backup goes makes the backup step, and so the whole sync, fail.
    std::filesystem::create_directories(folder_ / kBackupName / "in-the-way");

    EXPECT_FALSE(store.Sync());
    EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), 2);
    EXPECT_EQ(folder_.Read(kSaveName), oldBytes);
    EXPECT_TRUE(folder_.NamesStartingWith("myFile.qsv.tmp").empty());
    EXPECT_TRUE(folder_.NamesStartingWith("myFile.qsv.bak.tmp").empty());

    // Removes the obstacle only. The store is the same one, so the value 2 that reaches the disk
    // comes from the table kept since the failure.
    std::filesystem::remove_all(folder_ / kBackupName);
    EXPECT_TRUE(store.Sync()) << "the next sync writes everything once the way is clear";
    EXPECT_EQ(Open().LoadInt(kLMCurrentLVLINT), 2);
}

TEST_F(SaveStoreTest, ASyncIntoAFolderThatCannotExistFails) {
    // Root can write anywhere, but not below a regular file.
    folder_.Write("plain-file", "");
    // Opening such a path raises no error; the trouble shows up first in the result of Sync, and
    // the table goes on working.
    SaveStore store = SaveStore::Open(folder_ / "plain-file" / kSaveName);
    store.SaveInt(kLMCurrentLVLINT, 9);
    EXPECT_FALSE(store.Sync());
    EXPECT_EQ(store.LoadInt(kLMCurrentLVLINT), 9);
}

// Forks a child that syncs without pause, kills it after a few milliseconds and opens what is
// left, thirty times on the same folder. Each round starts from the files the previous kill left
// behind.
TEST_F(SaveStoreTest, AKilledSyncLeavesAWholeSave) {
    {
        SaveStore store = Open();
        // Fills each known key with an int, whatever its usual type, so the file is long and has
        // entries the child does not change.
        for (const auto& [key, type] : AllSaveKeys()) {
            store.SaveInt(key, 0);
        }
        ASSERT_TRUE(store.Sync());
    }
    // The fixed seed repeats the same delays in each run, though where a kill lands within a sync
    // still depends on scheduling.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMs(1, 12);
    constexpr int kKills = 30;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block, or it would go on running the parent's tests. The
        // loop has no exit, so only the kill ends it.
        if (child == 0) {
            // Sync changing saves of changing length until killed.
            SaveStore store = Open();
            for (std::int32_t round = 0;; ++round) {
                store.SaveInt(kLMCurrentLVLINT, round);
                // The text runs from 1 to 40 digits and starts over: round 39 writes 40, round 40
                // writes 1. Neighbouring saves thus differ in length, so a partly replaced file
                // would not parse by luck.
                store.SaveString(kTotalCoinCount, std::string(static_cast<std::size_t>(round % 40) + 1, '9'));
                static_cast<void>(store.Sync());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that it can no longer write while the parent opens the
        // save, and no zombie is left behind.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const SaveStore store = Open();
        const SaveStore::OpenReport& report = store.LastOpen();
        ASSERT_FALSE(report.movedAside) << "after kill " << kill;
        // The main file itself must exist after each kill; finding the values in the backup would
        // not be enough.
        ASSERT_FALSE(report.fileWasMissing) << "after kill " << kill;
        ASSERT_EQ(report.droppedEntries, 0) << "after kill " << kill;
        ASSERT_TRUE(store.KeyExists(kLMCurrentLVLINT, SaveType::Int));
        // The child does not set this key itself, so its presence shows that the untouched part of
        // the table was written too.
        ASSERT_TRUE(store.KeyExists(PowerLevelKey(kWeaponCount), SaveType::Int));
    }
}

}  // namespace
}  // namespace pt
