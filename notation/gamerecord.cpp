// The game record's bookkeeping.
#include "notation/gamerecord.h"

#include <algorithm>

namespace velmor {

int GameRecord::EntryCount() const {
    return std::clamp(EndPly - FirstPly, 0, static_cast<int>(GameEntries.size()));
}

const TGameEntry* GameRecord::EntryOfPly(int ply) const {
    const int index = ply - FirstPly;
    if (index < 0 || index >= EntryCount()) return nullptr;
    return &GameEntries[static_cast<size_t>(index)];
}

void GameRecord::Clear(int firstPly) {
    GameEntries.clear();
    GameComment.clear();
    FirstPly = firstPly;
    CurrentPly = firstPly - 1;
    EndPly = firstPly;
    Winner = White;
}

bool GameRecord::AddEntry(const TMoveInfo& move) {
    CurrentPly = std::max(CurrentPly + 1, FirstPly);
    const size_t index = static_cast<size_t>(CurrentPly - FirstPly);
    if (GameEntries.size() <= index) GameEntries.resize(index + 1);
    TGameEntry& entry = GameEntries[index];
    if (CurrentPly < EndPly && !MovesDiffer(entry.Move, move)) return false;
    entry.Move = move;
    entry.EngineMove = false;
    GameEntries.resize(index + 1);
    EndPly = CurrentPly + 1;
    return true;
}

TMoveInfo ResignationEntry() {
    TMoveInfo entry;
    entry.State = gsLost;
    return entry;
}

TMoveInfo DrawEntry() {
    TMoveInfo entry;
    entry.State = gsDrawAgreed;
    return entry;
}

// A real move can carry state 4 too (the engine judging itself lost), so the pseudo-moves
// are told apart by having no piece.
bool IsResignationEntry(const TMoveInfo& move) {
    return move.State == gsLost && move.Piece == Empty;
}

bool IsDrawEntry(const TMoveInfo& move) {
    return move.State == gsDrawAgreed && move.Piece == Empty;
}

int GameRecord::BoardPly() const {
    const TGameEntry* entry = EntryOfPly(CurrentPly);
    if (entry && (IsResignationEntry(entry->Move) || IsDrawEntry(entry->Move)))
        return CurrentPly - 1;
    return CurrentPly;
}

} // namespace velmor
