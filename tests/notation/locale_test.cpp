// Typed words and moves read the same under a Turkish locale, where the C library upper-cases
// "i" to a dotted capital that is no ASCII letter.
#include "movefixtures.h"
#include "notation/moveparser.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

// A locale built into a private folder (LOCPATH) makes glibc leak the folder list once when
// the C++ library opens it; the leak checker of the sanitizer build is told to pass over it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}

namespace velmor {
namespace {

using namespace velmor::testing;

constexpr const char* Turkish = "tr_TR.UTF-8";

// Compiles the Turkish locale into a folder of its own when the system has not installed it.
bool CompileTurkishInto(const std::filesystem::path& folder) {
    const std::string output = (folder / Turkish).string();
    const char* argv[] = {"localedef", "-i", "tr_TR", "-f", "UTF-8", output.c_str(), nullptr};
    pid_t child = -1;
    if (posix_spawnp(&child, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return setenv("LOCPATH", folder.c_str(), 1) == 0;
}

class TurkishLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::setlocale(LC_ALL, Turkish)) {
            folder = std::filesystem::temp_directory_path() / "velmor-locale-test";
            std::filesystem::create_directories(folder);
            if (!CompileTurkishInto(folder) || !std::setlocale(LC_ALL, Turkish))
                GTEST_SKIP() << Turkish << " is not installed and localedef could not build it";
        }
        std::locale::global(std::locale(Turkish));
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(TurkishLocale, ResignAndMovesAreStillRead) {
    EXPECT_EQ(ResultWord("resign", White), rwResignation);
    EXPECT_EQ(ResultWord("Resigns", Black), rwResignation);
    EXPECT_EQ(ResultWord("draw", White), rwDraw);
    for (const char* text : {"e2e4", "pk4", "P-K4", "e4+"}) {
        GameRecord record;
        record.Clear(0);
        SetLegalMoves(record, InitialMoves(White));
        MovePattern pattern;
        ASSERT_TRUE(ParseMove(record, text, pattern)) << text;
        EXPECT_EQ(pattern, (MovePattern{Pawn, 5, 2, 5, 4})) << text;
    }
}

} // namespace
} // namespace velmor
