// Helpers shared by the engine tests: setting the engine up from FEN text and driving it
// the way the game controller does.
#pragma once

#include "engine/interface.h"
#include "engine/position.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"

#include <climits>
#include <memory>
#include <string>

namespace velmor::testing {

// The engine the tests drive; FreshEngine gives the next test a new one, not started.
inline std::unique_ptr<TEngine>& EngineSlot() {
    static std::unique_ptr<TEngine> engine = std::make_unique<TEngine>();
    return engine;
}
inline TEngine& Eng() {
    return *EngineSlot();
}
inline void FreshEngine() {
    EngineSlot() = std::make_unique<TEngine>();
}

inline PositionText FromFen(const std::string& fen) {
    PositionText text = StandardPosition();
    FENBoard(fen, text);
    return text;
}

// A started engine on the position, side to move set, no book.
inline void ResetTo(const std::string& fen) {
    PositionText text = FromFen(fen);
    Eng().ResetEngine(&text.Board, &text.Info);
    Eng().SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
    Eng().SetBookMoves(0);
}

// The same position for the rules alone.
inline void SetupFrom(Position& pos, const std::string& fen) {
    PositionText text = FromFen(fen);
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
}

// Slices until the engine leaves the given status; the final status.
inline TEngineStatus RunSlices(TEngineStatus while_ = esThinking, int sliceTicks = 100) {
    TEngineStatus status = while_;
    for (int guard = 0; status == while_ && guard < 100000; ++guard)
        Eng().ThinkSlice(sliceTicks, status);
    return status;
}

// Thinks to a fixed depth without a time limit and returns the move played.
inline TMoveInfo ThinkTo(int depth) {
    Eng().SetSearchDepth(depth);
    Eng().StartThinking(INT_MAX);
    RunSlices();
    TMoveInfo move;
    Eng().GetLastMove(move);
    return move;
}

inline std::string Coordinate(const TMoveInfo& m) {
    return m.Piece == 0 ? "none" : CoordinateText(m);
}

inline TMoveInfo Pattern(const std::string& coordinate) {
    TMoveInfo m;
    m.FromFile = static_cast<uint8_t>(coordinate[0] - 'a' + 1);
    m.FromRank = static_cast<uint8_t>(coordinate[1] - '0');
    m.ToFile = static_cast<uint8_t>(coordinate[2] - 'a' + 1);
    m.ToRank = static_cast<uint8_t>(coordinate[3] - '0');
    return m;
}

// Plays a coordinate move as a game move: the legal move between the two squares (the
// queen for a promotion), entered with its piece as the notation would give it.
inline bool PlayCoordinate(const std::string& coordinate) {
    TMoveInfo moves[8];
    Eng().ListMoves(Pattern(coordinate), moves, 7);
    for (int i = 0; moves[i].Piece != 0; ++i)
        if (moves[i].Special != SpecialPromotion || moves[i].Piece == Queen)
            return Eng().EnterGameMove(moves[i]);
    return false;
}

inline std::string BoardText() {
    TBoardArray board;
    Eng().GetBoard(board);
    std::string text;
    for (int rank = 8; rank >= 1; --rank)
        for (int file = 1; file <= 8; ++file) {
            const TBoardCell& c = board.At(file, rank);
            text += c.Piece == 0 ? '.' : "?KQRBNP"[c.Piece] + (c.Colour ? 32 : 0);
        }
    return text;
}

} // namespace velmor::testing
