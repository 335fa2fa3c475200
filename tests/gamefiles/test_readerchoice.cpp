// Choosing the reader by the first bytes and the extension, and the one load path: missing
// files, settings files, unknown formats and the choice among the games of a library.
#include "gamefiles_helpers.h"

#include "gamefiles/pgn.h"
#include "gamefiles/readerchoice.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace velmor {
namespace {

// ChooseReader is checked on its own with a table of first bytes and file names, then LoadGameFile
// is run on real files in a temporary folder. The fixture creates that folder, writes the files
// and records the message boxes, so a test can check both the returned outcome and what the user
// was shown. Libraries add one more step, a callback that receives the select list and returns the
// index to load. The last test writes a library back and reopens it from disk.
TEST(ReaderChoice, FirstBytesThenExtension) {
    struct Case {
        std::string Bytes;
        const char* Name;
        TGameReader Reader;
    };
    // Recognised content usually beats the extension: a saved-game signature wins over ".pgn",
    // though ".ini" wins over an Event tag. The extension ".pgn" alone is not enough, and tags or
    // moves inside a brace comment do not count. Extensions match in either case and are taken
    // from the file name, so "dir.fen/a" has none. The "Vel-Mor!" signature must start at the
    // first byte, whereas "[Velmor Game]" may follow a few blanks, but not 63 of them.
    const Case cases[] = {
        {"[Event \"x\"]", "a.ini", grSettings},
        {"Borland Pascal Chess saved game\x1a", "a.pgn", grVelmor0},
        {"Vel-Mor!\x01\x02", "a.vmr", grVelmor1},
        {" Vel-Mor!", "a.vmr", grUnknown},
        {"\r\n\r\n  [Velmor Game]\r\n", "a.txt", grVelmor3},
        {"[VEL-MOR GAME]", "a", grVelmor3},
        {"\tblack to play\n", "a.chs", grRapidChess},
        {"[event \"x\"]", "a.txt", grPGN},
        {"\xEF\xBB\xBF[Event \"x\"]", "a.txt", grPGN},
        {"\xEF\xBB\xBF\r\n[Velmor Game]", "a", grVelmor3},
        {"[Event\"x\"]", "a.pgn", grPGN},
        {"[Site \"x\"]\n[Event \"y\"]", "a.pgn", grPGN},
        {"{ a comment first }\n[ECO \"A00\"]\n1. b4 *", "a.txt", grPGN},
        {"% escape\n1.e4 e5 2.Nf3 *", "a", grPGN},
        {"e4 e5 Nf3 1-0", "a", grPGN},
        {"{ 1. e4 [Event \"x\"] }", "a.pgn", grUnknown},
        {"Print it on a4 paper, page 1. Then go.", "a.txt", grUnknown},
        {"[Site \"x\"]", "a.epd", grEPD},
        {"8/8 w - -", "dir.x/a.FEN", grFEN},
        {"8/8 w - -", "dir.fen/a", grUnknown},
        {std::string(63, ' ') + "[Velmor Game]", "a.x", grUnknown},
        {std::string(62, ' ') + "[", "a.x", grUnknown},
        {"", "a.x", grUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseReader(c.Bytes, c.Name), c.Reader) << c.Name << ": " << c.Bytes;
}

class LoadGameFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder, which TearDown deletes with everything in it.
        Folder = std::filesystem::temp_directory_path() /
                 ("velmor_readerchoice_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = (Folder / name).string();
        WriteFileAtomically(path, content);
        return path;
    }
    std::filesystem::path Folder;
    ScriptedMessageBoxes Boxes;
    // Must stay declared after Boxes: members are built in order and destroyed in reverse, so the
    // boxes exist for as long as this scope refers to them.
    ScopedMessageBoxBackend Scope{Boxes};
};

TEST_F(LoadGameFileTest, MessagesForFilesThatHoldNoGame) {
    GameText text;
    TLoadedGame loader;
    EXPECT_EQ(LoadGameFile(text, (Folder / "none.pgn").string(), loader, {}), loNotFound);
    EXPECT_EQ(LoadGameFile(text, Write("s.INI", "[Options]\n"), loader, {}), loSettings);
    EXPECT_EQ(LoadGameFile(text, Write("t.pgn", "no game here\n"), loader, {}), loUnknown);
    // Three loads leave two boxes, so not every outcome is announced by a message; the others are
    // told apart by the returned value.
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_NE(Boxes.Shown[0].Text.find("1017"), std::string::npos);
    EXPECT_NE(Boxes.Shown[1].Text.find("1005"), std::string::npos);
}

TEST_F(LoadGameFileTest, LibrariesAskWhichGameAndKeepTheirText) {
    const std::string path = Write("lib.pgn", ReadWhole(FixturePath("library.pgn")));
    GameText text;
    std::vector<std::string> offered;
    // The callback keeps a copy of the offered items for the check below and returns a zero-based
    // index, so 2 picks the third game.
    auto pickThird = [&offered](const std::vector<std::string>& items) {
        offered = items;
        return 2;
    };
    TLoadedGame third;
    EXPECT_EQ(LoadGameFile(text, path, third, pickThird), loLoaded);
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(third.Info()[giEvent], "Blitz");
    // Cancelling the choice loads nothing.
    TLoadedGame cancelled;
    EXPECT_EQ(LoadGameFile(text, path, cancelled, [](const auto&) { return -1; }), loNoGame);
    EXPECT_EQ(cancelled.Record().EntryCount(), 0);
    // A native file after blank lines, and a one-line FEN file that needs no choice.
    TLoadedGame native;
    // No callback is passed, as a file with a single game is loaded without asking. The ".txt"
    // name plays no part, because the header after the two blank lines decides the reader.
    EXPECT_EQ(
        LoadGameFile(text, Write("n.txt", "\n\n[Velmor Game]\n[Moves]\n1. e2-e4\n"), native, {}),
        loLoaded);
    EXPECT_EQ(native.Record().EntryCount(), 1);
    TLoadedGame fen;
    EXPECT_EQ(LoadGameFile(text, Write("p.fen", "4k3/8/8/8/8/8/8/4K3 b - - 0 30\n"), fen, {}),
              loLoaded);
    EXPECT_EQ(fen.Record().FirstPly, 59);
}

TEST_F(LoadGameFileTest, AppendingAGameKeepsTheOldOnes) {
    const std::string path = Write("lib.pgn", ReadWhole(FixturePath("library.pgn")));
    TLoadedGame game;
    game.Tag("Event", "Added");
    Play(game, {"c4", "e5"});
    GameText text;
    ASSERT_TRUE(text.OpenRead(path));
    // The text still holds the library that was just opened, so the new game is added after its
    // lines, and EndWrite puts the whole text back under the same path.
    SavePGN(text, game.Saved());
    ASSERT_TRUE(text.EndWrite());
    ASSERT_TRUE(text.OpenRead(path));
    const std::vector<std::string> items = PgnSelectList(text);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3], "4. Added in ????; ? vs ? *");
    TLoadedGame last;
    ASSERT_TRUE(LoadPGN(text, 3, last));
    EXPECT_EQ(last.Record().EntryCount(), 2);
    TLoadedGame first;
    ASSERT_TRUE(LoadPGN(text, 0, first));
    // The first game has 21 moves and a resignation, which is an entry as well, so 22 shows that
    // it came through the append whole.
    EXPECT_EQ(first.Record().EntryCount(), 22);
}

} // namespace
} // namespace velmor
