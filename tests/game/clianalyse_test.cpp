// velmor-cli analyse end to end: a library analysed by several engines at once comes out in
// order with its evaluations, and bad input is refused.
#include "clirun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velmor {
namespace {

class CliAnalyse : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("velmor-analyse-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

// Three games, the middle one with a blunder that walks into a mate in one.
constexpr const char* Library = R"([Event "First"]
[Result "*"]

1. d4 d5 *

[Event "Second"]
[Result "*"]

1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 *

[Event "Third"]
[Result "*"]

1. c4 *
)";

TEST_F(CliAnalyse, GamesComeOutInOrderWithTheirEvaluations) {
    const std::string in = Write("in.pgn", Library);
    const CliRun run = RunCli({"analyse", in, Path("out.pgn"), "--depth", "3", "--jobs", "2"});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(LastLine(run.Output), "games 3 plies 9");
    const std::string out = Read("out.pgn");
    const size_t first = out.find("\"First\""), second = out.find("\"Second\""),
                 third = out.find("\"Third\"");
    ASSERT_NE(third, std::string::npos) << out;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // 3...Nf6 lets White mate with Qxf7: a blunder, with a better move in its place.
    EXPECT_NE(out.find("Nf6 $4 {[%eval #1]} (3..."), std::string::npos) << out;
    EXPECT_NE(out.find("c4 {[%eval"), std::string::npos) << out;
}

TEST_F(CliAnalyse, RefusesBadInput) {
    const std::string in = Write("in.pgn", Library);
    const std::vector<std::vector<std::string>> cases = {
        {"analyse", in},
        {"analyse", in, Path("out.pgn"), "--jobs", "0"},
        {"analyse", in, Path("out.pgn"), "--movetime", "x"},
        {"analyse", in, Path("out.pgn"), "--engine", Path("no-such-engine")},
        {"analyse", Path("missing.pgn"), Path("out.pgn")},
    };
    for (const auto& arguments : cases) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments.back();
        EXPECT_FALSE(run.Errors.empty()) << arguments.back();
    }
    EXPECT_FALSE(std::filesystem::exists(Path("out.pgn")));
}

} // namespace
} // namespace velmor
