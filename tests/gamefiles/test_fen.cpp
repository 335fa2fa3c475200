// Position texts: reading FEN4, FEN and EPD tolerantly and writing them back.
#include "engine/perft.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Position texts are read into a PositionText and checked there field by field, or written back
// and compared as text. FENBoard and EPDBoard do the reading; BoardFEN, BoardForsyth and BoardEPD
// do the writing. Side and move number travel together in FirstPly, which counts half-moves from
// zero, so an even ply is White's and an odd one Black's. Several tests read again and again into
// the same PositionText, so each reading must replace what the one before left there.
const char* const InitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::string RoundTrip(const std::string& fen) {
    PositionText text;
    FENBoard(fen, text);
    int side = text.FirstPly & 1;
    // The inverse of the reader's sum: ply 59 is odd, so Black is to move, and 59 / 2 + 1 gives
    // move 30.
    return BoardFEN(text.Board, text.Info, side, text.FirstPly / 2 + 1);
}

TEST(Fen, WellFormedTextsReadBackUnchanged) {
    for (const char* fen :
         {InitialFen, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
          "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
          "8/8/8/8/8/8/8/4K2k b - - 12 30", "r3k3/8/8/8/8/8/8/4K2R w Kq - 3 41"})
        EXPECT_EQ(RoundTrip(fen), fen);
}

TEST(Fen, MoveNumberAndSideGiveTheFirstPly) {
    PositionText text;
    FENBoard("4k3/8/8/8/8/8/8/4K3 b - - 0 30", text);
    // Move 30 has 29 full moves before it, and Black adds one: 29 * 2 + 1 = 59.
    EXPECT_EQ(text.FirstPly, 59);
    FENBoard("4k3/8/8/8/8/8/8/4K3 w - - 0 1", text);
    EXPECT_EQ(text.FirstPly, 0);
    FENBoard("4k3/8/8/8/8/8/8/4K3 B - - x y", text);
    // The capital B still means Black, and the unreadable counters fall back to no half-moves and
    // move 1, which leaves ply 1.
    EXPECT_EQ(text.FirstPly, 1);
    EXPECT_EQ(text.Info.HalfMoves, 0);
}

TEST(Fen, TolerantPlacement) {
    PositionText text;
    // An unknown letter leaves its square empty and keeps the rest in place; surplus
    // squares and a short rank closed by "/" are handled.
    FENBoard("rnbqkbnr/ppXppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", text);
    // At takes the file and then the rank, both from one, so this is c7, where the X stood.
    EXPECT_EQ(text.Board.At(3, 7).Piece, Empty);
    EXPECT_EQ(text.Board.At(4, 7).Piece, Pawn);
    EXPECT_EQ(text.Board.At(4, 7).Colour, Black);
    // The first rank ends after one square and its other files stay empty. In the last rank 7K
    // already fills eight squares, so the 9 and the queens are dropped.
    FENBoard("k/8/8/8/8/8/8/7K9QQQQ w - - 0 1", text);
    EXPECT_EQ(text.Board.At(1, 8).Piece, King);
    EXPECT_EQ(text.Board.At(8, 1).Piece, King);
    EXPECT_EQ(BoardForsyth(text.Board), "k7/8/8/8/8/8/8/7K");
    // Nothing at all gives an empty board and defaults.
    FENBoard("", text);
    EXPECT_EQ(BoardForsyth(text.Board), "8/8/8/8/8/8/8/8");
    EXPECT_EQ(text.FirstPly, 0);
}

TEST(Fen, EnPassantFieldNeedsAFileAndARank) {
    PositionText text;
    FENBoard("4k3/8/8/8/8/8/8/4K3 w - E3 0 1", text);
    EXPECT_EQ(text.Info.EpFile, 5);
    EXPECT_EQ(text.Info.EpRank, 3);
    // Rank out of range, file out of range, no rank, one character too many, and the plain dash:
    // all leave the file at 0, clearing what the text before had set.
    for (const char* bad : {"e9", "i3", "e", "e33", "-"}) {
        FENBoard(std::string("4k3/8/8/8/8/8/8/4K3 w - ") + bad + " 0 1", text);
        EXPECT_EQ(text.Info.EpFile, 0) << bad;
    }
}

TEST(Fen, AfterTheFirstMove) {
    // The engine's position after 1.e4, written as the program writes the current FEN.
    Position pos;
    SetupPosition(pos, nullptr, nullptr, White);
    TEngineMove found;
    // Zero means the move was found; without the assertion a failed search would go on to play an
    // unfilled move.
    ASSERT_EQ(FindMove(pos, {52, 20, 0, Pawn, 0}, found), 0);
    PlayRecordedGameMove(pos, found);
    TBoardArray board;
    EngineToBoardArray(pos, board);
    TPositionInfo info;
    {
        // The raised ply is needed just for the two castling questions and ends with this block.
        RaisedPly raised(pos);
        info.Castling[White] = CastlingAvailable(pos, White);
        info.Castling[Black] = CastlingAvailable(pos, Black);
    }
    info.EpFile = 5;
    info.EpRank = 3;
    EXPECT_EQ(BoardFEN(board, info, Black, 1),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(BoardEPD(board, info, Black, 1, 0, {}),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3");
}

TEST(Epd, OperationsAndTheEvent) {
    PositionText text;
    EpdFields fields;
    std::string comment =
        EPDBoard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - hmvc 4; fmvn 12; "
                 "c0 \"a;b\"; v0 Ruy Lopez; eco C60; resign; The event",
                 text, fields);
    EXPECT_EQ(text.Info.HalfMoves, 4);
    // fmvn 12 with White to move gives (12 - 1) * 2 = 22.
    EXPECT_EQ(text.FirstPly, 22);
    EXPECT_EQ(comment, "\"a"); // cut at the ";" inside, the quote kept
    EXPECT_EQ(fields.Opening, "Ruy Lopez");
    EXPECT_EQ(fields.Eco, "C60");
    EXPECT_EQ(fields.Event, "The event");

    EPDBoard("4k3/8/8/8/8/8/8/4K3 w - - hmvc 2;", text, fields);
    // The same fields are passed a second time, so the event of the first text must be cleared and
    // not linger.
    EXPECT_EQ(fields.Event, "");
    EXPECT_EQ(text.Info.HalfMoves, 2);
}

TEST(Epd, WrittenOperationsInOrder) {
    PositionText text;
    FENBoard("4k3/8/8/8/8/8/8/4K3 b - - 7 30", text);
    EpdFields fields;
    fields.Comment = "line one\nline two";
    fields.Eco = "B00";
    fields.Opening = "King's Pawn";
    fields.Event = "Club night";
    fields.Resigned = true;
    // The operations come out in alphabetical order of their codes, with the event last because it
    // has no code. The line break in the comment becomes a blank, since an EPD is a single line.
    EXPECT_EQ(BoardEPD(text.Board, text.Info, Black, 30, 58, fields),
              "4k3/8/8/8/8/8/8/4K3 b - - c0 line one line two; eco B00; fmvn 30; hmvc 7; "
              "resign; v0 King's Pawn; Club night");
}

} // namespace
} // namespace velmor
