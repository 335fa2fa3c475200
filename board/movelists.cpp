// Tests on the move lists.
#include "board/movelists.h"

namespace velmor {

namespace {

// Answers questions about single moves and whole lists by comparing squares, with MoveHits and
// MoveReaches serving as tests for AnyMove.
SquarePair To(const TMoveInfo& m) {
    return {m.ToFile, m.ToRank};
}

} // namespace

// An en-passant move hits only the square in Extra1, not the one it lands on; other special moves
// hit nothing.
bool MoveHits(const TMoveInfo& m, SquarePair s) {
    if (m.Special == SpecialNone) return To(m) == s;
    if (m.Special == SpecialEnPassant) return SquarePair{m.Extra1File, m.Extra1Rank} == s;
    return false;
}

bool MoveReaches(const TMoveInfo& m, SquarePair s) {
    return (m.Special == SpecialNone || m.Special == SpecialEnPassant) && To(m) == s;
}

bool AnyMove(const TMoveInfo* list, bool (*test)(const TMoveInfo&, SquarePair), SquarePair s) {
    // A null list counts as empty, and a record with Piece 0 ends the walk.
    for (const TMoveInfo* m = list; m && m->Piece != 0; ++m)
        if (test(*m, s)) return true;
    return false;
}

bool HasMoveFrom(const TMoveInfo* legal, const TMoveInfo* opponent, SquarePair s) {
    for (const TMoveInfo* list : {legal, opponent})
        for (const TMoveInfo* m = list; m && m->Piece != 0; ++m)
            if (m->FromFile == s.File && m->FromRank == s.Rank) return true;
    return false;
}

} // namespace velmor
