// One game saved back into a PGN library: the games around it untouched, the file's line
// ends kept, and a game the file no longer holds added at its end.
#include "gamefiles_helpers.h"

#include "gamefiles/librarysave.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmor {
namespace {

const std::string Game1 = "[Event \"One\"]\n\n1. e4 *\n\n";
const std::string Game2 = "[Event \"Two\"]\n{a comment}\n1. d4 d5 *\n\n";
const std::string Game3 = "[Event \"Three\"]\n\n1. c4 *\n";
const std::string Saved = "[Event \"New\"]\n\n1. Nf3 *\n\n";

std::string Crlf(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(LibrarySave, TheGameTakesItsOwnPlaceAndTheFilesLineEnds) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "velmor-librarysave-places";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "games.pgn").string();
    const std::string library = Game1 + Game2 + Game3;
    const struct {
        std::string Library;
        size_t Index;
        std::string Expected;
    } cases[] = {
        {library, 0, Saved + Game2 + Game3},
        {library, 1, Game1 + Saved + Game3},
        {library, 2, Game1 + Game2 + Saved},
        {Crlf(library), 1, Crlf(Game1 + Saved + Game3)},
        // A game no longer there goes to the end, on a line of its own.
        {library, 3, library + Saved},
        {"[Event \"One\"]\n\n1. e4 *", 1, "[Event \"One\"]\n\n1. e4 *\n" + Saved},
        {Game1, 5, Game1 + Saved},
        {"", 0, Saved},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(path, c.Library));
        ASSERT_TRUE(SaveGameInLibrary(path, c.Index, Saved));
        EXPECT_EQ(ReadWhole(path), c.Expected) << c.Index;
    }
    // Appended, the file's bytes stay as they are and the game takes its line ends.
    for (const std::string& before : {library, Crlf(library), std::string("[Event \"One\"]")}) {
        ASSERT_TRUE(WriteFileAtomically(path, before));
        ASSERT_TRUE(AppendGameToLibrary(path, Saved));
        const bool crlf = before.find("\r\n") != std::string::npos;
        const std::string joint = before.empty() || before.back() == '\n' ? "" : "\n";
        EXPECT_EQ(ReadWhole(path), before + joint + (crlf ? Crlf(Saved) : Saved));
    }
    std::filesystem::remove_all(folder);
}

TEST(LibrarySave, TheFileIsWrittenOnlyWhenItCouldBeRead) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "velmor-librarysave-test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "games.pgn").string();
    ASSERT_TRUE(WriteFileAtomically(path, Game1 + Game2));
    ASSERT_TRUE(SaveGameInLibrary(path, 0, Saved));
    EXPECT_EQ(ReadWhole(path), Saved + Game2);
    const std::string missing = (folder / "missing.pgn").string();
    EXPECT_FALSE(SaveGameInLibrary(missing, 0, Saved));
    EXPECT_FALSE(AppendGameToLibrary(missing, Saved));
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace velmor
