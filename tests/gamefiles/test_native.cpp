// The native format: the layout written, and games that come back with their clocks,
// orientation, information, comments, start position, settings and resignations; the
// older byte-record and ".CHS" formats.
#include "gamefiles_helpers.h"

#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "notation/movelist.h"
#include "settings/settingskeys.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Saves games as native text and loads them into fresh TLoadedGame objects, then compares the
// records, the tags and the start positions; the older formats are read from bytes and text built
// in the tests. LongAlgebraic turns the store flags off, so that the saved text holds the game
// without a settings section. SavedNative and LoadNative are the two halves of a round trip, and
// Moves turns a record into texts that can be compared.
TSettingsRecord LongAlgebraic() {
    TSettingsRecord settings;
    CopySettings(SettingsRecord, settings);
    settings.Notation = nmLongAlgebraic;
    settings.StoreStrength = settings.StoreDisplay = settings.StorePieces = false;
    settings.StoreBoard = settings.StoreText = settings.StoreAudio = settings.StorePrint = false;
    return settings;
}

// The settings are the caller's and not the game's own, because they decide what is written: a
// test can save one game with and without a settings section. The text is taken from memory, and
// no file is made.
std::string SavedNative(const TLoadedGame& game, const TSettingsRecord& settings) {
    GameText text;
    text.BeginWrite("game.vmr");
    SaveVelmor3(text, game.Saved(), settings);
    return Written(text);
}

// False does not mean an empty game: after a bad line the game still holds what could be read.
bool LoadNative(const std::string& content, TLoadedGame& game) {
    return LoadVelmor3(TextOf(content, "game.vmr"), game);
}

std::vector<std::string> Moves(const GameRecord& record) {
    // Plies count from the start of the game and not from the first entry: a record with FirstPly
    // 59 and 3 entries gives plies 59, 60 and 61.
    std::vector<std::string> moves;
    for (int ply = record.FirstPly; ply < record.FirstPly + record.EntryCount(); ++ply)
        moves.push_back(PlyText(record, nmLongAlgebraic, ply));
    return moves;
}

TEST(NativeFormat, GameFromTheStandardPositionRoundTrips) {
    TLoadedGame game;
    game.Tag("Event", "Club");
    game.Tag("White", "Ames");
    game.Tag("BlackELO", "1900");
    game.Clocks(0.0104166666666667, 1.5e-5);
    game.Rotated(true);
    game.StartGame(nullptr);
    // Entered before the first move, this becomes the comment of the game; the next one, after e4,
    // belongs to that move's entry.
    game.AddComment("Game notes");
    game.EnterMove("e4");
    // The first chunk ends after "it is" at 65 characters, since " written" would make it 73, over
    // the limit of 71. The rest goes on a line indented by eight spaces, the width of "COMMENT "
    // with its space.
    game.AddComment("A comment long enough to need a second line of its own when it is written "
                    "in chunks of at most seventy-one characters.");
    game.EnterMove("e5");
    game.EnterMove("Nf3");
    game.EnterMove("Nc6");
    // A resignation is entered like a move and takes an entry of its own, here as White's third.
    game.EnterMove("resign");
    game.EndGame();
    const std::string saved = SavedNative(game, LongAlgebraic());
    // The comment splits the first move pair, so Black's reply gets a line with its own number,
    // "1...", while the second pair shares one line.
    EXPECT_EQ(saved, "[Velmor Game]\n"
                     "Event: Club\n"
                     "White: Ames\n"
                     "BlackELO: 1900\n"
                     "WhiteTime: 0.0104166666666667\n"
                     "BlackTime: 1.5e-05\n"
                     "Rotated: Y\n"
                     "[Moves]\n"
                     "COMMENT Game notes\n"
                     "1.    e2-e4\n"
                     "COMMENT A comment long enough to need a second line of its own when it is\n"
                     "        written in chunks of at most seventy-one characters.\n"
                     "1...           e7-e5\n"
                     "2.   Ng1-f3   Nb8-c6\n"
                     "3.   Resigns\n"
                     "[EndGame]\n");
    TLoadedGame loaded;
    EXPECT_TRUE(LoadNative(saved, loaded));
    EXPECT_EQ(Moves(loaded.Record()), Moves(game.Record()));
    EXPECT_TRUE(IsResignationEntry(loaded.Record().GameEntries.back().Move));
    EXPECT_EQ(loaded.Record().GameComment, "Game notes");
    EXPECT_EQ(loaded.Record().GameEntries[0].Comment, game.Record().GameEntries[0].Comment);
    EXPECT_EQ(loaded.Info().Texts, game.Info().Texts);
    EXPECT_EQ(loaded.WhiteTime(), 0.0104166666666667);
    EXPECT_EQ(loaded.BlackTime(), 1.5e-5);
    EXPECT_TRUE(loaded.BoardRotated());
    EXPECT_TRUE(loaded.StartIsStandard());
    EXPECT_FALSE(loaded.DemoRequested());
    // Saving the loaded game again must give the same text, which also catches a loss that the
    // checks above do not look for.
    EXPECT_EQ(SavedNative(loaded, LongAlgebraic()), saved);
}

