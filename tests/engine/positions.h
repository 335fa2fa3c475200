// Test helpers: positions from FEN and moves in coordinate form, on the rules layer alone.
#pragma once

#include "engine/rules.h"
#include "gamefiles/fen.h"

#include <sstream>
#include <string>

namespace velmor::test {

inline Position FromFen(const std::string& fen) {
    PositionText text;
    FENBoard(fen, text);
    Position pos;
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    return pos;
}

inline Position Initial() {
    Position pos;
    SetupPosition(pos, nullptr, nullptr, White);
    return pos;
}

inline std::string Coord(const TEngineMove& m) {
    return CoordinateText(EngineToMoveInfo(m));
}

// The legal moves in generation order, coordinate form, blank-separated.
inline std::string LegalMoveText(Position& pos) {
    RaisedPly raised(pos);
    MoveList list;
    GenerateAll(pos, list);
    std::string text;
    for (int i = 0; i < list.Count; ++i) {
        if (LeavesKingInCheck(pos, list.Moves[i])) continue;
        if (!text.empty()) text += ' ';
        text += Coord(list.Moves[i]);
    }
    return text;
}

// Plays a legal move given in coordinate form as a game move (stored, made, shifted);
// false when it is not legal here.
inline bool Play(Position& pos, const std::string& coordinate) {
    MoveList list;
    {
        RaisedPly raised(pos);
        GenerateAll(pos, list);
    }
    for (int i = 0; i < list.Count; ++i) {
        const TEngineMove m = list.Moves[i];
        if (Coord(m) != coordinate) continue;
        if (LeavesKingInCheck(pos, m)) return false;
        PlayRecordedGameMove(pos, m);
        return true;
    }
    return false;
}

inline bool PlayAll(Position& pos, const std::string& moves) {
    std::istringstream in(moves);
    std::string move;
    while (in >> move)
        if (!Play(pos, move)) return false;
    return true;
}

} // namespace velmor::test
