// FEN and EPD files: the select list, the positions loaded as games (and refused when the
// clock does not fit), and the FEN and EPD lines written for a game.
#include "gamefiles_helpers.h"

#include "engine/interface.h"
#include "gamefiles/positionfiles.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Each line of a FEN or EPD file is treated as one position, addressed by its zero-based line
// index. The tests read such lines as games through LoadFEN and LoadEPD, then look at the first
// ply, the tags, the comment and the errors of the loaded game. In the other direction they take
// the board, info and ply of a played game and compare the line written for it. One test joins
// both ways by appending to a file and loading the new lines back.
TEST(PositionFiles, SelectListNumbersEveryLine) {
    const GameText text = TextOf(ReadWhole(FixturePath("positions.fen")), "positions.fen");
    const std::vector<std::string> items = PositionSelectList(text);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "1. 4k3/8/8/8/8/8/8/4K3 b - - 0 30");
    EXPECT_EQ(items[2], "3. rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST(PositionFiles, SavedLinesFollowTheKeptOnesAndLoadBack) {
    GameText text = TextOf(ReadWhole(FixturePath("positions.epd")), "positions.epd");
    TLoadedGame game;
    Play(game, {"e4", "c5"});
    const TBoardArray board = game.CurrentBoard();
    TGameInfo info;
    info[giEvent] = "Sicilian";
    SaveEPD(text, board, game.Record().CurrentInfo, game.Record().CurrentPly, "Open; sharp", info,
            false);
    SaveFEN(text, board, game.Record().CurrentInfo, game.Record().CurrentPly);
    // The file starts with three lines; the EPD line is added at index 3 and the FEN line at index
    // 4.
    ASSERT_EQ(text.LineCount(), 5u);
    // The square c6 is recorded after the double step c5 although no white pawn stands where it
    // could capture there. The pawn move leaves the clock at 0, and White is about to play move 2.
    EXPECT_EQ(text.Line(4), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2");
    TLoadedGame epd;
    ASSERT_TRUE(LoadEPD(text, 3, epd));
    EXPECT_EQ(epd.Info()[giEvent], "Sicilian");
    // White to move at move 2 gives ply 2 * (2 - 1) = 2.
    EXPECT_EQ(epd.Record().FirstPly, 2);
    // The comment was saved as "Open; sharp", but a semicolon ends an operation, so only "Open"
    // returns as the comment.
    EXPECT_EQ(epd.Record().GameComment, "Open");
    TLoadedGame fen;
    ASSERT_TRUE(LoadFEN(text, 4, fen));
    EXPECT_TRUE(fen.Errors().empty());
    EXPECT_TRUE(fen.EnterMove("Nf3"));
}

TEST(PositionFiles, FenLinesStartGames) {
    const GameText text = TextOf(ReadWhole(FixturePath("positions.fen")), "positions.fen");
    TLoadedGame late;
    ASSERT_TRUE(LoadFEN(text, 0, late));
    EXPECT_EQ(late.Record().FirstPly, 59);
    EXPECT_TRUE(late.EnterMove("Kd7"));
    // Kd7 was Black's move 30, so the next number expected is White's 31.
    EXPECT_TRUE(late.IsNextMoveNumber("31."));
    // A clock of 10 half-moves cannot have run before move 1: it is reported and put right,
    // and the game goes on.
    TLoadedGame clock;
    ASSERT_TRUE(LoadFEN(text, 1, clock));
    EXPECT_EQ(clock.Errors(), (std::vector<std::pair<int, std::string>>{{1003, ""}}));
    EXPECT_TRUE(clock.EnterMove("Kd2"));
    TLoadedGame standard;
    ASSERT_TRUE(LoadFEN(text, 2, standard));
    // A FEN line that spells out the usual opening position counts as a standard start, not as a
    // set-up one.
    EXPECT_TRUE(standard.StartIsStandard());
    EXPECT_FALSE(LoadFEN(text, 3, standard));
}

TEST(PositionFiles, EpdOperationsBecomeTagsAndTheComment) {
    const GameText text = TextOf(ReadWhole(FixturePath("positions.epd")), "positions.epd");
    TLoadedGame opening;
    ASSERT_TRUE(LoadEPD(text, 0, opening));
    EXPECT_EQ(opening.Info()[giEvent], "Test Event");
    EXPECT_EQ(opening.Info()[giECO], "B00");
    EXPECT_EQ(opening.Info()[giOpening], "King's Pawn Opening");
    EXPECT_EQ(opening.Record().FirstPly, 1);
    EXPECT_EQ(opening.Record().GameComment, "King's pawn");
    // Counts from the operations; a line ending with ";" has an empty Event.
    TLoadedGame late;
    late.Tag("Event", "before");
    ASSERT_TRUE(LoadEPD(text, 1, late));
    // An even ply means White is to move, here at move 78 / 2 + 1 = 40.
    EXPECT_EQ(late.Record().FirstPly, 78);
    EXPECT_EQ(late.Start().Info.HalfMoves, 5);
    EXPECT_EQ(late.Info()[giEvent], "");
    // A comment holding ";" is cut there; the rest is another operation.
    TLoadedGame cut;
    ASSERT_TRUE(LoadEPD(text, 2, cut));
    EXPECT_EQ(cut.Record().GameComment, "first");
}

TEST(PositionFiles, CurrentFenAndEpdOfAGame) {
    TLoadedGame game;
    game.StartGame(nullptr);
    TBoardArray board = game.CurrentBoard();
    EXPECT_EQ(BoardCurrentFEN(board, game.Record().CurrentInfo, game.Record().CurrentPly),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    game.EnterMove("e4");
    board = game.CurrentBoard();
    TGameInfo info;
    info[giEvent] = "Club";
    info[giECO] = "B00";
    EXPECT_EQ(BoardCurrentFEN(board, game.Record().CurrentInfo, game.Record().CurrentPly),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    // At move 1 with a clock of 0 the two counters are left out. The event comes last, without a
    // name or a closing semicolon.
    EXPECT_EQ(BoardCurrentEPD(board, game.Record().CurrentInfo, game.Record().CurrentPly, "Open",
                              info, false),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 c0 Open; eco B00; Club");
    game.EnterMove("e5");
    game.EnterMove("Nf3");
    board = game.CurrentBoard();
    // After 2. Nf3 the counters appear: move number 2, and a clock of 1 because the pawn move e5
    // had reset it. An empty comment drops c0 altogether, the final true adds "resign", and with
    // no event the line ends in a semicolon.
    EXPECT_EQ(BoardCurrentEPD(board, game.Record().CurrentInfo, game.Record().CurrentPly, "",
                              TGameInfo{}, true),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - fmvn 2; hmvc 1; resign;");
    // A long comment is cut to 80 bytes, before a character that would not fit whole.
    const std::string accents = std::string(79, 'a') + "\xC3\xA9 and more";
    // The accented letter takes bytes 80 and 81, so the cut falls before it and 79 bytes remain.
    EXPECT_TRUE(BoardCurrentEPD(board, game.Record().CurrentInfo, game.Record().CurrentPly, accents,
                                TGameInfo{}, false)
                    .ends_with(" c0 " + std::string(79, 'a') + "; fmvn 2; hmvc 1;"));
    PositionText start;
    FENBoard("4k3/8/8/8/8/8/8/4K3 b - - 3 30", start);
    EXPECT_EQ(BoardStartFEN(start), "4k3/8/8/8/8/8/8/4K3 b - - 3 30");
}

} // namespace
} // namespace velmor