TEST(NativeFormat, SetUpPositionsKeepTheirRightsAndSide) {
    struct Case {
        const char* Fen;
        const char* Castling; // the line written, or "" for none
        const char* Start;    // the first move line's number field
        std::vector<std::string> Moves;
    };
    // Full rights need no castling line, so having none at all must be written as an empty one. In
    // the last case the moves use just the two rights that are left, and move 12 with Black to
    // play is ply 23.
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1", "Castling:", "1...", {"Kf8", "Kd1"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "", "1.", {"O-O-O", "O-O"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 4 12", "Castling: WK BQ", "12...", {"O-O-O", "O-O"}},
    };
    for (const Case& c : cases) {
        PositionText start;
        FENBoard(c.Fen, start);
        TLoadedGame game;
        Play(game, c.Moves, &start);
        ASSERT_TRUE(game.Errors().empty()) << c.Fen;
        const std::string saved = SavedNative(game, LongAlgebraic());
        EXPECT_NE(saved.find("[Board]\n"), std::string::npos) << c.Fen;
        EXPECT_EQ(saved.find("Castling") != std::string::npos, c.Castling[0] != 0) << c.Fen;
        if (c.Castling[0]) {
            // The line end is part of the search, so for the first case nothing may follow the
            // colon.
            EXPECT_NE(saved.find(std::string(c.Castling) + "\n"), std::string::npos);
        }
        EXPECT_EQ(saved.find("FirstMove") != std::string::npos, start.FirstPly >= 2) << c.Fen;
        EXPECT_EQ(saved.find("Player: Black") != std::string::npos, (start.FirstPly & 1) != 0);
        EXPECT_NE(saved.find("\n" + std::string(c.Start)), std::string::npos) << c.Fen;
        TLoadedGame loaded;
        EXPECT_TRUE(LoadNative(saved, loaded)) << c.Fen;
        // The move number comes back from the ply, 23 / 2 + 1 = 12 for the last case. Comparing
        // whole FEN texts also covers the half-move count.
        EXPECT_EQ(BoardFEN(loaded.Start().Board, loaded.Start().Info, loaded.Start().FirstPly & 1,
                           loaded.Start().FirstPly / 2 + 1),
                  c.Fen);
        EXPECT_EQ(Moves(loaded.Record()), Moves(game.Record())) << c.Fen;
    }
}

TEST(NativeFormat, SettingsSectionTravelsWithTheGame) {
    TSettingsRecord settings = LongAlgebraic();
    // Of the flags LongAlgebraic turned off, only this one is on again, so the square size travels
    // and the notation stays out.
    settings.StoreBoard = true;
    settings.SquareSize = 64;
    TLoadedGame game;
    Play(game, {"d4"});
    const std::string saved = SavedNative(game, settings);
    EXPECT_NE(saved.find("[Settings]\nVersion: 35\nShowAttacks: "), std::string::npos);
    EXPECT_EQ(saved.find("Notation:"), std::string::npos);
    TLoadedGame loaded;
    ASSERT_TRUE(LoadNative(saved, loaded));
    EXPECT_TRUE(loaded.SettingsRead());
    EXPECT_EQ(loaded.Settings.SquareSize, 64);
    // A second fresh game is needed, as the first has already read settings.
    TLoadedGame plain;
    ASSERT_TRUE(LoadNative(SavedNative(game, LongAlgebraic()), plain));
    EXPECT_FALSE(plain.SettingsRead());
}

