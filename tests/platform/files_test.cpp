// Whole-file reading and the crash-safe replacement of files.
#include "platform/files.h"

#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace velmor {
namespace {

// Exercises whole-file reading, atomic replacement and file stamps on real files. Each test makes
// its own TempFolder, so the tests share no state and can run in any order. Files are prepared
// with the folder's own Write and then handed to the functions under test by full path.
TEST(Files, AtomicWriteReplacesTheFileAndKeepsItsPermissions) {
    testing::TempFolder folder;
    const std::string path = folder.Write("a.ini", "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
    EXPECT_EQ(folder.Read("a.ini"), "new contents");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also holds and leaves the permissions to
    // compare.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsWithoutTrace) {
    testing::TempFolder folder;
    EXPECT_FALSE(WriteFileAtomically(folder.File("missing/a.ini"), "x"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path));
}

TEST(Files, ReadsOnlyRegularFiles) {
    testing::TempFolder folder;
    std::string bytes;
    // The explicit length keeps the zero byte and what follows it; a plain literal would end at
    // "a".
    folder.Write("f", std::string("a\0b", 3));
    ASSERT_TRUE(ReadFileBytes(folder.File("f"), bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_FALSE(ReadFileBytes(folder.Path, bytes));
    EXPECT_FALSE(ReadFileBytes(folder.File("none"), bytes));
    // A FIFO would block a plain read forever.
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    // Nothing has the FIFO open for writing, so an ordinary open for reading would hang the test.
    EXPECT_FALSE(ReadFileBytes(folder.File("fifo"), bytes));
    EXPECT_FALSE(ReadFileBytes("/dev/zero", bytes));
}

TEST(Files, StampChangesWhenTheFileIsReplaced) {
    testing::TempFolder folder;
    const std::string path = folder.Write("a", "one");
    const FileStamp before = StampOf(path);
    // Both contents are three bytes long, so the size alone cannot tell the two stamps apart.
    ASSERT_TRUE(WriteFileAtomically(path, "two"));
    EXPECT_NE(StampOf(path), before);
    EXPECT_FALSE(StampOf(folder.File("none")).Exists);
}

} // namespace
} // namespace velmor
