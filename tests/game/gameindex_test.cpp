// The index of a library against the reader of the whole text: every shape the reader takes
// (CRLF and lone CR line ends, a byte-order mark, comments between games, games without
// tags, escape lines, variations and comments across lines) splits into the same games with
// the same rows, and each game read alone loads as it does from the whole text.
#include "biglibraryfile.h"
#include "game/gamelibrary.h"
#include "game/silentloader.h"
#include "gamefiles/pgn.h"
#include "notation/movelist.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "testfiles.h"

#include "../platform/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmor {
namespace {

std::string TagOf(const PgnGameEntry& entry, std::string_view name) {
    std::string value;
    for (const auto& [tag, text] : entry.Tags)
        if (EqualsNoCase(tag, name)) value = text;
    return value;
}

// A game's moves and comments as a record loader takes them.
std::string Moves(const TSilentLoader& loader) {
    std::string moves = loader.Record.GameComment;
    for (int ply = loader.Record.FirstPly; ply < loader.Record.EndPly; ++ply)
        moves += " " + PlyText(loader.Record, nmStandard, ply) + " " +
                 loader.Record.EntryOfPly(ply)->Comment;
    return moves;
}

std::string Loaded(const TGameLibrary& library, size_t game) {
    TSilentLoader loader;
    return library.Load(game, loader) ? Moves(loader) : "not loaded";
}

std::string LoadedWhole(const std::string& bytes, size_t game) {
    GameText text;
    text.SetText(DecodeText(bytes), "whole");
    TSilentLoader loader;
    return LoadPGN(text, game, loader) ? Moves(loader) : "not loaded";
}

// Every game of the file as the index gives it and as the whole text gives it.
void ExpectSameAsWholeText(const std::string& path) {
    SCOPED_TRACE(path);
    const std::string bytes = ReadAll(path);
    GameText whole;
    whole.SetText(DecodeText(bytes), path);
    const std::vector<PgnGameEntry> expected = PgnGameIndex(whole);
    TGameLibrary library;
    ASSERT_EQ(library.Open(path), loLoaded);
    ASSERT_EQ(library.Reader(), grPGN);
    ASSERT_EQ(library.GameCount(), expected.size());
    ASSERT_FALSE(expected.empty());
    const TLibraryTable table = library.Table();
    for (size_t game = 0; game < expected.size(); ++game) {
        SCOPED_TRACE(game);
        const PgnGameEntry& entry = expected[game];
        EXPECT_EQ(library.Item(game), entry.Item);
        EXPECT_EQ(table.Cell(game, lcWhite), TagOf(entry, "White"));
        EXPECT_EQ(table.Cell(game, lcBlack), TagOf(entry, "Black"));
        EXPECT_EQ(table.Cell(game, lcEvent), TagOf(entry, "Event"));
        EXPECT_EQ(table.Cell(game, lcDate), TagOf(entry, "Date"));
        EXPECT_EQ(table.Cell(game, lcResult), TagOf(entry, "Result"));
        EXPECT_EQ(table.Cell(game, lcEco), TagOf(entry, "ECO"));
        EXPECT_EQ(table.Cell(game, lcMoves), std::to_string((entry.Plies + 1) / 2));
        const std::string moves = Loaded(library, game);
        EXPECT_NE(moves, "not loaded");
        EXPECT_EQ(moves, LoadedWhole(bytes, game));
    }
}

TEST(GameIndex, EveryFixtureSplitsAsTheWholeTextDoes) {
    for (const char* name :
         {"pgn/eco-opening.pgn", "pgn/site-first.pgn", "pgn/puzzles.pgn", "pgn/escaped.pgn",
          "pgn/tagless.pgn", "pgn/crlf.pgn", "pgn/bom-crlf.pgn", "library.pgn", "annotated.pgn",
          "transpositions.pgn"})
        ExpectSameAsWholeText(Fixture(name));
}

TEST(GameIndex, ShapesBetweenAndAcrossGames) {
    testing::TempFolder folder;
    const std::pair<const char*, const char*> shapes[] = {
        // Comments and escape lines between games, a game without tags after a result.
        {"between.pgn", "{A collection}\n% escape [Event \"no\"]\n[Event \"One\"]\n[White \"A\"]"
                        "\n\n1. e4 e5 1-0\n{said after} ; and more\n\n1. d4 d5 *\n"
                        "[Event \"Three\"]\n[Black \"C\"]\n1. c4 {a [bracket] and (paren)} c5 "
                        "0-1\n"},
        // Lone carriage returns, a byte-order mark and a variation and comment across lines.
        {"cr.pgn", "\xEF\xBB\xBF[Event \"Cr\"]\r[White \"X\"]\r\r1. e4 (1. d4 {long\r"
                   "comment ) here} d5\r2. c4) e5 {over\rlines [Event \"x\"]} 2. Nf3 *\r"
                   "[Event \"Next\"]\r\r1. f4 *\r"},
        // Unclosed brackets, two games on a line, a tag without its bracket.
        {"odd.pgn", "[Event \"Odd\"]\n[Annotation\nrunning on]\n1. e4 e5 1/2-1/2 1. d4 d5 *\n"
                    "[Event \"Open value]\n[White \"Q\"\n1. g3 *\n"},
        // Windows-1252 names.
        {"cp1252.pgn", "[Event \"Caf\xE9\"]\n[White \"M\xFCller\"]\n\n1. e4 *\n"},
    };
    for (const auto& [name, text] : shapes) ExpectSameAsWholeText(folder.Write(name, text));
}

// The file comes in blocks of any size: lines, carriage returns before line feeds and the
// byte-order mark may be cut anywhere, and the index is the same.
TEST(GameIndex, BlocksOfAnySizeGiveTheSameIndex) {
    for (const char* name : {"pgn/bom-crlf.pgn", "pgn/tagless.pgn", "annotated.pgn"}) {
        SCOPED_TRACE(name);
        TGameIndex whole;
        whole.BuildFromBytes(ReadAll(Fixture(name)));
        ASSERT_GT(whole.Count(), 0u);
        TReadFile file;
        ASSERT_TRUE(file.Open(Fixture(name)));
        for (const size_t block : {1u, 2u, 7u, 64u}) {
            TGameIndex blocks;
            ASSERT_TRUE(blocks.Build(file, {}, block));
            ASSERT_EQ(blocks.Count(), whole.Count()) << block;
            for (size_t game = 0; game < whole.Count(); ++game) {
                EXPECT_EQ(blocks.Offset(game), whole.Offset(game)) << block;
                EXPECT_EQ(blocks.Length(game), whole.Length(game)) << block;
                EXPECT_EQ(blocks.Plies(game), whole.Plies(game)) << block;
                EXPECT_EQ(blocks.Tag(game, itWhite), whole.Tag(game, itWhite)) << block;
            }
        }
    }
}

// A library read in parts at once gives the index read from its start to its end, wherever
// the parts fall: inside a comment or a variation that holds tag pairs, between the tags of
// one game, after an escape line.
TEST(GameIndex, APartedPassGivesTheSameIndex) {
    testing::TempFolder folder;
    std::string shapes;
    for (int game = 0; game < 40; ++game) {
        const std::string n = std::to_string(game);
        shapes += "[Event \"E" + n + "\"]\n\n[White \"W" + n + "\"]\n[Black \"B\"]\n\n1. e4 {a\n" +
                  "[Event \"in a comment\"]\n} e5 (1... c5\n[Event \"in a variation\"]\n2. Nf3)\n" +
                  "2. Nf3 Nc6 1-0\n% [Event \"escaped\"]\n";
        if (game % 7 == 3) shapes += "1. d4 d5 *\n";
    }
    std::string crlf;
    for (const char c : shapes) c == '\n' ? crlf += "\r\n" : crlf += c;
    for (const std::string& path :
         {folder.Write("shapes.pgn", shapes), folder.Write("crlf.pgn", "\xEF\xBB\xBF" + crlf),
          Fixture("pgn/tagless.pgn"), Fixture("transpositions.pgn"), Fixture("annotated.pgn")}) {
        SCOPED_TRACE(path);
        TReadFile file;
        ASSERT_TRUE(file.Open(path));
        TGameIndex whole;
        ASSERT_TRUE(whole.Build(file));
        ASSERT_GT(whole.Count(), 0u);
        // A progress that says stop stops the parts too.
        TGameIndex stopped;
        EXPECT_FALSE(stopped.BuildInParts(file, 4, [](uint64_t, uint64_t) { return false; }));
        for (const unsigned parts : {2u, 3u, 5u, 8u, 13u, 40u}) {
            TGameIndex parted;
            ASSERT_TRUE(parted.BuildInParts(file, parts)) << parts;
            ASSERT_EQ(parted.Count(), whole.Count()) << parts;
            for (size_t game = 0; game < whole.Count(); ++game) {
                EXPECT_EQ(parted.Offset(game), whole.Offset(game)) << parts;
                EXPECT_EQ(parted.Length(game), whole.Length(game)) << parts;
                EXPECT_EQ(parted.Plies(game), whole.Plies(game)) << parts;
                for (size_t tag = 0; tag < IndexTags; ++tag)
                    EXPECT_EQ(parted.Tag(game, static_cast<TIndexTag>(tag)),
                              whole.Tag(game, static_cast<TIndexTag>(tag)))
                        << parts;
            }
        }
    }
}

// A library large enough to be long work hears of its progress, and stopping the pass leaves
// no library open.
TEST(GameIndex, AStoppedPassGivesNoIndex) {
    testing::TempFolder folder;
    const std::string path = folder.File("long.pgn");
    WriteBigLibrary(path, 9u << 20);
    TGameLibrary library;
    struct TStopAtOnce : TLongWork {
        bool Run(const std::function<bool(const TProgress&)>& work) const override {
            return work([](uint64_t, uint64_t) { return false; });
        }
    };
    EXPECT_EQ(library.Open(path, TStopAtOnce()), loCancelled);
    EXPECT_FALSE(library.IsOpen());
}

} // namespace
} // namespace velmor
