// Judging a position (check, mate, stalemate, the drawing rules), matching a user's move
// against the legal moves, listing moves and testing whether a position can be played.
#include "engine/rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmor {

// Plies since the last capture or pawn move. Castling cannot be undone, so repetitions end at
// it, but it is neither a capture nor a pawn move and so does not restart the fifty-move count.
int ReversibleCount(const Position& pos) {
    auto counts = [](const TEngineMove& m) {
        return IsReversible(m) || (m.Piece == King && m.Special != 0 && m.Captured == 0);
    };
    int count = 0;
    for (int ply = pos.Ply; ply >= HistoryFirst && counts(pos.History(ply)); --ply) ++count;
    return count;
}

// Finds repetitions from the moves alone: walking back through the reversible tail, a
// position T plies back repeats when every piece that moved since then stands where it
// stood at T.
int RepetitionCount(const Position& pos, bool limited) {
    auto move = [&pos](int index) -> const TEngineMove& { return pos.History(index); };
    int L = pos.Ply + 1;
    // 1. The reversible tail F..L-1.
    int F = L;
    while (F - 1 >= HistoryFirst && IsReversible(move(F - 1))) {
        --F;
        if (limited && F <= L - 4) break;
    }
    // 2. Fewer than four reversible plies cannot repeat.
    int result = 1;
    int count = 1;
    int T = L - 4;
    if (F > T) return result;
    int j = L;
    while (true) {
        // 3. The next move back, and the square its piece went to.
        --j;
        int c = move(j).To;
        bool movedOn = false;
        // a. A later move of the same side left that square again.
        for (int k = j + 2; k < L; k += 2)
            if (move(k).From == c) {
                movedOn = true;
                break;
            }
        if (!movedOn) {
            // b. Trace the piece back to where it stood.
            int d = move(j).From;
            int k = j;
            do {
                if (k - 2 < F) return result;
                k -= 2;
                if (move(k).To == d) d = move(k).From;
            } while (!(d == c && k <= T + 1));
            // c. It came back only before T: the candidate position moves further back (to
            //    an even distance, so the same side is to move), and the moves are checked
            //    again from the newest.
            if (k < T) {
                T = k;
                if ((L - T) % 2 != 0) {
                    if (F == T) return result;
                    T = T - 1;
                }
                j = L;
            }
        }
        // d. More moves to check since T.
        if (T < j) continue;
        // e. The position T repeats the current one.
        ++count;
        result = count;
        if (T - 2 < F) return result;
        L = T;
        T = T - 2;
        j = L;
    }
}

bool HasMatingMaterial(const Position& pos) {
    int bishops[2] = {0, 0};
    int knights[2] = {0, 0};
    for (int colour = 0; colour < 2; ++colour)
        for (int i = 0; i <= pos.PieceLast[colour]; ++i) {
            switch (pos.Lists[colour][i].Piece) {
            case Queen:
            case Rook:
            case Pawn: return true;
            case Bishop: ++bishops[colour]; break;
            case Knight: ++knights[colour]; break;
            default: break;
            }
        }
    const int wb = bishops[White], bb = bishops[Black], wn = knights[White], bn = knights[Black];
    return wb >= 2 || bb >= 2 || (wb >= 1 && wn >= 1) || (bb >= 1 && bn >= 1) ||
           (wn >= 2 && bn >= 1) || (bn >= 2 && wn >= 1) || (wn >= 2 && bb >= 1) ||
           (bn >= 2 && wb >= 1) || wn >= 3 || bn >= 3;
}

namespace {
bool HasLegalMove(Position& pos) {
    RaisedPly raised(pos);
    bool found = false;
    GenerateAllInto(pos, [&](const TEngineMove& m) {
        if (!found && !LeavesKingInCheck(pos, m)) found = true;
    });
    return found;
}
} // namespace

GameStateResult EvaluateGameState(Position& pos, int lastValue) {
    // 1. A legal move, looked for with Ply raised by one.
    return EvaluateGameState(pos, lastValue, HasLegalMove(pos));
}

GameStateResult EvaluateGameState(Position& pos, int lastValue, bool canMove) {
    GameStateResult result;
    // 2. Check, and the half-move count.
    bool inCheck = InCheck(pos);
    // The set-up count runs on only while every move since the set-up was reversible: a
    // capture or pawn move restarts the count. It comes from outside (a file, a dialog): the
    // sum must not wrap.
    const int reversible = ReversibleCount(pos);
    const int tailEnd = pos.Ply - reversible;
    const bool sinceSetup = tailEnd < HistoryFirst || pos.History(tailEnd).Piece == Empty;
    result.HalfMoves = static_cast<int32_t>(
        std::min<int64_t>(int64_t{reversible} + (sinceSetup ? pos.SetupHalfMoves : 0),
                          std::numeric_limits<int32_t>::max()));
    // 3. Mate and stalemate.
    if (!canMove) {
        result.State = inCheck ? gsCheckmate : gsStalemate;
        return result;
    }
    // 4. Nothing played since setup: the state given then (a check shows even when the
    //    set-up state said normal).
    if (pos.GameLength == 0) {
        result.State = pos.SetupState == gsNormal && inCheck ? uint8_t{gsCheck} : pos.SetupState;
        result.HalfMoves = pos.SetupHalfMoves;
        return result;
    }
    // 5. Check and the drawing rules by moves.
    if (inCheck) {
        result.State = gsCheck;
        return result;
    }
    if (result.HalfMoves >= 100) {
        result.State = gsFiftyMoves;
        return result;
    }
    if (RepetitionCount(pos, false) >= 3) {
        result.State = gsRepetition;
        return result;
    }
    // 6. The search found a forced mate.
    if (lastValue >= 29824) {
        result.State = gsMateAnnounced;
        result.MateIn = (31936 - lastValue) / 256;
        return result;
    }
    // 7. Material.
    if (!HasMatingMaterial(pos)) {
        result.State = gsNoMaterial;
        return result;
    }
    // 8. The search judged its side lost.
    result.State = lastValue > -25500 && lastValue < -2176 ? gsLost : gsNormal;
    return result;
}

