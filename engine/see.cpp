#include "engine/see.h"

#include "engine/rules.h"
#include "engine/strongeval.h"

#include <algorithm>
#include <cstdint>

namespace velmor {

namespace {

// The king may take part, but only as the last capture of an exchange.
constexpr int KingExchangeValue = 20000;

int ExchangeValue(uint8_t piece) {
    return piece == King ? KingExchangeValue : StrongPieceValue[piece];
}

// The board as the exchange leaves it: the pieces that have already captured are gone, so
// the ones behind them on the same line join in.
struct Exchange {
    const Position& Pos;
    int To;
    // One bit a cell: the exchange runs for every capture the search orders, so the board
    // of gone pieces must cost nothing to clear.
    uint64_t GoneBits[2] = {0, 0};

    bool Gone(int square) const { return (GoneBits[square >> 6] >> (square & 63)) & 1; }
    void SetGone(int square, bool gone) {
        const uint64_t bit = uint64_t{1} << (square & 63);
        GoneBits[square >> 6] = gone ? GoneBits[square >> 6] | bit : GoneBits[square >> 6] & ~bit;
    }

    bool Reaches(int from, uint8_t piece, uint8_t colour) const {
        if (piece == Pawn) return PieceAttacks(Pos, Pawn, colour, from, To);
        const int difference = To - from;
        if (difference < -119 || difference > 119) return false;
        const AttackEntry& entry = AttackFor(difference);
        if ((entry.Kinds & PieceBit[piece]) == 0) return false;
        if (piece == King || piece == Knight) return true;
        for (int square = from + entry.Step; square != To; square += entry.Step)
            if (Pos.Cells[square].Piece != Empty && !Gone(square)) return false;
        return true;
    }

    // The square of colour's least valuable piece that can capture on To, or -1.
    int LeastAttacker(uint8_t colour) const {
        const int behind = To - PawnDir[colour];
        for (int side : {-1, +1}) {
            const int from = behind + side;
            if (OnBoard(from) && !Gone(from) && Pos.Cells[from].Piece == Pawn &&
                Pos.Cells[from].Colour == colour)
                return from;
        }
        int best = -1;
        int bestValue = 0;
        for (int i = 0; i <= Pos.OfficerLast[colour]; ++i) {
            const PieceEntry& e = Pos.Lists[colour][i];
            if (e.Piece == Empty || e.Piece == Pawn || Gone(e.Square) || e.Square == To) continue;
            const int value = ExchangeValue(e.Piece);
            if (best >= 0 && value >= bestValue) continue;
            if (!Reaches(e.Square, e.Piece, colour)) continue;
            best = e.Square;
            bestValue = value;
        }
        return best;
    }
};

} // namespace

int StaticExchange(const Position& pos, const TEngineMove& m) {
    // 1. The move itself: what it takes, and what then stands on the square.
    const bool enPassant = m.Special != 0 && m.Piece == Pawn;
    const bool promotion = m.Special != 0 && m.Piece != King && m.Piece != Pawn;
    if (m.Special != 0 && m.Piece == King) return 0;
    Exchange x{pos, m.To};
    x.SetGone(m.From, true);
    if (enPassant) x.SetGone(cells::EnPassantVictim(m), true);
    int gain[40];
    gain[0] = enPassant ? StrongPieceValue[Pawn] : m.Captured != 0 ? ExchangeValue(m.Captured) : 0;
    if (promotion) gain[0] += StrongPieceValue[m.Piece] - StrongPieceValue[Pawn];
    int onSquare = ExchangeValue(m.Piece);
    uint8_t side = pos.Cells[m.From].Colour ^ 1;
    // 2. The captures in turn, each by the least valuable piece; gain[d] is what the side
    //    making capture d has won if the exchange ended there.
    int d = 0;
    while (d < 39) {
        const int from = x.LeastAttacker(side);
        if (from < 0) break;
        const uint8_t piece = pos.Cells[from].Piece;
        // A king cannot take on a square the other side still holds.
        if (piece == King) {
            x.SetGone(from, true);
            const bool defended = x.LeastAttacker(side ^ 1) >= 0;
            x.SetGone(from, false);
            if (defended) break;
        }
        ++d;
        gain[d] = onSquare - gain[d - 1];
        onSquare = ExchangeValue(piece);
        x.SetGone(from, true);
        side ^= 1;
    }
    // 3. Back from the end: each side stops where going on would lose.
    while (d > 0) {
        gain[d - 1] = -std::max(-gain[d - 1], gain[d]);
        --d;
    }
    return gain[0];
}

} // namespace velmor
