// Iterative deepening, the node search with its move phases, and the per-move work (making
// and evaluating a move, draw recognition, the principal line and the killers).
#include "engine/search.h"

#include "engine/enginebody.h"
#include "engine/enginecore.h"
#include "engine/eval.h"
#include "engine/interface.h"
#include "engine/rules.h"
#include "engine/strongsearch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace velmor {

namespace {

constexpr int MateThreshold = 28800;
constexpr int FailLowMargin = 128;
constexpr int ReSearchGap = 16;
constexpr int PvMargin = 8;

enum Phase : uint8_t {
    phLine = 0,
    phRecapture = 1,
    phKillers = 2,
    phCaptures = 3,
    phPromotion = 4,
    phQuiet = 5,
    phEnPassant = 6,
};

// One node of the search. The incoming line belongs to the parent; the local line is the
// line handed to the children.
struct Node {
    int Alpha;
    int Beta;
    int Depth;
    int Best;
    int Ply;
    int ParentStatic;
    uint8_t Phase;
    bool Leaf;
    bool Follow;
    bool NullWindow;
    bool Cut;
    TEngineMove* Line;
    TEngineMove Local[LineLength];
};

// One search over one engine's core.
struct StandardSearch {
    EngineCore& Core;
    EngineState& E;
    Position& P;
    SearchState& S;

    explicit StandardSearch(EngineCore& core)
        : Core(core), E(core.Working), P(core.Working.Pos), S(core.Working.Search) {}

    int EngineRandom(int range) { return Core.Random.Next(range); }
    uint64_t EngineRandomState() const { return Core.Random.State(); }
    void SeedEngineRandom(uint64_t seed) { Core.Random.Seed(seed); }
    void SliceCheck(int ply) { velmor::SliceCheck(Core, ply); }
    bool StrongSearchEnabled() const { return Core.StrongSearch; }
    void StrongIterativeDeepening() { velmor::StrongIterativeDeepening(Core); }

