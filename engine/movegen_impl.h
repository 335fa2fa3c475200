// Inline bodies of the hot rules: attacks, making and taking back moves, and the generator
// pieces. Included at the end of engine/rules.h; not meant to be included on its own.
#pragma once

#include <cassert>
#include <cstdlib>

namespace velmor {

// ---- Attacks ---------------------------------------------------------------------------

inline bool PieceAttacks(const Position& pos, uint8_t piece, uint8_t colour, int from, int to) {
    if (piece == Pawn) return std::abs(to - from - PawnDir[colour]) == 1;
    int difference = to - from;
    if (difference < -119 || difference > 119) return false;
    const AttackEntry& entry = AttackFor(difference);
    if ((entry.Kinds & PieceBit[piece]) == 0) return false;
    if (piece == King || piece == Knight) return true;
    for (int square = from + entry.Step; square != to; square += entry.Step)
        if (pos.Cells[square].Piece != Empty) return false;
    return true;
}

inline bool PawnAttacks(const Position& pos, uint8_t colour, int square) {
    int behind = square - PawnDir[colour];
    for (int side : {-1, +1}) {
        int from = behind + side;
        if (OnBoard(from) && pos.Cells[from].Piece == Pawn && pos.Cells[from].Colour == colour)
            return true;
    }
    return false;
}

inline bool SquareAttacked(const Position& pos, uint8_t colour, int square) {
    if (PawnAttacks(pos, colour, square)) return true;
    const PieceEntry* list = pos.Lists[colour];
    for (int i = pos.OfficerLast[colour]; i >= 0; --i) {
        uint8_t piece = list[i].Piece;
        if (piece != Empty && piece != Pawn &&
            PieceAttacks(pos, piece, colour, list[i].Square, square))
            return true;
    }
    return false;
}

inline bool InCheck(const Position& pos) {
    return pos.HasKing(pos.Player) && SquareAttacked(pos, pos.Opponent, pos.KingSquare(pos.Player));
}

// ---- Board primitives ------------------------------------------------------------------

namespace cells {

// Exchanges two cells with all three bytes; the piece now on `first` gets its list entry
// pointed at `first`.
inline void Exchange(Position& pos, int first, int second) {
    EngineCell held = pos.Cells[first];
    pos.Cells[first] = pos.Cells[second];
    pos.Cells[second] = held;
    const EngineCell& moved = pos.Cells[first];
    assert(moved.Piece != Empty && moved.ListIndex < ListSize);
    pos.Lists[moved.Colour][moved.ListIndex].Square = static_cast<uint8_t>(first);
}

// Takes the piece off a cell; colour and list index stay so it can be put back in place.
inline void Remove(Position& pos, int square) {
    EngineCell& cell = pos.Cells[square];
    if (cell.Piece == Empty || cell.ListIndex >= ListSize) return;
    cell.Piece = Empty;
    pos.Lists[cell.Colour][cell.ListIndex].Piece = Empty;
}

// Puts a piece back on a cell through the list entry the cell kept.
inline void Put(Position& pos, int square, uint8_t piece, uint8_t colour) {
    EngineCell& cell = pos.Cells[square];
    if (cell.ListIndex >= ListSize) return;
    cell.Piece = piece;
    cell.Colour = colour;
    pos.Lists[colour][cell.ListIndex] = {static_cast<uint8_t>(square), piece};
}

inline void SetPiece(Position& pos, int square, uint8_t piece) {
    EngineCell& cell = pos.Cells[square];
    cell.Piece = piece;
    pos.Lists[cell.Colour][cell.ListIndex].Piece = piece;
}

inline int EnPassantVictim(const TEngineMove& m) {
    return (m.To & 0x0F) | (m.From & 0x70);
}

} // namespace cells

// ---- Making and taking back ------------------------------------------------------------

inline void MakeMove(Position& pos, const TEngineMove& m) {
    // 1. Take the captured piece off.
    if (m.Captured != 0) cells::Remove(pos, m.To);
    // 2. The mover goes to To; From keeps the taken piece's colour and list index.
    cells::Exchange(pos, m.To, m.From);
    // 3. The second half of castling, en passant and promotion.
    if (m.Special != 0) {
        if (m.Piece == King) {
            if (FileOf(m.To) == 6)
                cells::Exchange(pos, m.To - 1, m.To + 1);
            else
                cells::Exchange(pos, m.To + 1, m.To - 2);
        } else if (m.Piece == Pawn) {
            cells::Remove(pos, cells::EnPassantVictim(m));
        } else {
            cells::SetPiece(pos, m.To, m.Piece);
            uint8_t colour = pos.Cells[m.To].Colour;
            int index = pos.Cells[m.To].ListIndex;
            if (pos.OfficerLast[colour] < index)
                pos.OfficerLast[colour] = static_cast<int8_t>(index);
        }
    }
    assert(PositionIsConsistent(pos));
}

inline void UnmakeMove(Position& pos, const TEngineMove& m) {
    // 1. The mover goes back to From.
    cells::Exchange(pos, m.From, m.To);
    // 2. The captured piece returns to To.
    if (m.Captured != 0) cells::Put(pos, m.To, m.Captured, pos.Opponent);
    // 3. Undo the second half of a special move; OfficerLast is not lowered.
    if (m.Special != 0) {
        if (m.Piece == King) {
            if (FileOf(m.To) == 6)
                cells::Exchange(pos, m.To + 1, m.To - 1);
            else
                cells::Exchange(pos, m.To - 2, m.To + 1);
        } else if (m.Piece == Pawn) {
            cells::Put(pos, cells::EnPassantVictim(m), Pawn, pos.Opponent);
        } else {
            cells::SetPiece(pos, m.From, Pawn);
        }
    }
    assert(PositionIsConsistent(pos));
}

inline bool IsReversible(const TEngineMove& m) {
    return m.Piece != Empty && m.Piece != Pawn && m.Captured == 0 && m.Special == 0;
}

// ---- Generator pieces ------------------------------------------------------------------

template <class Sink> void GenCapturesOf(const Position& pos, int target, Sink&& sink) {
    const uint8_t player = pos.Player;
    const uint8_t victim = pos.Cells[target].Piece;
    const uint8_t to = static_cast<uint8_t>(target);
    // 1. Pawns, from the left and then the right; onto the last rank as four promotions.
    int behind = target - PawnDir[player];
    for (int side : {-1, +1}) {
        int from = behind + side;
        if (!OnBoard(from)) continue;
        const EngineCell& cell = pos.Cells[from];
        if (cell.Piece != Pawn || cell.Colour != player) continue;
        uint8_t f = static_cast<uint8_t>(from);
        if (target < 8 || target >= 112) {
            for (uint8_t piece = Queen; piece <= Knight; ++piece)
                sink(TEngineMove{to, f, 1, piece, victim});
        } else {
            sink(TEngineMove{to, f, 0, Pawn, victim});
        }
    }
    // 2. Officers from the last down to the king.
    const PieceEntry* list = pos.Lists[player];
    for (int i = pos.OfficerLast[player]; i >= 0; --i) {
        uint8_t piece = list[i].Piece;
        if (piece == Empty || piece == Pawn) continue;
        if (PieceAttacks(pos, piece, player, list[i].Square, target))
            sink(TEngineMove{to, list[i].Square, 0, piece, victim});
    }
}

template <class Sink> void GenCastlings(const Position& pos, Sink&& sink) {
    uint8_t base = pos.Player == White ? 0 : 112;
    TEngineMove shortCastling{static_cast<uint8_t>(base + 6), static_cast<uint8_t>(base + 4), 1,
                              King, 0};
    TEngineMove longCastling{static_cast<uint8_t>(base + 2), static_cast<uint8_t>(base + 4), 1,
                             King, 0};
    if (MoveFitsPosition(pos, shortCastling)) sink(shortCastling);
    if (MoveFitsPosition(pos, longCastling)) sink(longCastling);
}

template <class Sink> void GenQuietMoves(const Position& pos, int from, Sink&& sink) {
    const EngineCell* board = pos.Cells;
    const uint8_t piece = board[from].Piece;
    const uint8_t f = static_cast<uint8_t>(from);
    auto emit = [&](int to, uint8_t special, uint8_t moved) {
        sink(TEngineMove{static_cast<uint8_t>(to), f, special, moved, 0});
    };
    switch (piece) {
    case King:
        for (int i = 7; i >= 0; --i) {
            int to = from + Dir[i];
            if (OnBoard(to) && board[to].Piece == Empty) emit(to, 0, King);
        }
        break;
    case Knight:
        for (int i = 7; i >= 0; --i) {
            int to = from + KnightDir[i];
            if (OnBoard(to) && board[to].Piece == Empty) emit(to, 0, Knight);
        }
        break;
    case Queen:
    case Rook:
    case Bishop: {
        int first = piece == Bishop ? 4 : 0;
        int last = piece == Rook ? 3 : 7;
        for (int i = last; i >= first; --i)
            for (int to = from + Dir[i]; OnBoard(to) && board[to].Piece == Empty; to += Dir[i])
                emit(to, 0, piece);
        break;
    }
    case Pawn: {
        int step = PawnDir[board[from].Colour];
        int to = from + step;
        if (!OnBoard(to) || board[to].Piece != Empty) break;
        if (to < 8 || to >= 112) {
            for (uint8_t promoted = Queen; promoted <= Knight; ++promoted) emit(to, 1, promoted);
            break;
        }
        emit(to, 0, Pawn);
        int twice = to + step;
        if ((from < 24 || from >= 96) && OnBoard(twice) && board[twice].Piece == Empty)
            emit(twice, 0, Pawn);
        break;
    }
    default: break;
    }
}

template <class Sink> void GenEnPassant(const Position& pos, Sink&& sink) {
    int passed;
    if (pos.GameLength > 0) {
        const TEngineMove& last = pos.History(pos.Ply - 1);
        if (last.Piece != Pawn || std::abs(last.To - last.From) < 32) return;
        passed = last.To;
    } else {
        int ep = pos.SetupEpSquare;
        if (!OnBoard(ep)) return;
        passed = pos.Player == White ? ep - 16 : ep + 16;
    }
    int target = passed + PawnDir[pos.Player];
    if (!OnBoard(passed) || !OnBoard(target)) return;
    for (int side : {-1, +1}) {
        int from = passed + side;
        if (!OnBoard(from)) continue;
        TEngineMove m{static_cast<uint8_t>(target), static_cast<uint8_t>(from), 1, Pawn, 0};
        if (MoveFitsPosition(pos, m)) sink(m);
    }
}

// The full generator in its fixed order, handing each move to a sink.
template <class Sink> void GenerateAllInto(const Position& pos, Sink&& sink) {
    // 1. Captures, victim by victim in list order; the king is never a victim.
    const uint8_t opponent = pos.Opponent;
    const PieceEntry* victims = pos.Lists[opponent];
    for (int i = 1; i <= pos.PieceLast[opponent]; ++i)
        if (victims[i].Piece != Empty) GenCapturesOf(pos, victims[i].Square, sink);
    // 2. Castling, short before long.
    GenCastlings(pos, sink);
    // 3. Quiet moves from the last list entry down to the king.
    const PieceEntry* own = pos.Lists[pos.Player];
    for (int i = pos.PieceLast[pos.Player]; i >= 0; --i)
        if (own[i].Piece != Empty) GenQuietMoves(pos, own[i].Square, sink);
    // 4. En passant.
    GenEnPassant(pos, sink);
}

} // namespace velmor
