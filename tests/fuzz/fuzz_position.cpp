// Fuzz target: any text read as FEN and EPD, placed on the engine, generated, judged, a move
// played and taken back, and written back. Nothing may read or write out of bounds, whatever
// the board holds.
#include "engine/perft.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmor;

namespace {

void PlayAndTakeBack(Position& pos, const MoveList& before) {
    ++pos.Ply;
    int legal = 0;
    while (legal < before.Count && LeavesKingInCheck(pos, before.Moves[legal])) ++legal;
    --pos.Ply;
    if (legal == before.Count) return;
    const TEngineMove move = before.Moves[legal];
    PlayRecordedGameMove(pos, move);
    if (!PositionIsConsistent(pos)) std::abort();
    EvaluateGameState(pos, 0);
    RenumberHistory(pos);
    TakeBackGameMove(pos, move);
    RenumberHistory(pos);
    if (!PositionIsConsistent(pos)) std::abort();
    ++pos.Ply;
    MoveList after;
    GenerateAll(pos, after);
    --pos.Ply;
    if (after.Count != before.Count) std::abort();
}

void Exercise(const PositionText& text) {
    Position pos;
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    if (!PositionIsConsistent(pos)) std::abort();
    bool valid = IsPositionValid(pos);
    // Every generated move is made and taken back, valid position or not.
    MoveList list;
    {
        RaisedPly raised(pos);
        GenerateAll(pos, list);
        for (int i = 0; i < list.Count; ++i) {
            LeavesKingInCheck(pos, list.Moves[i]);
            if (!PositionIsConsistent(pos)) std::abort();
        }
    }
    EvaluateGameState(pos, 0);
    // One legal move played as a game move and taken back: judging after it adds the set-up
    // half-move count to the moves played, and the take-back must give the same moves again.
    if (valid) PlayAndTakeBack(pos, list);
    TMoveInfo moves[8];
    ListMoves(pos, TMoveInfo{}, moves, 7);
    ListOpponentMoves(pos, TMoveInfo{}, moves, 7);
    if (valid) Perft(pos, 2);
    BoardFEN(text.Board, text.Info, text.FirstPly & 1, text.FirstPly / 2 + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    PositionText text;
    FENBoard(input, text);
    Exercise(text);
    EpdFields fields;
    EPDBoard(input, text, fields);
    Exercise(text);
    return 0;
}
