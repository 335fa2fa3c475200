// The attack table, castling and en-passant rights, and the full move generator.
#include "engine/rules.h"

#include <cstdlib>

namespace velmor {

AttackEntry AttackTable[239];

void BuildAttackTable() {
    for (AttackEntry& entry : AttackTable) entry = AttackEntry{};
    for (int i = 0; i < 8; ++i) {
        uint8_t kinds = i < 4 ? (QueenBit | RookBit) : (QueenBit | BishopBit);
        for (int k = 1; k <= 7; ++k)
            AttackTable[Dir[i] * k + 119] = {kinds, static_cast<int8_t>(Dir[i])};
        AttackTable[Dir[i] + 119].Kinds |= KingBit;
        AttackTable[KnightDir[i] + 119] = {KnightBit, static_cast<int8_t>(KnightDir[i])};
    }
}

namespace {
// The table is needed by every position; build it before main so no caller can forget.
const bool AttackTableReady = (BuildAttackTable(), true);

bool Holds(const Position& pos, int square, uint8_t piece, uint8_t colour) {
    const EngineCell& cell = pos.Cells[square];
    return cell.Piece == piece && cell.Colour == colour;
}
} // namespace

uint8_t CastlingAvailable(const Position& pos, uint8_t colour) {
    // Each piece must stand on its square, unmoved since setup; one walk back through the
    // history serves all three squares.
    const int base = colour == White ? 0 : 112;
    const uint8_t rights = pos.SetupCastling[colour];
    if ((rights & 3) == 0 || !Holds(pos, base + 4, King, colour)) return 0;
    const int longRook = (rights & 1) && Holds(pos, base + 0, Rook, colour) ? base + 0 : -1;
    const int shortRook = (rights & 2) && Holds(pos, base + 7, Rook, colour) ? base + 7 : -1;
    if (longRook < 0 && shortRook < 0) return 0;
    uint8_t result = (longRook >= 0 ? 1 : 0) | (shortRook >= 0 ? 2 : 0);
    for (int ply = pos.Ply - 1; ply > HistoryFirst && result != 0; --ply) {
        const TEngineMove& m = pos.History(ply);
        if (m.Piece == Empty) break;
        if (m.To == base + 4) return 0;
        if (m.To == longRook) result &= ~1;
        if (m.To == shortRook) result &= ~2;
    }
    return result;
}

void NextMoveRights(Position& pos, TPositionInfo& info) {
    {
        RaisedPly raised(pos);
        info.Castling[White] = CastlingAvailable(pos, White);
        info.Castling[Black] = CastlingAvailable(pos, Black);
    }
    SquarePair ep;
    const TEngineMove& last = pos.History(pos.Ply);
    if (pos.GameLength == 0)
        ep = SquareToPair(pos.SetupEpSquare);
    else if (last.Piece == Pawn && last.Special == 0 && std::abs(last.To - last.From) >= 32)
        ep = SquareToPair(static_cast<uint8_t>((last.To + last.From) / 2));
    info.EpFile = ep.File;
    info.EpRank = ep.Rank;
}

bool MoveFitsPosition(const Position& pos, const TEngineMove& m) {
    const EngineCell* board = pos.Cells;
    if (!OnBoard(m.From) || !OnBoard(m.To)) return false;
    const uint8_t player = pos.Player;
    const uint8_t opponent = pos.Opponent;
    // 1. Castling: the right, empty squares between, and no attacked square on the way.
    if (m.Special != 0 && m.Piece == King) {
        uint8_t needed = m.From < m.To ? 2 : 1;
        int middle = (m.To + m.From) / 2;
        if (board[m.To].Piece != Empty || board[middle].Piece != Empty) return false;
        if (needed == 1 && board[m.To - 1].Piece != Empty) return false;
        if ((CastlingAvailable(pos, player) & needed) == 0) return false;
        return !SquareAttacked(pos, opponent, m.From) && !SquareAttacked(pos, opponent, m.To) &&
               !SquareAttacked(pos, opponent, middle);
    }
    // 2. En passant: right after the double step, or on the square given at setup. The
    //    passed pawn must really stand beside the capturing one, so a set-up square that
    //    does not fit the board never takes a phantom pawn.
    if (m.Special != 0 && m.Piece == Pawn) {
        if (board[m.From].Piece != Pawn || board[m.From].Colour != player) return false;
        if (pos.GameLength == 0) {
            if (m.To != pos.SetupEpSquare) return false;
        } else {
            const TEngineMove& last = pos.History(pos.Ply - 1);
            if (last.Piece != Pawn || std::abs(last.To - last.From) < 32) return false;
            if (m.To != (last.To + last.From) / 2) return false;
        }
        int victim = cells::EnPassantVictim(m);
        return board[m.To].Piece == Empty && board[victim].Piece == Pawn &&
               board[victim].Colour == opponent && std::abs(m.To - m.From - PawnDir[player]) == 1;
    }
    // 3. Any other move: the right piece on From, the remembered victim on To.
    const EngineCell& from = board[m.From];
    uint8_t expected = m.Special != 0 ? Pawn : m.Piece;
    if (from.Piece != expected || from.Colour != player) return false;
    const EngineCell& to = board[m.To];
    if (to.Piece != m.Captured) return false;
    if (m.Captured != 0 && to.Colour != opponent) return false;
    if (expected == Pawn) {
        int difference = m.To - m.From;
        if (m.Captured != 0) return std::abs(difference - PawnDir[player]) == 1;
        if (difference == PawnDir[player]) return true;
        return difference == 2 * PawnDir[player] && board[m.From + PawnDir[player]].Piece == Empty;
    }
    return PieceAttacks(pos, m.Piece, player, m.From, m.To);
}

bool LeavesKingInCheck(Position& pos, const TEngineMove& m) {
    MakeMove(pos, m);
    bool check =
        pos.HasKing(pos.Player) && SquareAttacked(pos, pos.Opponent, pos.KingSquare(pos.Player));
    UnmakeMove(pos, m);
    return check;
}

void GenerateAll(const Position& pos, MoveList& list) {
    list.Clear();
    GenerateAllInto(pos, [&list](const TEngineMove& m) {
        if (list.Count < MaxMoves) list.Add(m);
    });
}

void PlayGameMove(Position& pos, const TEngineMove& m) {
    ++pos.Ply;
    ++pos.GameLength;
    MakeMove(pos, m);
    std::swap(pos.Player, pos.Opponent);
    pos.RootSide = pos.Player;
}

void PlayRecordedGameMove(Position& pos, const TEngineMove& m) {
    pos.History(pos.Ply + 1) = m;
    PlayGameMove(pos, m);
    ShiftHistory(pos);
}

void TakeBackGameMove(Position& pos, const TEngineMove& m) {
    std::swap(pos.Player, pos.Opponent);
    pos.RootSide = pos.Player;
    UnmakeMove(pos, m);
    --pos.GameLength;
    --pos.Ply;
}

} // namespace velmor
