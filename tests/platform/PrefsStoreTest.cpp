/*
 * Checks a store of integer settings against real files in temporary folders. Values are set
 * through one PrefsStore and read back through a second one on the same path, which shows what
 * reached the disk and not just what is in memory. Damaged files are written by hand before the
 * store is opened, and the tests then look for the defaults, the surviving entries and the copy
 * put aside under a "corrupt-" name. The last two tests cover a path that cannot be written and a
 * store with no file.
 */
#include "platform/PrefsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/TempFolder.h"
#include "state/SaveKeys.h"

namespace pt {
namespace {

constexpr std::string_view kPrefsName = "prefs.json";

TEST(PrefsStoreTest, EverySetReachesTheDiskAtOnce) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "data" / kPrefsName;
    PrefsStore prefs(file);
    EXPECT_FALSE(prefs.HasKey(kGDPRPrivacyMode));
    EXPECT_EQ(prefs.GetInt(kGDPRPrivacyMode, -1), -1);
    prefs.SetInt(kSoundOffSettingsYes, 1);
    prefs.SetInt(kResetTimes, std::numeric_limits<std::int32_t>::max());
    prefs.SetInt(kGDPRPrivacyMode, std::numeric_limits<std::int32_t>::min());
    // Overwrites the 1 set above. The reread below passes 7 as the default, so a result of 0 can
    // only be the stored value and not a missing key.
    prefs.SetInt(kSoundOffSettingsYes, 0);

    // Opened while prefs is still alive, so nothing here depends on a write made by its
    // destructor.
    const PrefsStore reread(file);
    EXPECT_TRUE(reread.HasKey(kSoundOffSettingsYes));
    EXPECT_EQ(reread.GetInt(kSoundOffSettingsYes, 7), 0);
    EXPECT_EQ(reread.GetInt(kResetTimes), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reread.GetInt(kGDPRPrivacyMode), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(reread.HasKey(kRateUsShown));
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        EXPECT_EQ(entry.path().filename(), kPrefsName) << "no temporary files are left behind";
    }
}

TEST(PrefsStoreTest, AFileThatIsNotAnObjectIsMovedAsideAndTheDefaultsUsed) {
    // Empty, cut short and not JSON, then two texts that are valid JSON but whose top level is an
    // array or null.
    const std::string_view cases[] = {"", "{\"VibrationOn\":1", "\x01\x02\x03", "[1,2]", "null"};
    for (const std::string_view bytes : cases) {
        SCOPED_TRACE(testing::Message() << '"' << bytes << '"');
        const TempFolder folder;
        folder.Write(kPrefsName, bytes);
        PrefsStore prefs(folder / kPrefsName);
        EXPECT_FALSE(prefs.HasKey(kVibrationOn));
        const auto aside = folder.NamesStartingWith("prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1U);
        EXPECT_EQ(folder.Read(aside[0]), bytes);

        prefs.SetInt(kVibrationOn, 1);
        EXPECT_EQ(PrefsStore(folder / kPrefsName).GetInt(kVibrationOn), 1);
    }
}

TEST(PrefsStoreTest, EntriesThatAreNotIntegersAreDroppedAndTheFileCopiedAside) {
    const TempFolder folder;
    // Only the first entry is a 32-bit integer. 4294967296 is 2^32, which would turn into 0 if it
    // were narrowed, and the text, boolean and fraction must not be converted either.
    const std::string bytes = R"({"MusicOffSettingsYes":1, "VibrationOn":"1", "RateUsShown":true,
        "ResetTimes":2.5, "GFPRFinished":4294967296, "GDPRPrivacyMode":{"value":1}, "ShownGDPRPrivacyMode":null})";
    folder.Write(kPrefsName, bytes);
    PrefsStore prefs(folder / kPrefsName);
    EXPECT_EQ(prefs.GetInt(kMusicOffSettingsYes), 1);
    for (const std::string_view dropped :
         {kVibrationOn, kRateUsShown, kResetTimes, kGFPRFinished, kGDPRPrivacyMode, kShownGDPRPrivacyMode}) {
        EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
    }
    const auto aside = folder.NamesStartingWith("prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(folder.Read(aside[0]), bytes);
}

TEST(PrefsStoreTest, AFailedWriteKeepsTheValueInMemory) {
    const TempFolder folder;
    folder.Write("plain-file", "");
    // The parent of this path is a regular file, so no file can be created below it. SetInt gives
    // no sign of the failure, and the value must still be readable.
    PrefsStore prefs(folder / "plain-file" / kPrefsName);
    prefs.SetInt(kMusicOffSettingsYes, 1);
    EXPECT_EQ(prefs.GetInt(kMusicOffSettingsYes), 1);
}

TEST(PrefsStoreTest, AnInMemoryStoreWorksWithoutAFile) {
    PrefsStore prefs = PrefsStore::InMemory();
    EXPECT_FALSE(prefs.HasKey(kResetTimes));
    prefs.SetInt(kResetTimes, 3);
    EXPECT_EQ(prefs.GetInt(kResetTimes), 3);
    EXPECT_FALSE(PrefsStore::InMemory().HasKey(kResetTimes)) << "each in-memory store is its own";
}

}  // namespace
}  // namespace pt
