/*
 * Checks on a real temporary folder that replacing, reading and setting aside whole files never
 * loses data silently. A write either puts the new bytes in place, optionally keeping the previous
 * ones as a backup, or leaves the old file as it was. The tests also list the folder afterwards,
 * so a leftover temporary file counts as a failure. Refusals are checked by their reason as well
 * as by their result.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // The length is given because the text holds a zero byte: 5 + 1 + 11 = 17. Without it the
    // string would end after "first", and the test would not show that zero bytes survive.
    const std::string binary("first\0with a zero", 17);

    ASSERT_TRUE(WriteFileAtomically(file, binary, &backup));
    EXPECT_EQ(ReadWholeFile(file), binary);
    EXPECT_FALSE(ReadWholeFile(backup)) << "no previous file, no backup";

    ASSERT_TRUE(WriteFileAtomically(file, "second", &backup));
    ASSERT_TRUE(WriteFileAtomically(file, "third", &backup));
    EXPECT_EQ(ReadWholeFile(file), "third");
    // The backup is one generation deep: writing "third" moved "second" into it, and the binary
    // content from the first write is gone.
    EXPECT_EQ(ReadWholeFile(backup), "second");

    ASSERT_TRUE(WriteFileAtomically(file, "fourth"));
    EXPECT_EQ(ReadWholeFile(backup), "second") << "without a backup path the backup is left alone";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"save", "save.bak"}));
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "save";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    // The child makes this folder non-empty, so it can neither be replaced by a rename nor be
    // removed as if it were a file.
    std::filesystem::create_directories(folder / "in-the-way" / "child");

    const std::filesystem::path folderInTheWay = folder / "in-the-way";
    // Here the target is fine and only the backup path is blocked. The whole write must fail then,
    // as going on would drop "old" without a copy.
    EXPECT_FALSE(WriteFileAtomically(file, "new", &folderInTheWay));
    EXPECT_FALSE(WriteFileAtomically(folderInTheWay, "new"));
    // The parent is a regular file, so nothing can be created beneath it.
    EXPECT_FALSE(WriteFileAtomically(folder / "save" / "below-a-file", "new"));
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in-the-way", "save"}));
}

// None of these may block or run away: only regular files up to the cap are read, and
// the reason is given.
TEST(AtomicFileTest, OnlyRegularFilesUpToTheCapAreReadAndTheReasonIsGiven) {
    const TempFolder folder;
    folder.Write("empty", "");
    folder.Write("at-the-cap", std::string(kMaxDataFileBytes, 'x'));
    folder.Write("too-large", std::string(kMaxDataFileBytes + 1, 'x'));
    // Opening a fifo to read normally waits for a writer, and /dev/zero never reaches an end, so
    // both must be turned away before any reading starts.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    // An empty file gives an empty string, which differs from the empty result of a failed read.
    EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
    EXPECT_EQ(ReadWholeFile(folder / "at-the-cap")->size(), kMaxDataFileBytes);
    const struct Case {
        const char* name;
        const char* reason;
    } refused[] = {
        {"missing", "No such file or directory"},
        {"", "not a regular file"},  // the folder itself
        {"fifo", "not a regular file"},
        {"zero", "not a regular file"},
        {"too-large", "larger than 1048576 bytes"},
    };
    for (const Case& c : refused) {
        std::string error;
        EXPECT_FALSE(ReadWholeFile(folder / c.name, &error)) << c.name;
        // Only the end is compared, because the message begins with text that depends on the
        // temporary folder.
        EXPECT_TRUE(error.ends_with(c.reason)) << c.name << ": " << error;
    }
}

TEST(AtomicFileTest, AWriteRefusesATargetThatIsNotARegularFileAndSaysWhy) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "a-folder");
    for (const std::filesystem::path& target : {std::filesystem::path("/dev/full"), folder / "a-folder"}) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(target, "bytes", nullptr, &error));
        EXPECT_EQ(error, "cannot write " + target.string() + ": not a regular file");
    }
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "save", "bytes", nullptr, &error));
    // The temporary file is created beside the target, under its name plus ".tmp-" and a varying
    // suffix, so only the fixed prefix can be compared.
    EXPECT_TRUE(error.starts_with("cannot create " + (folder / "missing" / "save.tmp-").string())) << error;
    EXPECT_TRUE(error.ends_with(": No such file or directory")) << error;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a-folder"}));
}

TEST(AtomicFileTest, FilesSetAsideNeverOverwriteOneAnother) {
    const TempFolder folder;
    folder.Write("save", "one");
    const std::filesystem::path first = MoveAside(folder / "save");
    folder.Write("save", "two");
    // Copying leaves "save" in place, so the next move still has a file to take. The same bytes
    // are thus set aside twice, yet must get two different names, which makes three files in all.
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
