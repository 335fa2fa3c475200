// velmor-cli match between two built-in engines in one process: each side keeps settings of
// its own, and games played at once come out as they do one at a time.
#include "clirun.h"

#include "platform/files.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Seeded sides with a clock far beyond what their depths need: the depth alone ends every
// search, so the games do not depend on the machine's speed.
std::vector<std::string> SeededMatch(const std::string& pgn, const char* concurrency) {
    return {"match",         "--engine1",     "builtin",    "--engine2",  "builtin",
            "--option1",     "SearchDepth=2", "--option1",  "RandSeed=5", "--option2",
            "SearchDepth=3", "--option2",     "RandSeed=6", "--games",    "6",
            "--tc",          "3000+1",        "--pgn",      pgn,          "--concurrency",
            concurrency};
}

TEST(CliMatch, GamesAtOnceAreTheGamesOneAtATime) {
    const std::string pgn = testing::TempDir() + "velmor-climatch-" + std::to_string(getpid());
    const CliRun alone = RunCli(SeededMatch(pgn + "-1.pgn", "1"));
    ASSERT_EQ(alone.Status, 0) << alone.Errors;
    ASSERT_TRUE(alone.Output.find("game 6 ") != std::string::npos) << alone.Output;
    const CliRun together = RunCli(SeededMatch(pgn + "-3.pgn", "3"));
    ASSERT_EQ(together.Status, 0) << together.Errors;
    EXPECT_EQ(together.Output, alone.Output);
    std::string first, second;
    ASSERT_TRUE(ReadFileBytes(pgn + "-1.pgn", first));
    ASSERT_TRUE(ReadFileBytes(pgn + "-3.pgn", second));
    EXPECT_EQ(second, first);
    std::remove((pgn + "-1.pgn").c_str());
    std::remove((pgn + "-3.pgn").c_str());
}

TEST(CliMatch, RefusesWhatTheBuiltInEngineHasNot) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"match", "--engine1", "builtin", "--engine2", "builtin", "--option2", "Strength=3",
              "--tc", "1+0"},
             {"match", "--engine1", "builtin", "--engine2", "builtin", "--tc", "1+0",
              "--concurrency", "0"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments[6];
        EXPECT_EQ(run.Output, "") << arguments[6];
    }
}

} // namespace
} // namespace velmor