    void SwapSides();
    bool Thinking();
    TEngineMove* RootLine();
    int& RootValue();
    bool RootAllowed(const TEngineMove& m);
    bool NodesUsedUp();
    void StoreLine(Node& n);
    bool EnPassantFits(const TEngineMove& m, int ply);
    bool FitsAtPly(const TEngineMove& m, int ply);
    bool MakeAndEvaluate(Node& n, const TEngineMove& m, int& childDepth, int& value);
    bool DrawCheck(int ply, int& value);
    bool SearchMove(Node& n, const TEngineMove& m);
    void SearchEnPassant(Node& n);
    void MoveLoop(Node& n);
    void UpdateKillers(int ply, const TEngineMove& m);
    int Search(int alpha, int beta, int depth, int ply, TEngineMove* line, bool follow,
               int parentStatic);
    int RootSearch(int alpha, int beta);
    void Iterate(int& alpha);
    void ExchangeLine(int i);
    bool SearchEnds();
    void MultiLineDeepening(int alpha);
    int8_t SeventhRankPawn(uint8_t colour);
    void Run();
};

void StandardSearch::SwapSides() {
    uint8_t player = P.Player;
    P.Player = P.Opponent;
    P.Opponent = player;
}

bool StandardSearch::Thinking() {
    return (E.Flags & ThinkingFlag) != 0;
}

// The root line under search and its value: the main line, or one of the further lines of
// a search that keeps several.
TEngineMove* StandardSearch::RootLine() {
    return S.PvIndex == 0 ? E.MainLine : E.Lines[S.PvIndex].Line;
}
int& StandardSearch::RootValue() {
    return S.PvIndex == 0 ? E.MainValue : E.Lines[S.PvIndex].Value;
}

// Whether a root move may be searched: one the client named, and none that an earlier line
// already has.
bool StandardSearch::RootAllowed(const TEngineMove& m) {
    const SearchLimits& limits = E.Limits;
    if (limits.RootOnlyCount > 0 &&
        std::find(limits.RootOnly, limits.RootOnly + limits.RootOnlyCount, m) ==
            limits.RootOnly + limits.RootOnlyCount)
        return false;
    return std::find(S.Excluded, S.Excluded + S.ExcludedCount, m) == S.Excluded + S.ExcludedCount;
}

// The node limit ends the search at the first look past it, but never before the search
// has a move to play.
bool StandardSearch::NodesUsedUp() {
    return E.Limits.Nodes >= 0 && E.Nodes >= E.Limits.Nodes &&
           (S.IterDepth > 1 || S.PvIndex > 0 || IsMove(E.MainLine[0]));
}

void StandardSearch::StoreLine(Node& n) {
    const int p = n.Ply;
    for (int i = p + 1; i < LineLength; ++i) n.Line[i] = n.Local[i];
    n.Line[p] = P.History(p);
    if (p == 0) RootValue() = n.Best;
}

// En passant from the move in the history only: the search never takes the square given at
// setup below the root.
bool StandardSearch::EnPassantFits(const TEngineMove& m, int ply) {
    const TEngineMove& last = P.History(ply - 1);
    if (last.Piece != Pawn || last.Special != 0 || std::abs(last.To - last.From) < 32) return false;
    if (m.To != (last.To + last.From) / 2 || !OnBoard(m.From)) return false;
    const EngineCell& from = P.Cells[m.From];
    return from.Piece == Pawn && from.Colour == P.Player &&
           std::abs(m.To - m.From - PawnDir[P.Player]) == 1;
}

bool StandardSearch::FitsAtPly(const TEngineMove& m, int ply) {
    if (m.Special != 0 && m.Piece == Pawn && (ply > 0 || P.GameLength > 0))
        return EnPassantFits(m, ply);
    return MoveFitsPosition(P, m);
}

// The work before the child search. Returns false when the move is skipped; on true the
// move is made and value holds its provisional value, which is also the static value handed
// to the child.
bool StandardSearch::MakeAndEvaluate(Node& n, const TEngineMove& m, int& childDepth, int& value) {
    const int p = n.Ply;
    // 1. Count the node.
    ++E.Nodes;
    childDepth = n.Depth - 1;
    // 2. The first iteration's quiescence only looks at winning captures, recaptures and
    //    moves of the piece that moved last.
    if (S.IterDepth <= 1 && n.Leaf && p >= 2 && m.Captured >= m.Piece && n.Phase != phRecapture &&
        m.From != P.History(p - 2).To)
        return false;
    // 3. The static value after the move, for the mover.
    int staticValue = MoveValue(E.Eval, P, m, p, RootValue()) - n.ParentStatic;
    // 4. Direct checks extend.
    bool check = PieceAttacks(P, m.Piece, P.Player, m.To, P.KingSquare(P.Opponent));
    S.CheckFlag[p + 1] = check;
    if (check) childDepth = n.Depth;
    // 5. A pawn reaching its seventh rank extends and is remembered for the promotion phase.
    S.Push7[p + 2] = S.Push7[p];
    if (m.Piece == Pawn && (m.To < 24 || m.To >= 96)) {
        S.Push7[p + 2] = static_cast<int8_t>(m.To);
        childDepth = n.Depth;
    }
    // 6. Frontier pruning: a quiet frontier move that cannot reach alpha.
    if (childDepth <= 0 && !check && p > 0 && staticValue <= n.Alpha) {
        n.Best = std::max(n.Best, staticValue);
        return false;
    }
    // 7. Make it; a move that leaves the own king attacked is dropped.
    MakeMove(P, m);
    if (SquareAttacked(P, P.Opponent, P.KingSquare(P.Player))) {
        UnmakeMove(P, m);
        return false;
    }
    // 8. The remembered pawn may have been taken meanwhile.
    int push = S.Push7[p + 2];
    if (push >= 0 && (P.Cells[push].Piece != Pawn || P.Cells[push].Colour != P.Player))
        S.Push7[p + 2] = -1;
    // 9. Count the root move and vary equal root moves a little.
    //    A root move searched again with a wider window is still the same move for the
    //    report of the move under search.
    if (p == 0) {
        ++S.RootLegal;
        if (S.RootMoveNumber == 0 || !(S.RootMove == m)) ++S.RootMoveNumber;
        S.RootMove = m;
        staticValue += EngineRandom(E.Limits.Variety);
    }
    // 10. The provisional value, and the static value handed to the child.
    value = staticValue;
    return true;
}

// True when the value of the move just made is decided (a draw); at ply 1 it may shade the
// value by the draw reference instead.
bool StandardSearch::DrawCheck(int ply, int& value) {
    if (ply == 1) {
        int h = ReversibleCount(P);
        int r = RepetitionCount(P, false);
        if (r >= 3) {
            value = 0;
            return true;
        }
        int factor = h >= 96 ? 3 : r >= 2 ? 2 : h >= 20 ? 1 : 0;
        value += factor * (S.DrawRef / 4);
        return false;
    }
    if (ply >= 3 && RepetitionCount(P, true) >= 2) {
        value = 0;
        return true;
    }
    return false;
}

// Tries one move at the node; true reports a cut, which ends the node's move loop.
bool StandardSearch::SearchMove(Node& n, const TEngineMove& m) {
    const int p = n.Ply;
    TEngineMove* killers = S.Killers[p];
    // 1. A move tried earlier in this node is not tried again. The line move itself is
    //    always tried, also when it is a killer as well.
    if (p == 0 && !RootAllowed(m)) return false;
    if (n.Phase != phLine) {
        if (m == n.Line[p]) return false;
        if (!n.Leaf && n.Phase != phKillers && (m == killers[0] || m == killers[1])) return false;
    }
    P.History(p) = m;
    // 2. The line handed down: the incoming one on the line move, else empty.
    if (p < MaxSearchPly) n.Local[p + 1] = NullMove;
    if (n.Phase == phLine)
        for (int i = p + 1; i < LineLength; ++i) n.Local[i] = n.Line[i];
    // 3. The child follows the principal line only along the line move; moves after the
    //    first good one on the line are tried with a null window first.
    bool childFollow = n.Follow && n.Phase == phLine && p < MaxSearchPly && IsMove(n.Line[p + 1]);
    n.NullWindow = n.Follow && n.Phase != phLine && n.Best >= n.Alpha;
    for (;;) {
        // 4. Make and evaluate.
        int childDepth = 0;
        int value = 0;
        if (!MakeAndEvaluate(n, m, childDepth, value)) return false;
        // 5. Draws, else the child search (at the last ply the static value stands).
        if (!DrawCheck(p, value) && p < MaxSearchPly) {
            const int childStatic = value;
            SwapSides();
            P.Ply = p + 1;
            if (n.NullWindow)
                value = -Search(-n.Alpha - 1, -n.Alpha, childDepth, p + 1, n.Local, childFollow,
                                childStatic);
            else
                value = -Search(-n.Beta, -n.Alpha, childDepth, p + 1, n.Local, childFollow,
                                childStatic);
            P.Ply = p;
            SwapSides();
        }
        // 6. Take it back.
        UnmakeMove(P, m);
        // 7. An aborted search unwinds.
        if (S.Abort) return true;
        // 8. The slice may be used up.
        SliceCheck(p);
        // 9. The budget; the first iteration of the engine's own move always completes.
        if (!S.Abort && Thinking()) S.Abort = E.BudgetTimer.Expired();
        if (Thinking() && S.IterDepth <= 1) S.Abort = false;
        if (!S.Abort && NodesUsedUp()) S.Abort = true;
        // 10. The best so far.
        n.Best = std::max(n.Best, value);
        // 11. The line move keeps its line whatever it scores.
        if (m == n.Line[p]) StoreLine(n);
        // 12. A new best: keep its line, cut, or raise alpha.
        if (n.Best > n.Alpha) {
            StoreLine(n);
            if (n.Best >= n.Beta) return true;
            if (n.Depth >= 2 && n.Follow && !n.NullWindow)
                n.Best = std::min(n.Best + PvMargin, n.Beta - 1);
            n.Alpha = n.Best;
            if (n.NullWindow && !S.Abort) {
                n.NullWindow = false;
                continue;
            }
        }
        // 13. No cut: the node's move loop goes on unless the search was aborted.
        return S.Abort;
    }
}

// The sink through which the generators hand their moves to the node.
struct Try {
    StandardSearch& Run;
    Node& N;
    void operator()(const TEngineMove& m) const {
        if (!N.Cut) N.Cut = Run.SearchMove(N, m);
    }
};

void StandardSearch::SearchEnPassant(Node& n) {
    const int p = n.Ply;
    Try sink{*this, n};
    if (p == 0 && P.GameLength == 0) {
        GenEnPassant(P, sink);
        return;
    }
    const TEngineMove& last = P.History(p - 1);
    if (last.Piece != Pawn || last.Special != 0 || std::abs(last.To - last.From) < 32) return;
    uint8_t target = static_cast<uint8_t>((last.To + last.From) / 2);
    for (int side : {-1, +1}) {
        int from = last.To + side;
        if (!OnBoard(from)) continue;
        TEngineMove m{target, static_cast<uint8_t>(from), 1, Pawn, 0};
        if (EnPassantFits(m, p)) sink(m);
        if (n.Cut) return;
    }
}

// The move phases in their fixed order; a cut ends them.
void StandardSearch::MoveLoop(Node& n) {
    const int p = n.Ply;
    Try sink{*this, n};
    const uint8_t player = P.Player;
    const uint8_t opponent = P.Opponent;
    // Phase 0: the principal line's move.
    n.Phase = phLine;
    if (IsMove(n.Line[p]) && SearchMove(n, n.Line[p])) return;
    // Phase 1: recapture on the square of the last move.
    n.Phase = phRecapture;
    int recapture = -1;
    const TEngineMove& previous = P.History(p - 1);
    if (IsMove(previous) && previous.Piece != King && P.Cells[previous.To].Piece != Empty &&
        P.Cells[previous.To].Colour == opponent) {
        recapture = previous.To;
        GenCapturesOf(P, recapture, sink);
        if (n.Cut) return;
    }
    // Phase 2: the killers that fit the position.
    n.Phase = phKillers;
    if (!n.Leaf)
        for (int k = 0; k < 2; ++k) {
            TEngineMove killer = S.Killers[p][k];
            if (IsMove(killer) && FitsAtPly(killer, p) && SearchMove(n, killer)) return;
        }
    // Phase 3: the other captures, victim by victim.
    n.Phase = phCaptures;
    for (int i = 1; i <= P.PieceLast[opponent]; ++i) {
        const PieceEntry& victim = P.Lists[opponent][i];
        if (victim.Piece == Empty || victim.Square == recapture) continue;
        GenCapturesOf(P, victim.Square, sink);
        if (n.Cut) return;
    }
    if (n.Leaf) {
        // Phase 4: a pawn on the seventh rank may promote.
        n.Phase = phPromotion;
        int push = S.Push7[p];
        if (push >= 0 && P.Cells[push].Piece == Pawn && P.Cells[push].Colour == player) {
            GenQuietMoves(P, push, sink);
            if (n.Cut) return;
        }
    } else {
        // Phase 5: castling and the quiet moves.
        n.Phase = phQuiet;
        GenCastlings(P, sink);
        if (n.Cut) return;
        for (int i = P.PieceLast[player]; i >= 0; --i) {
            const PieceEntry& own = P.Lists[player][i];
            if (own.Piece == Empty) continue;
            GenQuietMoves(P, own.Square, sink);
            if (n.Cut) return;
        }
    }
    // Phase 6: en passant.
    n.Phase = phEnPassant;
    SearchEnPassant(n);
}

void StandardSearch::UpdateKillers(int ply, const TEngineMove& m) {
    if (!IsMove(m)) return;
    const TEngineMove& previous = P.History(ply - 1);
    if (IsMove(previous) && m.To == previous.To) return;
    TEngineMove* killers = S.Killers[ply];
    if (!IsMove(killers[0]) || m == killers[1]) {
        killers[1] = killers[0];
        killers[0] = m;
    } else if (m != killers[0]) {
        killers[1] = m;
    }
}

int StandardSearch::Search(int alpha, int beta, int depth, int ply, TEngineMove* line, bool follow,
                           int parentStatic) {
    Node n;
    n.Alpha = alpha;
    n.Beta = beta;
    n.Depth = depth;
    n.Ply = ply;
    n.ParentStatic = parentStatic;
    n.Follow = follow;
    n.NullWindow = false;
    n.Cut = false;
    n.Phase = phLine;
    n.Line = line;
    S.SelDepth = std::max(S.SelDepth, ply);
    const int mated = MatePly * ply - MateValue;
    // 1. A quiescence node unless the side to move is in check.
    n.Leaf = depth <= 0 && !S.CheckFlag[ply];
    // 2. Stand pat in quiescence; otherwise start from being mated here.
    if (n.Leaf) {
        n.Best = -parentStatic;
        if (n.Alpha < n.Best) {
            n.Alpha = n.Best;
            if (n.Best >= n.Beta) return n.Best;
        }
    } else {
        n.Best = mated;
    }
    // 3. The moves.
    MoveLoop(n);
    // 4. An aborted search keeps what it has.
    if (S.Abort) return n.Best;
    // 5. No move and no check: stalemate.
    if (n.Best == mated && !InCheck(P)) return 0;
    // 6. The best move becomes a killer.
    UpdateKillers(ply, n.Line[ply]);
    return n.Best;
}

int StandardSearch::RootSearch(int alpha, int beta) {
    S.RootLegal = 0;
    S.RootMoveNumber = 0;
    TEngineMove* line = RootLine();
    int v = Search(alpha, beta, S.IterDepth, 0, line, IsMove(line[0]), -E.Eval.RootStatic);
    if (S.RootLegal == 0) RootValue() = v;
    return v;
}

// One iteration at the root as the single-line search runs it: the window, the search and,
// when it fails low, the search below it. The caller has raised IterDepth already.
void StandardSearch::Iterate(int& alpha) {
    int v = RootSearch(alpha, RootWindow);
    if (v <= alpha && !S.Abort && S.RootLegal > 0) {
        RootValue() = alpha;
        RootSearch(-RootWindow, alpha - ReSearchGap);
        S.RootLegal = 2;
    }
}

// Puts line i's own search state in place of the main line's, or takes it out again (the
// exchange is its own inverse). The random stream is exchanged too, so that the main line
// draws exactly the numbers it would draw alone.
void StandardSearch::ExchangeLine(int i) {
    PvLineState& line = E.Lines[i];
    std::swap(S.DrawRef, line.DrawRef);
    std::swap(S.Killers, line.Killers);
    const uint64_t random = EngineRandomState();
    SeedEngineRandom(line.Random);
    line.Random = random;
}

bool StandardSearch::SearchEnds() {
    return S.Abort || (Thinking() && E.BudgetTimer.Expired()) || S.IterDepth >= E.MaxDepth ||
           S.RootLegal <= 1 || std::abs(E.MainValue) >= MateThreshold;
}

// Several best root moves: each iteration searches the main line exactly as a single-line
// search would, then each further line with the first moves of the lines before it left out.
// The search ends by the main line's rules.
void StandardSearch::MultiLineDeepening(int alpha) {
    const int count = std::min(E.Limits.PvLines, MaxPvLines);
    // 1. Every further line starts as the main line did, with a random stream of its own.
    const uint64_t random = EngineRandomState();
    for (int i = 1; i < count; ++i) {
        PvLineState& line = E.Lines[i];
        line = PvLineState{};
        line.Line[0] = NullMove;
        line.Value = E.MainValue;
        line.Alpha = INT_MAX;
        line.Random = random ^ (0xD1B54A32D192ED03ull * static_cast<uint64_t>(i));
    }
    E.Lines[0].Depth = 0;
    for (;;) {
        const int depth = S.IterDepth + 1;
        int mainLegal = 0;
        for (int i = 0; i < count; ++i) {
            PvLineState& line = E.Lines[i];
            if (i > 0 && !line.Exists) continue;
            // 2. The line's own state, and the moves the lines before it took.
            if (i > 0) ExchangeLine(i);
            S.PvIndex = i;
            S.ExcludedCount = 0;
            for (int j = 0; j < i; ++j)
                if (j == 0 || E.Lines[j].Exists)
                    S.Excluded[S.ExcludedCount++] = j == 0 ? E.MainLine[0] : E.Lines[j].Line[0];
            // 3. One iteration, with the steps of the single-line search.
            int& lineAlpha = i == 0 ? alpha : line.Alpha;
            S.IterDepth = depth - 1;
            if (S.IterDepth <= 1) S.DrawRef = RootValue();
            lineAlpha = std::min(lineAlpha, RootValue() - FailLowMargin);
            S.IterDepth = depth;
            Iterate(lineAlpha);
            // 4. What it found, and the main state back in place.
            if (i == 0) mainLegal = S.RootLegal;
            if (!S.Abort) {
                if (S.RootLegal == 0 && i > 0)
                    line.Exists = false;
                else
                    line.Depth = depth;
            }
            S.PvIndex = 0;
            S.ExcludedCount = 0;
            if (i > 0) ExchangeLine(i);
            if (S.Abort) break;
        }
        S.RootLegal = mainLegal;
        if (SearchEnds()) break;
    }
}

// The last pawn of colour on its seventh rank, scanning from file a to h, or -1.
int8_t StandardSearch::SeventhRankPawn(uint8_t colour) {
    int rank = colour == White ? 6 : 1;
    int8_t found = -1;
    for (int file = 0; file < 8; ++file) {
        const EngineCell& cell = P.Cells[rank * 16 + file];
        if (cell.Piece == Pawn && cell.Colour == colour)
            found = static_cast<int8_t>(rank * 16 + file);
    }
    return found;
}

void StandardSearch::Run() {
    if (StrongSearchEnabled()) {
        StrongIterativeDeepening();
        return;
    }
    // 1. Clocks and per-search state.
    E.BudgetTimer.StartTimer();
    E.Nodes = 0;
    S.Abort = false;
    for (auto& killers : S.Killers) killers[0] = killers[1] = NullMove;
    S.CheckFlag[0] = false;
    S.Push7[0] = SeventhRankPawn(P.Player);
    S.Push7[1] = SeventhRankPawn(P.Opponent);
    // 2. The evaluation of the root.
    PrepareEvaluation(E.Eval, P);
    // 3. No line yet; the lower bound only ever goes down.
    S.IterDepth = 0;
    E.MainLine[0] = NullMove;
    E.MainValue = E.Eval.RootStatic;
    S.SelDepth = 0;
    S.RootMove = NullMove;
    S.RootMoveNumber = 0;
    S.PvIndex = 0;
    S.ExcludedCount = 0;
    int alpha = INT_MAX;
    // 4. One iteration per depth, re-searching below the window when it fails low; a search
    //    for several lines deepens them side by side.
    if (E.Limits.PvLines > 1) {
        MultiLineDeepening(alpha);
    } else {
        for (;;) {
            if (S.IterDepth <= 1) S.DrawRef = E.MainValue;
            alpha = std::min(alpha, E.MainValue - FailLowMargin);
            ++S.IterDepth;
            Iterate(alpha);
            if (SearchEnds()) break;
        }
    }
    // 5. The budget timer stops with the search.
    E.BudgetTimer.Stop();
}

} // namespace

void IterativeDeepening(EngineCore& core) {
    StandardSearch(core).Run();
}

} // namespace velmor
