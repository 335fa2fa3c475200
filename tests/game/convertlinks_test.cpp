// velmor-cli convert through a symbolic link: the output lands in the file the link leads
// to, and the link stays.
#include "clirun.h"

#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmor {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/" + name;
}

TEST(CliConvertLinks, ConvertWritesThroughALinkAndKeepsIt) {
    testing::TempFolder folder;
    fs::create_directory(folder.File("real"));
    folder.Write("real/out.pgn", "old\n");
    fs::create_symlink("real/out.pgn", folder.File("out.pgn"));
    const CliRun run = RunCli({"convert", Fixture("library.pgn"), folder.File("out.pgn"), "--all"});
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_TRUE(fs::is_symlink(folder.File("out.pgn")));
    EXPECT_EQ(folder.Read("real/out.pgn").find("[Event \"Club Championship\"]"), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.File("real")), fs::directory_iterator()),
              1)
        << "no temporary file is left beside the target";
}

} // namespace
} // namespace velmor