namespace {
bool Agrees(const TEngineMove& m, const TEngineMove& pattern) {
    return (!OnBoard(pattern.To) || pattern.To == m.To) &&
           (!OnBoard(pattern.From) || pattern.From == m.From) &&
           (pattern.Piece == 0 || pattern.Piece == m.Piece);
}
} // namespace

int FindMove(Position& pos, const TEngineMove& pattern, TEngineMove& found) {
    // 1. Generate for the side to move.
    RaisedPly raised(pos);
    MoveList list;
    GenerateAll(pos, list);
    // 2. One candidate; a pawn move wins over a piece move to the same pattern.
    int candidate = -1;
    for (int i = 0; i < list.Count; ++i) {
        const TEngineMove& m = list.Moves[i];
        if (!Agrees(m, pattern)) continue;
        if (candidate < 0) {
            candidate = i;
            continue;
        }
        bool pawn = m.Piece == Pawn;
        bool candidatePawn = list.Moves[candidate].Piece == Pawn;
        if (pawn && !candidatePawn) {
            candidate = i;
        } else if (!pawn && candidatePawn) {
            continue;
        } else {
            return FindAmbiguous;
        }
    }
    // 3. None, an illegal one, or the move.
    int result = FindNoSuchMove;
    if (candidate >= 0) {
        result = LeavesKingInCheck(pos, list.Moves[candidate]) ? FindLeavesCheck : FindOk;
        if (result == FindOk) found = list.Moves[candidate];
    }
    return result;
}

bool MatchEnteredMove(Position& pos, TMoveInfo pattern, TEngineMove& found) {
    // 1. A pawn reaching the last rank becomes a queen unless told otherwise.
    if ((pattern.Piece == 0 || pattern.Piece == Pawn) &&
        (pattern.ToRank == 1 || pattern.ToRank == 8))
        pattern.Piece = Queen;
    // 2. With the origin's rank given, one test; otherwise ranks 1..8 in turn.
    if (pattern.FromRank != 0)
        return FindMove(pos, MoveInfoToEngine(pattern, true), found) == FindOk;
    for (uint8_t rank = 1; rank <= 8; ++rank) {
        pattern.FromRank = rank;
        if (FindMove(pos, MoveInfoToEngine(pattern, true), found) == FindOk) return true;
    }
    return false;
}

int ListMoves(Position& pos, const TMoveInfo& pattern, TMoveInfo* out, int count) {
    TEngineMove wanted = MoveInfoToEngine(pattern, true);
    RaisedPly raised(pos);
    MoveList list;
    GenerateAll(pos, list);
    int i = 0;
    for (int k = 0; k < list.Count && i <= count; ++k) {
        const TEngineMove& m = list.Moves[k];
        if (!Agrees(m, wanted) || LeavesKingInCheck(pos, m)) continue;
        out[i++] = EngineToMoveInfo(m);
    }
    if (i > count) {
        out[count] = TMoveInfo{};
        return 3;
    }
    out[i] = TMoveInfo{};
    return 0;
}

int ListOpponentMoves(Position& pos, const TMoveInfo& pattern, TMoveInfo* out, int count) {
    std::swap(pos.Player, pos.Opponent);
    int result = ListMoves(pos, pattern, out, count);
    std::swap(pos.Player, pos.Opponent);
    return result;
}

bool IsPositionValid(Position& pos) {
    if (pos.Unplayable) return false;
    // Kings, pawns on the edge ranks and the number of pieces, from the board itself.
    int kings[2] = {0, 0};
    int pieces = 0;
    for (int square = 0; square < 128; ++square) {
        if (!OnBoard(square)) continue;
        const EngineCell& cell = pos.Cells[square];
        if (cell.Piece == Empty) continue;
        ++pieces;
        if (cell.Piece == King) ++kings[cell.Colour];
        if (cell.Piece == Pawn && (square < 8 || square >= 112)) return false;
    }
    if (kings[White] != 1 || kings[Black] != 1 || pieces > 32) return false;
    // The side not to move must not be in check (nor mated).
    std::swap(pos.Player, pos.Opponent);
    bool attacked = InCheck(pos);
    std::swap(pos.Player, pos.Opponent);
    return !attacked;
}

} // namespace velmor
