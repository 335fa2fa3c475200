// FEN, EPD and native files as libraries: the index has one entry a line of a position file
// and one a game of a native file, and each entry read alone loads as the whole file's
// reader loads it, whatever the line ends, blank or comment lines, a byte-order mark or the
// size of the blocks the file comes in.
#include "game/gamelibrary.h"
#include "game/positionsearch.h"
#include "game/silentloader.h"
#include "gamefiles/native.h"
#include "gamefiles/positionfiles.h"
#include "notation/movelist.h"
#include "platform/textcodec.h"
#include "testfiles.h"

#include "../platform/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmor {
namespace {

// What a loader took of a game: its start, moves and comments, and its tags.
std::string Taken(const TSilentLoader& loader) {
    if (!loader.Started()) return "refused";
    std::string taken = BoardStartFEN(loader.Start) + "|" + loader.Record.GameComment;
    for (int ply = loader.Record.FirstPly; ply < loader.Record.EndPly; ++ply)
        taken += " " + PlyText(loader.Record, nmStandard, ply) + " " +
                 loader.Record.EntryOfPly(ply)->Comment;
    for (const TGameInfoTag tag : {giWhite, giBlack, giEvent, giDate, giECO, giOpening})
        taken += "|" + loader.Info[tag];
    return taken;
}

std::string LoadedEntry(const TGameLibrary& library, size_t entry) {
    TSilentLoader loader;
    return library.Load(entry, loader) ? Taken(loader) : "not loaded";
}

// Every line of the position file: the library's item and load against the whole text's, and
// the index built from blocks of any size against the one built at once.
void ExpectLinesAsTheWholeText(const std::string& path, TGameReader reader) {
    SCOPED_TRACE(path);
    GameText whole;
    whole.SetText(DecodeText(ReadAll(path)), path);
    const std::vector<std::string> items = PositionSelectList(whole);
    TGameLibrary library;
    ASSERT_EQ(library.Open(path), loLoaded);
    ASSERT_EQ(library.Reader(), reader);
    ASSERT_EQ(library.GameCount(), items.size());
    for (size_t line = 0; line < items.size(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(library.Item(line), items[line]);
        TSilentLoader loader;
        const bool read =
            reader == grEPD ? LoadEPD(whole, line, loader) : LoadFEN(whole, line, loader);
        ASSERT_TRUE(read);
        EXPECT_EQ(LoadedEntry(library, line), Taken(loader));
    }
    const TGameIndex& atOnce = *library.Index();
    TReadFile file;
    ASSERT_TRUE(file.Open(path));
    for (const size_t block : {1u, 2u, 3u, 7u, 64u}) {
        TGameIndex blocks;
        ASSERT_TRUE(blocks.Build(file, {}, block, atOnce.Format()));
        ASSERT_EQ(blocks.Count(), atOnce.Count()) << block;
        for (size_t line = 0; line < atOnce.Count(); ++line) {
            EXPECT_EQ(blocks.Offset(line), atOnce.Offset(line)) << block;
            EXPECT_EQ(blocks.Length(line), atOnce.Length(line)) << block;
            EXPECT_EQ(blocks.Tag(line, itId), atOnce.Tag(line, itId)) << block;
        }
    }
}

TEST(LibraryFormats, EveryLineOfAPositionFileAsItsReaderListsAndLoadsIt) {
    testing::TempFolder folder;
    const char* const epd =
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 c0 King's pawn; eco B00; "
        "v0 King's Pawn Opening; Test Event";
    const struct {
        const char* Name;
        std::string Bytes;
        TGameReader Reader;
    } shapes[] = {
        {"plain.fen", "4k3/8/8/8/8/8/8/4K2R w K - 0 1\n8/8/8/8/8/8/8/K1k5 b - - 3 30\n", grFEN},
        // CRLF after a byte-order mark, and a last line without its end.
        {"bom.fen",
         "\xEF\xBB\xBF"
         "4k3/8/8/8/8/8/8/4K2R w K - 0 1\r\n4k3/8/8/8/8/8/8/4K3 b - -",
         grFEN},
        // Blank and comment lines are lines of their own; lone carriage returns end lines.
        {"blank.epd",
         std::string("# a test suite\n\n") + epd +
             "\r\r\n4k3/8/8/8/8/8/8/4K2R w K - hmvc 5; fmvn 40;\n",
         grEPD},
        {"suite.epd",
         "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - bm Qxf7#; id "
         "\"Mate.001\";\r\n2k5/8/8/8/8/8/8/4K2R w K - am O-O; id \"Trap 2\"; c0 a;b;\r\n",
         grEPD},
        // Windows-1252 text in an operand.
        {"cp1252.epd", "4k3/8/8/8/8/8/8/4K3 w - - c0 Caf\xE9; v0 M\xFCller;\n", grEPD},
    };
    for (const auto& shape : shapes)
        ExpectLinesAsTheWholeText(folder.Write(shape.Name, shape.Bytes), shape.Reader);
}

TEST(LibraryFormats, APositionsRowHoldsWhatItsLineSays) {
    testing::TempFolder folder;
    TGameLibrary library;
    ASSERT_EQ(library.Open(folder.Write(
                  "rows.epd", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - "
                              "bm Qxf7#; id \"Mate.001\"; eco C42; v0 Petrov; fmvn 4; Club\n"
                              "\n4k3/8/8/8/8/8/8/4K3 b - - id \"End 2\";\n")),
              loLoaded);
    const TLibraryTable table = library.Table();
    ASSERT_TRUE(table.HoldsPositions());
    ASSERT_EQ(table.Size(), 3u);
    EXPECT_EQ(table.Line(0), "1\tMate.001\tQxf7#\tw\tPetrov\tClub\tC42\t4");
    EXPECT_EQ(table.Line(1), "2\t\t\t\t\t\t\t1");
    EXPECT_EQ(table.Line(2), "3\tEnd 2\t\tb\t\t\t\t1");
    // The filter and the sort work on these columns as on a game's.
    EXPECT_EQ(table.Filter("end"), std::vector<size_t>{2});
    std::vector<size_t> order = table.Filter("");
    table.Sort(order, lcResult, true);
    EXPECT_EQ(order, (std::vector<size_t>{1, 2, 0}));
}

// A native file of several games, each written by the program as a file of its own.
TEST(LibraryFormats, ANativeFileOfManyGamesHasOneEntryAGame) {
    testing::TempFolder folder;
    const std::string games[] = {
        "[Velmor Game]\nEvent: First\nWhite: Ames\nBlack: Brook\nDate: 2024.03.17\n"
        "WhiteTime: 0.01\nRotated: N\n[Moves]\nCOMMENT before the moves\n"
        "1.    e2-e4    e7-e5\n2.   Ng1-f3\nCOMMENT a knight\n2...          Nb8-c6\n[EndGame]\n",
        // A set-up start with Black to move, and a header in another case.
        "[VELMOR GAME]\r\nWhite: Cole\r\n[Board]\r\nPlayer: Black\r\nCastling:\r\nWK e1\r\n"
        "BK e8\r\nWR h1\r\n[Moves]\r\n1...          Ke8-d7\r\n2.   Rh1-h7+\r\n[EndGame]\r\n",
        // A last game without its last line end.
        "[Velmor Game]\nEvent: Third\n[Moves]\n1.    d2-d4\n[EndGame]",
    };
    std::string all = "\n";
    for (const std::string& game : games) all += game;
    TGameLibrary library;
    ASSERT_EQ(library.Open(folder.Write("many.vmr", all)), loLoaded);
    ASSERT_EQ(library.GameCount(), 3u);
    const TLibraryTable table = library.Table();
    EXPECT_EQ(table.Line(0), "1\tAmes\tBrook\t\t2024.03.17\tFirst\t\t2");
    EXPECT_EQ(table.Line(1), "2\tCole\t\t\t\t\t\t1");
    EXPECT_EQ(table.Line(2), "3\t\t\t\t\tThird\t\t1");
    for (size_t game = 0; game < 3; ++game) {
        SCOPED_TRACE(game);
        TGameLibrary alone;
        ASSERT_EQ(alone.Open(folder.Write("alone.vmr", games[game])), loLoaded);
        ASSERT_EQ(alone.GameCount(), 1u);
        EXPECT_EQ(LoadedEntry(library, game), LoadedEntry(alone, 0));
        EXPECT_NE(LoadedEntry(alone, 0), "refused");
    }
}

// Find Position searches the entries as it does a PGN library's games: a position line is
// found at its own ply, a native game where its moves reach the position.
TEST(LibraryFormats, FindPositionSearchesPositionLinesAndNativeGames) {
    testing::TempFolder folder;
    const std::string sought = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6";
    TPositionKey key;
    ASSERT_TRUE(PositionKeyOfFen(sought, key));
    const struct {
        const char* Name;
        const char* Bytes;
        std::vector<std::pair<size_t, int>> Found;
    } files[] = {
        {"found.epd",
         "4k3/8/8/8/8/8/8/4K3 w - - id \"no\";\n"
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - id \"yes\";\n\n"
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - id \"other side\";\n",
         {{1, 0}}},
        {"found.vmr",
         "[Velmor Game]\n[Moves]\n1.    d2-d4    d7-d5\n[EndGame]\n"
         "[Velmor Game]\n[Moves]\n1.    e2-e4    e7-e5\n2.   Ng1-f3\n[EndGame]\n",
         {{1, 2}}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        TGameLibrary library;
        ASSERT_EQ(library.Open(folder.Write(file.Name, file.Bytes)), loLoaded);
        std::vector<std::pair<size_t, int>> found;
        for (const TPositionMatch& match : FindPosition(library, key))
            found.emplace_back(match.Game, match.Ply);
        EXPECT_EQ(found, file.Found);
    }
}

} // namespace
} // namespace velmor
