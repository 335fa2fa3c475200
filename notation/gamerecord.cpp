// The game record's bookkeeping.
#include "notation/gamerecord.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmor {

// Clamped at both ends: an EndPly below FirstPly counts as 0, and an EndPly beyond the stored
// entries counts only what is there. The vector may also be longer than the count, since a comment
// can be stored in a slot ahead of its move.
int GameRecord::EntryCount() const {
    return std::clamp(EndPly - FirstPly, 0, static_cast<int>(GameEntries.size()));
}

// Bounds come from EntryCount, not the vector's size, so a slot past EndPly gives null. The
// pointer leads into GameEntries and dies with any resize of it.
const TGameEntry* GameRecord::EntryOfPly(int ply) const {
    const int index = ply - FirstPly;
    if (index < 0 || index >= EntryCount()) return nullptr;
    return &GameEntries[static_cast<size_t>(index)];
}

TGameEntry* GameRecord::EntryOfPly(int ply) {
    return const_cast<TGameEntry*>(std::as_const(*this).EntryOfPly(ply));
}

// NextId is left running, so Ids from the game before are not handed out again. CurrentPly lands
// one before firstPly: with firstPly 1 it is 0, and SideToMove gives Black.
void GameRecord::Clear(int firstPly) {
    GameEntries.clear();
    GameComment.clear();
    MoreGameComments.clear();
    GameNags.clear();
    FirstPly = firstPly;
    CurrentPly = firstPly - 1;
    EndPly = firstPly;
    Winner = White;
}

TAddResult GameRecord::AddEntry(const TMoveInfo& move, bool newLine) {
    CurrentPly = std::max(CurrentPly + 1, FirstPly);
    const size_t index = static_cast<size_t>(CurrentPly - FirstPly);
    const size_t count = static_cast<size_t>(EntryCount());
    TGameEntry fresh;
    fresh.Move = move;
    // The Id is taken up front; the two paths below that drop fresh give it back by lowering
    // NextId.
    fresh.Id = NextId++;
    if (index >= count) {
        // Past the end the line goes on. A comment stored there ahead of its move stays.
        if (index < GameEntries.size()) fresh.Comment = std::move(GameEntries[index].Comment);
        GameEntries.resize(index);
        GameEntries.push_back(std::move(fresh));
        EndPly = CurrentPly + 1;
        return TAddResult::arNew;
    }
    // Drops slots beyond the counted entries, so a tail moved into a variation holds real moves
    // only.
    GameEntries.resize(count);
    TGameEntry& shown = GameEntries[index];
    if (!newLine) {
        // CurrentPly has already advanced, so a redo only steps onto the recorded entry, which
        // keeps its own comments, value and Id.
        if (!MovesDiffer(shown.Move, move)) {
            --NextId;
            return TAddResult::arRedo;
        }
        for (size_t k = 0; k < shown.Variations.size(); ++k) {
            const TGameLine& line = shown.Variations[k];
            if (line.empty() || MovesDiffer(line.front().Move, move)) continue;
            --NextId;
            SelectLine(index, k);
            return TAddResult::arEnteredLine;
        }
    }
    // A new variation, ranked after every line that starts here; the shown tail and the
    // other lines become its alternatives.
    int lastRank = shown.Rank;
    // With the shown line at rank 0 and variations at 1 and 2, the new line gets 3.
    for (const TGameLine& line : shown.Variations)
        if (!line.empty()) lastRank = std::max(lastRank, line.front().Rank);
    fresh.Rank = lastRank + 1;
    // The alternatives leave the old head before the tail is moved, so they hang on the new head
    // instead of being buried one level deeper.
    fresh.Variations = std::move(shown.Variations);
    shown.Variations.clear();
    const auto from = GameEntries.begin() + static_cast<std::ptrdiff_t>(index);
    // Adding at ply 2 of a five-entry line that starts at ply 0 moves entries 2 to 4 into the
    // variation; the shown line then has three entries and EndPly is 3.
    fresh.Variations.emplace_back(std::make_move_iterator(from),
                                  std::make_move_iterator(GameEntries.end()));
    GameEntries.resize(index);
    GameEntries.push_back(std::move(fresh));
    EndPly = CurrentPly + 1;
    return TAddResult::arNew;
}

int NagOfSign(std::string_view sign) {
    static constexpr std::pair<std::string_view, int> Signs[] = {
        {"!", 1},   {"?", 2},   {"!!", 3},   {"??", 4},   {"!?", 5},  {"?!", 6}, {"=", 10},
        {"+=", 14}, {"=+", 15}, {"+/-", 16}, {"-/+", 17}, {"+-", 18}, {"-+", 19}};
    // The whole text must match, so "!!" is not taken for "!".
    for (const auto& [text, nag] : Signs)
        if (text == sign) return nag;
    return 0;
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