TEST(NativeFormat, ReaderToleranceDemoAndBadBoardLines) {
    // Headings, keys, pieces and squares are read in either case. Only the piece line "XX e4" is
    // an error, and the load goes on after it, though its result is false.
    const std::string file = "[Velmor Game]\n"
                             "[WHITE TO PLAY]\n"
                             "[board]\n"
                             "WK e1\n"
                             "BK E8\n"
                             "WR h1\n"
                             "XX e4\n"
                             "castling: wk\n"
                             "[Moves]\n"
                             "1.   Rh1-h8\n"
                             "COMMENT Event: is a word here, not a key\n"
                             "        Event: neither is this\n"
                             "1...         Ke8-d7\n"
                             "[demo]\n";
    TLoadedGame loaded;
    EXPECT_FALSE(LoadNative(file, loaded));
    EXPECT_EQ(loaded.Errors(), (std::vector<std::pair<int, std::string>>{{1006, ""}}));
    // The check sign is not in the file: the texts are made anew from the record, where the rook
    // on h8 attacks the king on e8.
    EXPECT_EQ(Moves(loaded.Record()), (std::vector<std::string>{"Rh1-h8+", "Ke8-d7"}));
    EXPECT_EQ(loaded.Record().GameEntries[0].Comment,
              "Event: is a word here, not a key Event: neither is this");
    EXPECT_EQ(loaded.Info()[giEvent], "");
    EXPECT_TRUE(loaded.DemoRequested());
}

TEST(NativeFormat, APgnGameKeepsItsTagsThroughANativeSave) {
    TLoadedGame pgn;
    ASSERT_TRUE(LoadPGN(TextOf(ReadWhole(FixturePath("library.pgn")), "l.pgn"), 1, pgn));
    // The result is changed before the save, so the value found after loading must have come
    // through the native text.
    pgn.Info().Result = "1/2-1/2";
    TLoadedGame native;
    ASSERT_TRUE(LoadNative(SavedNative(pgn, LongAlgebraic()), native));
    EXPECT_EQ(native.Info().Texts, pgn.Info().Texts);
    EXPECT_EQ(native.Info().Result, "1/2-1/2");
    // An odd ply is Black's: 59 / 2 + 1 makes it Black's move 30.
    EXPECT_EQ(native.Record().FirstPly, 59);
    GameText first;
    first.BeginWrite("a.pgn");
    SavePGN(first, pgn.Saved());
    GameText second;
    second.BeginWrite("b.pgn");
    SavePGN(second, native.Saved());
    EXPECT_EQ(Written(second), Written(first));
}

TEST(OldFormats, ByteRecordsPlayTheirMoves) {
    // Pads the given bytes with zeros to the full record length, which differs between the two
    // variants.
    auto record = [](std::vector<uint8_t> move, size_t size) {
        move.resize(size, 0);
        return std::string(move.begin(), move.end());
    };
    for (int variant : {0, 1}) {
        const size_t header = variant == 0 ? 42 : 145;
        const size_t size = variant == 0 ? 12 : 13;
        std::string bytes(variant == 0 ? "Borland Pascal Chess saved game" : "Vel-Mor!");
        bytes.resize(header, '\0');
        // The bytes are the piece, then file and rank of the origin and of the destination: 5, 2,
        // 5, 4 is e2-e4.
        bytes += record({Pawn, 5, 2, 5, 4}, size);
        // The refused record gives error 1007 and uses up no turn, so the next one is still
        // Black's.
        bytes += record({Pawn, 5, 2, 5, 4}, size); // not legal for Black
        bytes += record({0, 0, 0, 5, 5}, size);    // e7-e5 from its destination alone
        bytes += record({Knight, 7, 1, 6, 3}, size);
        bytes += std::string(size - 1, '\0'); // a partial record is not read
        TLoadedGame loaded;
        EXPECT_FALSE(LoadVelmor(bytes, variant, loaded));
        EXPECT_EQ(Moves(loaded.Record()), (std::vector<std::string>{"e2-e4", "e7-e5", "Ng1-f3"}));
        EXPECT_EQ(loaded.Errors(), (std::vector<std::pair<int, std::string>>{{1007, ""}}));
    }
}

TEST(OldFormats, RapidChessPositions) {
    TLoadedGame loaded;
    EXPECT_FALSE(LoadRapidChess(
        TextOf("black to play\nWHITE PIECES\nWK E1\nwr h1\nBK e8\n\nnonsense\n", "p.chs"), loaded));
    EXPECT_EQ(loaded.Errors(), (std::vector<std::pair<int, std::string>>{{1006, ""}, {1006, ""}}));
    EXPECT_EQ(loaded.Start().FirstPly, 1);
    // The text names no castling rights; White's come from the king on e1 and the rook on h1, and
    // Black, without a rook, has none.
    EXPECT_EQ(BoardFEN4(loaded.Start().Board, loaded.Start().Info, Black),
              "4k3/8/8/8/8/8/8/4K2R b K -");
    EXPECT_EQ(loaded.Record().EntryCount(), 0);
}

} // namespace
} // namespace velmor
