// The game in progress as plain data: the recorded entries with their comments, the ply
// numbers that place them, the winner of a decided game and the legal moves of the position
// shown. The main window owns one; the move text, the move list and the parser read it.
#pragma once

#include "engine/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

// One recorded ply: the move (or a resignation or agreed-draw pseudo-move) and the comment
// that follows it.
struct TGameEntry {
    TMoveInfo Move;
    std::string Comment;
    // The engine chose this move in play, so Move.Value is its evaluation; a user's move
    // carries whatever value the engine last had.
    bool EngineMove = false;
};

// The most legal moves kept for one position; the list has room for one more record, the
// all-zero end record (so it is filled with the engine's ListMoves and count MaxLegalMoves).
constexpr int MaxLegalMoves = 351;

struct GameRecord {
    // Ply p is a White move when p is even, and belongs to move number p div 2 + 1. The entry
    // of ply p is GameEntries[p - FirstPly].
    std::vector<TGameEntry> GameEntries;
    std::string GameComment;
    int FirstPly = 0;
    // The last ply made on the board; FirstPly - 1 when none.
    int CurrentPly = -1;
    // One past the ply of the last entry.
    int EndPly = 0;
    uint8_t Winner = White;

    // The legal moves of the side to move, ended by an all-zero record, and the position
    // facts of the position shown. Game control renews both after every change.
    TMoveInfo LegalMoves[MaxLegalMoves + 1]{};
    TPositionInfo CurrentInfo{};

    // The parser reads descriptive notation first once a text was read that way.
    bool DescriptiveMode = false;

    // Game control installs its time-limit test here; without one no limit ever expires.
    std::function<bool()> TimeExpired;

    uint8_t SideToMove() const { return (CurrentPly & 1) ? White : Black; }
    uint8_t SideThatMoved() const { return SideToMove() == White ? Black : White; }

    // The last ply that moved a piece: CurrentPly, or the ply before it when that is a
    // resignation or agreed draw, which leaves the side to move as it was.
    int BoardPly() const;

    // The number of entries, never more than are stored.
    int EntryCount() const;
    // The entry of a ply, or null when the ply has none.
    const TGameEntry* EntryOfPly(int ply) const;

    // Starts an empty game whose first ply is firstPly.
    void Clear(int firstPly);
    // Makes the ply after CurrentPly with this move. A move that differs from the entry
    // recorded there (or is past the end) is new: it is stored, its comment kept, and the
    // entries after it that could have been redone are cut off; true. The recorded move
    // itself is a redo and leaves the record alone; false.
    bool AddEntry(const TMoveInfo& move);
};

// Resignation and agreed-draw pseudo-moves: the state code with every other field zero.
TMoveInfo ResignationEntry();
TMoveInfo DrawEntry();
bool IsResignationEntry(const TMoveInfo& move);
bool IsDrawEntry(const TMoveInfo& move);

} // namespace velmor
