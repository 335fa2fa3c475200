// Fuzz target: any text read as FEN and EPD, placed on the engine, generated, judged and
// written back. Nothing may read or write out of bounds, whatever the board holds.
#include "engine/perft.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmor;

namespace {

void Exercise(const PositionText& text) {
    Position pos;
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    if (!PositionIsConsistent(pos)) std::abort();
    bool valid = IsPositionValid(pos);
    // Every generated move is made and taken back, valid position or not.
    {
        RaisedPly raised(pos);
        MoveList list;
        GenerateAll(pos, list);
        for (int i = 0; i < list.Count; ++i) {
            LeavesKingInCheck(pos, list.Moves[i]);
            if (!PositionIsConsistent(pos)) std::abort();
        }
    }
    EvaluateGameState(pos, 0);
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
