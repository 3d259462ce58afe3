#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/TempFolder.h"

namespace pt {
namespace {

TEST(AtomicFileTest, AWriteReplacesTheFileAndKeepsThePreviousOneAsTheBackup) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "save";
    const std::filesystem::path backup = folder / "save.bak";
    const std::string binary("first\0with a zero", 17);

    ASSERT_TRUE(WriteFileAtomically(file, binary, &backup));
    EXPECT_EQ(ReadWholeFile(file), binary);
    EXPECT_FALSE(ReadWholeFile(backup)) << "no previous file, no backup";

    ASSERT_TRUE(WriteFileAtomically(file, "second", &backup));
    ASSERT_TRUE(WriteFileAtomically(file, "third", &backup));
    EXPECT_EQ(ReadWholeFile(file), "third");
    EXPECT_EQ(ReadWholeFile(backup), "second");

    ASSERT_TRUE(WriteFileAtomically(file, "fourth"));
    EXPECT_EQ(ReadWholeFile(backup), "second") << "without a backup path the backup is left alone";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"save", "save.bak"}));
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "save";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    std::filesystem::create_directories(folder / "in-the-way" / "child");

    const std::filesystem::path folderInTheWay = folder / "in-the-way";
    EXPECT_FALSE(WriteFileAtomically(file, "new", &folderInTheWay));
    EXPECT_FALSE(WriteFileAtomically(folderInTheWay, "new"));
    EXPECT_FALSE(WriteFileAtomically(folder / "save" / "below-a-file", "new"));
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in-the-way", "save"}));
}

TEST(AtomicFileTest, ReadingSomethingThatIsNotAReadableFileGivesNothing) {
    const TempFolder folder;
    EXPECT_FALSE(ReadWholeFile(folder / "missing"));
    EXPECT_FALSE(ReadWholeFile(folder.Path()));
    folder.Write("empty", "");
    EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
}

TEST(AtomicFileTest, FilesSetAsideNeverOverwriteOneAnother) {
    const TempFolder folder;
    folder.Write("save", "one");
    const std::filesystem::path first = MoveAside(folder / "save");
    folder.Write("save", "two");
    const std::filesystem::path copy = CopyAside(folder / "save");
    const std::filesystem::path second = MoveAside(folder / "save");

    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(copy.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(first.filename().string().starts_with("save.corrupt-"));
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(copy), "two");
    EXPECT_EQ(ReadWholeFile(second), "two");
    EXPECT_EQ(folder.NamesStartingWith("save.corrupt-").size(), 3U);
    EXPECT_FALSE(std::filesystem::exists(folder / "save"));
    EXPECT_TRUE(MoveAside(folder / "save").empty()) << "nothing to move";
}

}  // namespace
}  // namespace pt
