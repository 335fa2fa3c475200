// Whole-file reading and the crash-safe replacement of files.
#include "platform/files.h"

#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace velmor {
namespace {

// The mode 0640 is set by hand because a file newly created with the usual umask of 022 would get
// 0644. Finding 0640 afterwards shows that the mode was carried over.
TEST(Files, AtomicWriteReplacesTheFileAndKeepsItsPermissions) {
    testing::TempFolder folder;
    const std::string path = folder.Write("a.ini", "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
    EXPECT_EQ(folder.Read("a.ini"), "new contents");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path),
                            std::filesystem::directory_iterator()),
              1);
}

// The missing parent folder must not be created, and no temporary file may be left behind.
TEST(Files, AtomicWriteIntoAMissingFolderFailsWithoutTrace) {
    testing::TempFolder folder;
    EXPECT_FALSE(WriteFileAtomically(folder.File("missing/a.ini"), "x"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path));
}

TEST(Files, AtomicWriteFollowsLinksToTheFileTheyLeadTo) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        // Targets are relative to the folder of the link. A link may be made before its target
        // exists, as in the chain and the loop.
        std::vector<std::pair<const char*, const char*>> links; // name, what it leads to
        // Null means that the write must fail and sub/real.pgn must keep its old text.
        const char* written;                                    // the file written, or none
    } cases[] = {
        {"a relative link", {{"game.pgn", "sub/real.pgn"}}, "sub/real.pgn"},
        {"a chain", {{"game.pgn", "hop"}, {"hop", "sub/real.pgn"}}, "sub/real.pgn"},
        {"a link to nothing yet", {{"game.pgn", "sub/new.pgn"}}, "sub/new.pgn"},
        {"a link to a folder", {{"game.pgn", "sub"}}, nullptr},
        {"a loop", {{"game.pgn", "hop"}, {"hop", "game.pgn"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, since all of them create a link named game.pgn.
        testing::TempFolder folder;
        fs::create_directory(folder.File("sub"));
        folder.Write("sub/real.pgn", "old");
        for (const auto& [name, target] : c.links) fs::create_symlink(target, folder.File(name));
        EXPECT_EQ(WriteFileAtomically(folder.File("game.pgn"), "new"), c.written != nullptr);
        // Renaming a new file over game.pgn itself would put a plain file in place of the link.
        EXPECT_TRUE(fs::is_symlink(folder.File("game.pgn")));
        EXPECT_EQ(folder.Read(c.written ? c.written : "sub/real.pgn"), c.written ? "new" : "old");
    }
}

TEST(Files, ReadsOnlyRegularFiles) {
    testing::TempFolder folder;
    std::string bytes;
    // The length is given because a string built from the bare literal would end at the zero byte,
    // after "a".
    folder.Write("f", std::string("a\0b", 3));
    ASSERT_TRUE(ReadFileBytes(folder.File("f"), bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_FALSE(ReadFileBytes(folder.Path, bytes));
    EXPECT_FALSE(ReadFileBytes(folder.File("none"), bytes));
    // A FIFO would block a plain read forever.
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileBytes(folder.File("fifo"), bytes));
    // This device opens like a file but never reaches an end, so reading it whole would not
    // finish.
    EXPECT_FALSE(ReadFileBytes("/dev/zero", bytes));
}

TEST(Files, StampChangesWhenTheFileIsReplaced) {
    testing::TempFolder folder;
    const std::string path = folder.Write("a", "one");
    const FileStamp before = StampOf(path);
    // Both texts are three bytes long, so the size alone could not tell the two files apart.
    ASSERT_TRUE(WriteFileAtomically(path, "two"));
    EXPECT_NE(StampOf(path), before);
    EXPECT_FALSE(StampOf(folder.File("none")).Exists);
}

} // namespace
} // namespace velmor
