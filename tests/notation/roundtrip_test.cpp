// Every legal move of a few rich positions, written in each notation and read back, gives
// the same move. The legal moves and the states after them come from the rules.
#include "engine/rules.h"
#include "gamefiles/fen.h"
#include "movefixtures.h"
#include "notation/moveparser.h"
#include "notation/movetext.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmor {
namespace {

using namespace velmor::testing;

// Positions with castling both ways, en passant, promotions with and without capture and
// check, and pieces that need their file, rank or square.
const char* const RichPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N w - - 0 1",
    "1k6/8/8/2pP4/4Q2Q/1N3N2/8/R3K2Q w Q c6 0 1",
    "4k3/1P5R/8/8/8/8/R7/R3K2R w KQ - 0 1",
    "1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1",
};

struct LegalMove {
    TMoveInfo Move; // with the state after it
    uint8_t Side;
};

// The legal moves of a position with the state each leaves, and the list the parser reads.
std::vector<LegalMove> LegalMovesOf(const char* fen, GameRecord& record) {
    PositionText text;
    FENBoard(fen, text);
    Position pos;
    const uint8_t side = static_cast<uint8_t>(text.FirstPly & 1);
    SetupPosition(pos, &text.Board, &text.Info, side);
    EXPECT_TRUE(IsPositionValid(pos)) << fen;

    record.Clear(0);
    record.CurrentPly = side == White ? -1 : 0;
    const int count = ListMoves(pos, TMoveInfo{}, record.LegalMoves, MaxLegalMoves);
    EXPECT_EQ(count, 0) << fen;

    std::vector<LegalMove> moves;
    for (const TMoveInfo* m = record.LegalMoves; m->Piece != Empty; ++m) {
        const TEngineMove engineMove = MoveInfoToEngine(*m, false);
        pos.History(pos.Ply + 1) = engineMove;
        PlayGameMove(pos, engineMove);
        TMoveInfo played = *m;
        played.State = EvaluateGameState(pos, 0).State;
        TakeBackGameMove(pos, engineMove);
        SetAmbiguity(played, record.LegalMoves);
        moves.push_back({played, side});
    }
    return moves;
}

TEST(MoveRoundTrip, EveryLegalMoveInEveryNotation) {
    // Standard letters, a set with the knight as S, and one whose pawn letter is a file letter.
    for (const char* letters : {"", "WBKQRBSP", "WSKDTLSB"})
        for (const char* fen : RichPositions) {
            GameRecord position;
            const std::vector<LegalMove> moves = LegalMovesOf(fen, position);
            ASSERT_FALSE(moves.empty()) << fen;
            std::optional<ScopedLetters> custom;
            if (*letters) custom.emplace(letters);
            for (const LegalMove& legal : moves) {
                const TMoveInfo& m = legal.Move;
                const MovePattern expected{m.Piece, m.FromFile, m.FromRank, m.ToFile, m.ToRank};
                for (NotationMode mode : {nmStandard, nmLongAlgebraic, nmComputer}) {
                    const std::string text = MoveText(mode, m, legal.Side);
                    GameRecord record = position;
                    MovePattern pattern;
                    ASSERT_TRUE(ParseMove(record, text, pattern))
                        << fen << " [" << letters << "]: " << text;
                    EXPECT_EQ(pattern, expected) << fen << " [" << letters << "]: " << text;
                    EXPECT_FALSE(record.DescriptiveMode) << fen << " [" << letters << "]: " << text;
                }
            }
        }
}

TEST(MoveRoundTrip, PositionsCoverTheSpecialCases) {
    // Guards the positions above: each kind of text the round trip relies on turns up.
    bool seen[6] = {};
    for (const char* fen : RichPositions) {
        GameRecord position;
        for (const LegalMove& legal : LegalMovesOf(fen, position)) {
            const TMoveInfo& m = legal.Move;
            seen[0] |= m.Special == SpecialCastling && m.ToFile == 3;
            seen[1] |= m.Special == SpecialEnPassant;
            seen[2] |= m.Special == SpecialPromotion && m.IsCapture && m.State == gsCheck;
            seen[3] |= m.Ambiguity == AmbiguityRank;
            seen[4] |= m.Ambiguity == AmbiguitySquare;
            seen[5] |= m.State == gsCheckmate;
        }
    }
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(seen[i]) << i;
}

} // namespace
} // namespace velmor
