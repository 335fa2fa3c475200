// Perft: every legal move to a fixed depth, counted at the last ply without being made.
#include "engine/perft.h"

#include "engine/rules.h"

namespace velmor {

namespace {

// Legality without making the move: the checks and pins against the own king are found once
// per node, and each pseudo-legal move is then judged from them. King moves and en passant
// (which can uncover the king along a rank) are tried on the board.
class LegalityFilter {
public:
    explicit LegalityFilter(Position& pos) : pos_(pos) {
        const uint8_t player = pos.Player;
        const uint8_t opponent = pos.Opponent;
        hasKing_ = pos.HasKing(player);
        if (!hasKing_) return;
        king_ = pos.KingSquare(player);
        const EngineCell* board = pos.Cells;
        // Pawn and knight checks.
        int behind = king_ + PawnDir[player];
        for (int side : {-1, +1}) {
            int from = behind + side;
            if (OnBoard(from) && board[from].Piece == Pawn && board[from].Colour == opponent)
                AddChecker(from, 0);
        }
        for (int step : KnightDir) {
            int from = king_ + step;
            if (OnBoard(from) && board[from].Piece == Knight && board[from].Colour == opponent)
                AddChecker(from, 0);
        }
        // Sliders along the eight lines: a check, or a pin of the first own piece.
        for (int i = 0; i < 8; ++i) {
            const int step = Dir[i];
            const uint8_t sliderBit = i < 4 ? RookBit : BishopBit;
            int square = king_ + step;
            int shield = -1;
            for (; OnBoard(square); square += step) {
                const EngineCell& cell = board[square];
                if (cell.Piece == Empty) continue;
                if (cell.Colour == player) {
                    if (shield >= 0) break;
                    shield = square;
                    continue;
                }
                bool slides = (PieceBit[cell.Piece] & (sliderBit | QueenBit)) != 0;
                if (slides) {
                    if (shield < 0)
                        AddChecker(square, step);
                    else
                        pins_[pinCount_++] = {shield, step};
                }
                break;
            }
        }
    }

    bool Legal(const TEngineMove& m) {
        if (!hasKing_) return true;
        if (m.Piece == King && m.From == king_) {
            if (m.Special != 0) return checkers_ == 0; // the squares were tested when generated
            return !KingMoveAttacked(m.To);
        }
        if (m.Special != 0 && m.Piece == Pawn) return !LeavesKingInCheck(pos_, m);
        if (checkers_ >= 2) return false;
        if (checkers_ == 1 && m.To != checker_ && !Between(m.To)) return false;
        for (int i = 0; i < pinCount_; ++i)
            if (pins_[i].Square == m.From) return OnLine(m.To, pins_[i].Step);
        return true;
    }

    // The number of legal moves, counted piece by piece without the generator's order.
    int CountLegal();

private:
    struct Pin {
        int Square;
        int Step;
    };

    void AddChecker(int square, int step) {
        ++checkers_;
        checker_ = square;
        checkStep_ = step;
    }

    // Whether a square lies on the line from the king in the given direction.
    bool OnLine(int square, int step) const {
        int difference = square - king_;
        if (difference < -119 || difference > 119 || difference == 0) return false;
        const AttackEntry& entry = AttackFor(difference);
        return (entry.Kinds & QueenBit) && entry.Step == step;
    }

    // Whether a square lies strictly between the king and a sliding checker.
    bool Between(int square) const {
        if (checkStep_ == 0 || !OnLine(square, checkStep_)) return false;
        return (square - king_) / checkStep_ < (checker_ - king_) / checkStep_;
    }

    bool Resolves(int to) const { return checkers_ == 0 || to == checker_ || Between(to); }

    int PinStep(int square) const {
        for (int i = 0; i < pinCount_; ++i)
            if (pins_[i].Square == square) return pins_[i].Step;
        return 0;
    }

    bool KingMoveAttacked(int to) {
        EngineCell& home = pos_.Cells[king_];
        uint8_t piece = home.Piece;
        home.Piece = Empty; // the king must not shield its own destination
        bool attacked = SquareAttacked(pos_, pos_.Opponent, to);
        home.Piece = piece;
        return attacked;
    }

