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

struct NodeMoves {
    TEngineMove Moves[MaxMoves];
    int Count = 0;
};

// Generates the legal moves of the side to move (Ply raised to the slot meanwhile).
void LegalMoves(Position& pos, NodeMoves& out) {
    LegalityFilter filter(pos);
    ++pos.Ply;
    out.Count = 0;
    GenerateAllInto(pos, [&](const TEngineMove& m) {
        if (out.Count < MaxMoves && filter.Legal(m)) out.Moves[out.Count++] = m;
    });
    --pos.Ply;
}

void Play(Position& pos, const TEngineMove& m) {
    pos.History(pos.Ply + 1) = m;
    PlayGameMove(pos, m);
}

void TakeBack(Position& pos, const TEngineMove& m) {
    TakeBackGameMove(pos, m);
}

uint64_t Count(Position& pos, int depth) {
    NodeMoves moves;
    LegalMoves(pos, moves);
    if (depth == 1) return static_cast<uint64_t>(moves.Count);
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
