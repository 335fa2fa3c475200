// Positions as text: the Forsyth placement, FEN4, FEN and EPD, read tolerantly and written
// with the chosen piece letters. Plain functions over the board, the position facts and the
// first ply; the main window calls them with its current position.
#pragma once

#include "engine/types.h"

#include <string>
#include <string_view>

namespace velmor {

// A position as the texts carry it. FirstPly is odd when Black is to move.
struct PositionText {
    TBoardArray Board;
    TPositionInfo Info;
    int FirstPly = 0;
    // A half-move count above the plies before the start is taken as it stands, not refused.
    bool HalfMovesAsGiven = false;
};

// What an EPD line carries besides the position, and what is written into one.
struct EpdFields {
    std::string Comment; // "c0"
    std::string Eco;     // "eco"
    std::string Opening; // "v0"
    std::string Event;   // the text after the last operation
    bool Resigned = false;
    // Read, never written: what a test suite's line names and asks for.
    std::string Id;       // "id"
    std::string BestMove; // "bm"
};

std::string BoardForsyth(const TBoardArray& board);
// sideToMove: White or Black.
std::string BoardFEN4(const TBoardArray& board, const TPositionInfo& info, int sideToMove);
std::string BoardFEN(const TBoardArray& board, const TPositionInfo& info, int sideToMove,
                     int fullMoveNumber);
// currentPly: the last ply made (-1 or FirstPly - 1 before any move); fmvn is written when it
// is above 0.
std::string BoardEPD(const TBoardArray& board, const TPositionInfo& info, int sideToMove,
                     int fullMoveNumber, int currentPly, const EpdFields& fields);

// Readers never fail: unknown characters are skipped and missing fields take defaults.
// FEN4Board returns the text after the four fields.
std::string_view FEN4Board(std::string_view text, PositionText& out);
void FENBoard(std::string_view text, PositionText& out);
// Returns the "c0" comment; the other operations go into fields (Event is always written).
std::string EPDBoard(std::string_view text, PositionText& out, EpdFields& fields);

// The standard initial position.
PositionText StandardPosition();

} // namespace velmor