    Position& pos_;
    bool hasKing_ = false;
    int king_ = 0;
    int checkers_ = 0;
    int checker_ = -1;
    int checkStep_ = 0;
    Pin pins_[8];
    int pinCount_ = 0;
};

int LegalityFilter::CountLegal() {
    Position& pos = pos_;
    const uint8_t player = pos.Player;
    const uint8_t opponent = pos.Opponent;
    const EngineCell* board = pos.Cells;
    // A target the mover may go to: empty, or an enemy piece other than the king.
    auto open = [&](int to) {
        const EngineCell& cell = board[to];
        return cell.Piece == Empty || (cell.Colour == opponent && cell.Piece != King);
    };
    int count = 0;
    // 1. The king, then castling (never out of check; the squares are tested by the fit).
    if (hasKing_) {
        for (int step : Dir) {
            int to = king_ + step;
            if (OnBoard(to) && open(to) && !KingMoveAttacked(to)) ++count;
        }
        if (checkers_ == 0) {
            RaisedPly raised(pos);
            GenCastlings(pos, [&count](const TEngineMove&) { ++count; });
        }
        if (checkers_ >= 2) return count;
    }
    // 2. Every other piece, keeping to its pin line and to the squares that meet a check.
    const PieceEntry* list = pos.Lists[player];
    for (int i = pos.PieceLast[player]; i >= 0; --i) {
        const uint8_t piece = list[i].Piece;
        const int from = list[i].Square;
        if (piece == Empty || (piece == King && from == king_ && hasKing_)) continue;
        const int pin = hasKing_ ? PinStep(from) : 0;
        auto allowed = [&](int to) { return Resolves(to) && (pin == 0 || OnLine(to, pin)); };
        switch (piece) {
        case Knight:
            if (pin != 0) break;
            for (int step : KnightDir) {
                int to = from + step;
                if (OnBoard(to) && open(to) && Resolves(to)) ++count;
            }
            break;
        case Queen:
        case Rook:
        case Bishop:
        case King: { // a second king moves like one but is never checked itself
            int first = piece == Bishop ? 4 : 0;
            int last = piece == Rook ? 3 : 7;
            for (int d = first; d <= last; ++d) {
                int step = Dir[d];
                if (pin != 0 && step != pin && step != -pin) continue;
                for (int to = from + step; OnBoard(to); to += step) {
                    if (!open(to)) break;
                    if (allowed(to)) ++count;
                    if (board[to].Piece != Empty || piece == King) break;
                }
            }
            break;
        }
        case Pawn: {
            const int forward = PawnDir[player];
            int to = from + forward;
            auto promotes = [](int square) { return square < 8 || square >= 112; };
            if (OnBoard(to) && board[to].Piece == Empty) {
                if (allowed(to)) count += promotes(to) ? 4 : 1;
                int twice = to + forward;
                if (!promotes(to) && (from < 24 || from >= 96) && OnBoard(twice) &&
                    board[twice].Piece == Empty && allowed(twice))
                    ++count;
            }
            for (int side : {-1, +1}) {
                int target = to + side;
                if (!OnBoard(target)) continue;
                const EngineCell& cell = board[target];
                if (cell.Piece == Empty || cell.Piece == King || cell.Colour != opponent) continue;
                if (allowed(target)) count += promotes(target) ? 4 : 1;
            }
            break;
        }
        default: break;
        }
    }
    // 3. En passant, tried on the board.
    RaisedPly raised(pos);
    GenEnPassant(pos, [&](const TEngineMove& m) {
        if (!LeavesKingInCheck(pos, m)) ++count;
    });
    return count;
}

struct NodeMoves {
    TEngineMove Moves[MaxMoves];
    int Count = 0;
};

// Generates the legal moves of the side to move (Ply raised to the slot meanwhile).
void LegalMoves(Position& pos, NodeMoves& out) {
    LegalityFilter filter(pos);
    RaisedPly raised(pos);
    out.Count = 0;
    GenerateAllInto(pos, [&](const TEngineMove& m) {
        if (out.Count < MaxMoves && filter.Legal(m)) out.Moves[out.Count++] = m;
    });
}

void Play(Position& pos, const TEngineMove& m) {
    pos.History(pos.Ply + 1) = m;
    PlayGameMove(pos, m);
}

void TakeBack(Position& pos, const TEngineMove& m) {
    TakeBackGameMove(pos, m);
}

uint64_t Count(Position& pos, int depth) {
    if (depth == 1) return static_cast<uint64_t>(LegalityFilter(pos).CountLegal());
    NodeMoves moves;
    LegalMoves(pos, moves);
    uint64_t nodes = 0;
    for (int i = 0; i < moves.Count; ++i) {
        Play(pos, moves.Moves[i]);
        nodes += Count(pos, depth - 1);
        TakeBack(pos, moves.Moves[i]);
    }
    return nodes;
}

} // namespace

uint64_t Perft(Position& pos, int depth) {
    if (depth <= 0) return 1;
    return Count(pos, depth);
}

std::vector<std::pair<TEngineMove, uint64_t>> Divide(Position& pos, int depth) {
    std::vector<std::pair<TEngineMove, uint64_t>> result;
    if (depth <= 0) return result;
    NodeMoves moves;
    LegalMoves(pos, moves);
    for (int i = 0; i < moves.Count; ++i) {
        Play(pos, moves.Moves[i]);
        result.emplace_back(moves.Moves[i], Perft(pos, depth - 1));
        TakeBack(pos, moves.Moves[i]);
    }
    return result;
}

} // namespace velmor
