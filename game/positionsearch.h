// Finding the games of a library that reach a position: every game is replayed with the
// rules alone (no search), on as many threads as the machine has cores, and each position
// it passes through is compared with the one sought.
#pragma once

#include "engine/types.h"
#include "game/gamelibrary.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmor {

// What makes two positions the same for the search: the placement, the side to move, the
// castling rights and an en-passant capture. An en-passant square no pawn can capture on is
// left out, so that a position written with or without it after a double step is the same.
struct TPositionKey {
    std::array<uint8_t, 64> Squares{};
    uint8_t Side = 0;
    uint8_t Castling[2] = {0, 0};
    uint8_t EpFile = 0;
    friend bool operator==(const TPositionKey&, const TPositionKey&) = default;
};

TPositionKey PositionKeyOf(const TBoardArray& board, const TPositionInfo& info, uint8_t sideToMove);
// The first four fields of a FEN (more are allowed); false when it holds no board of eight
// ranks.
bool PositionKeyOfFen(std::string_view fen, TPositionKey& key);

struct TPositionMatch {
    size_t Game = 0;
    // The plies made from the game's start until the position first stands on the board.
    int Ply = 0;
};

// The games of the open library that reach the position, in the library's order. threads:
// 0 for one per core. The progress hears the games done of all; when it says stop, the
// search ends with what it found so far.
std::vector<TPositionMatch> FindPosition(const TGameLibrary& library, const TPositionKey& key,
                                         unsigned threads = 0, const TProgress& progress = {});

// The library's rows of the matches, each with its ply.
TLibraryTable MatchRows(const TGameLibrary& library, const std::vector<TPositionMatch>& matches);

} // namespace velmor
