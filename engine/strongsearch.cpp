// The strong search: iterative deepening with aspiration windows over a principal variation
// search with a transposition table, null-move pruning, late move reductions and a
// quiescence search of captures. Its tables and stacks live outside the engine state; its
// moves are written into the position's history like the standard search's, so that the
// slice check can take them back and replay them around a yield.
#include "engine/strongsearch.h"

#include "engine/enginebody.h"
#include "engine/enginecore.h"
#include "engine/enginestate.h"
#include "engine/interface.h"
#include "engine/rules.h"
#include "engine/see.h"
#include "engine/strongeval.h"
#include "engine/transposition.h"
#include "platform/ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace velmor {

namespace {

// The line is the search's own, far longer than the position's history: only its first
// plies are written into the history too, as far as the slice check takes them back and
// replays them; deeper, the search takes back and replays the rest around it.
constexpr int MaxPly = StrongMaxPly;
constexpr int PliesInHistory = HistoryLast + 1;
// The deepest iteration when the depth is not limited (the engine's full depth).
constexpr int MaxIterationDepth = 64;
constexpr int Infinite = RootWindow;
constexpr int MateThreshold = StrongMateThreshold;
constexpr int GameKeysKept = 128;

int Reduction[64][64];

int CastlingMask[128];

struct ScoredMoves;

// The history of a quiet move as the reply to another: by the earlier move's piece and
// destination, then the reply's; squares numbered 0..63.
struct ContinuationHistory {
    int16_t Entries[7][64][7][64];
};
using ReplyHistory = int16_t[7][64];

int Square64(int square) {
    return (square >> 4) * 8 + (square & 7);
}

// One search over one engine's core, with the stacks and tables it keeps for itself.
struct StrongRun {
    EngineCore& Core;
    EngineState& E;
    Position& P;
    SearchState& S;

    // Per ply of the current line: the key, castling rights, the file of a double step (-1
    // for none), the half-move count and how many plies back a repetition may lie.
    uint64_t Keys[MaxPly + 2]{};
    int Rights[MaxPly + 2]{};
    int EpFile[MaxPly + 2]{};
    int Rule50[MaxPly + 2]{};
    int RepWindow[MaxPly + 2]{};
    int StaticEval[MaxPly + 2]{};
    // GameKeys[j]: the position j plies before the root, along the reversible end of the game.
    uint64_t GameKeys[GameKeysKept + 1]{};

    // The moves of the current line by ply.
    TEngineMove Line[MaxPly + 2]{};
    TEngineMove Killers[MaxPly + 2][2]{};
    TEngineMove Counter[7][128]{};
    int History[2][128][128]{};
    // Too large for the engine's stack; made afresh for each search, like the rest.
    std::unique_ptr<ContinuationHistory> Continuation = std::make_unique<ContinuationHistory>();
    TEngineMove Pv[MaxPly + 2][MaxPly + 2]{};
    int PvLength[MaxPly + 2]{};

    // For the time target: when the search began, how often the best move changed lately
    // (halved each iteration), the last iteration's value, and the nodes of the best root
    // move and of the whole iteration.
    int64_t StartMs = 0;
    double Instability = 0;
    TEngineMove LastBest = NullMove;
    int LastValue = 0;
    int64_t BestMoveNodes = 0;
    int64_t IterationNodes = 0;
    // The node count at the last slice check below the history's plies.
    int64_t DeepCheckNodes = 0;

    explicit StrongRun(EngineCore& core)
        : Core(core), E(core.Working), P(core.Working.Pos), S(core.Working.Search) {}

    TranspositionTable& StrongTable() { return Core.StrongTable(); }
    void SliceCheck(int ply) { velmor::SliceCheck(Core, ply); }
    // The move that led to the node at ply (the game's last move at the root).
    const TEngineMove& Previous(int ply) const { return ply > 0 ? Line[ply - 1] : P.History(-1); }
    int Evaluate() { return std::clamp(StrongEvaluate(P), -MateThreshold + 1, MateThreshold - 1); }

    bool Thinking();
    void SwapSides();
    uint64_t FullKey(int rights, int epFile);
    int CurrentRights();
    int CurrentEpFile(int movesPlayedBefore);
    void PrepareRoot();
    bool Repeated(int ply);
    bool Make(int ply, const TEngineMove& m);
    void Unmake(int ply, const TEngineMove& m);
    void MakeNull(int ply);
    void UnmakeNull(int ply);
    void DeepSliceCheck(int ply);
    bool Aborted(int ply);
    void GenerateAll(ScoredMoves& list, int ply);
    void GenerateMoves(ScoredMoves& list, int ply, const TEngineMove& tableMove);
    void GenerateCaptures(ScoredMoves& list, int leastGain);
    const TEngineMove& MoveBack(int ply, int back) const;
    ReplyHistory* Replies(int ply, int back);
    int QuietHistory(int ply, const TEngineMove& m);
    void UpdateHistory(int ply, const TEngineMove& m, int bonus);
    void UpdatePv(int ply, const TEngineMove& m);
    void PublishRootLine(int value);
    bool RootAllowed(const TEngineMove& m);
    int Quiesce(int alpha, int beta, int ply);
    int Search(int alpha, int beta, int depth, int ply, bool allowNull);
    double TargetScale(int depth);
    bool IterationsOver(int depth);
    void Run();
};

int Mated(int ply) {
    return MatePly * ply - MateValue;
}

int ToTable(int value, int ply) {
    if (value >= MateThreshold) return value + MatePly * ply;
    if (value <= -MateThreshold) return value - MatePly * ply;
    return value;
}

int FromTable(int value, int ply) {
    if (value >= MateThreshold) return value - MatePly * ply;
    if (value <= -MateThreshold) return value + MatePly * ply;
    return value;
}

bool StrongRun::Thinking() {
    return (E.Flags & ThinkingFlag) != 0;
}

void StrongRun::SwapSides() {
    std::swap(P.Player, P.Opponent);
}

bool IsCapture(const TEngineMove& m) {
    return m.Captured != 0 || (m.Special != 0 && m.Piece == Pawn);
}

bool IsPromotion(const TEngineMove& m) {
    return m.Special != 0 && m.Piece != King && m.Piece != Pawn;
}

bool IsQuiet(const TEngineMove& m) {
    return !IsCapture(m) && !IsPromotion(m);
}

void FillTables() {
    for (int d = 0; d < 64; ++d)
        for (int m = 0; m < 64; ++m)
            Reduction[d][m] =
                d == 0 || m == 0 ? 0 : static_cast<int>(0.75 + std::log(d) * std::log(m) / 2.25);
    for (int& mask : CastlingMask) mask = 15;
    CastlingMask[0] &= ~1;
    CastlingMask[7] &= ~2;
    CastlingMask[4] &= ~3;
    CastlingMask[112] &= ~4;
    CastlingMask[119] &= ~8;
    CastlingMask[116] &= ~12;
}

// Shared by every engine and never changed once built.
void BuildTables() {
    static std::once_flag built;
    std::call_once(built, FillTables);
}

uint64_t StrongRun::FullKey(int rights, int epFile) {
    const ZobristKeys& z = Zobrist();
    uint64_t key = 0;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i <= P.PieceLast[c]; ++i) {
            const PieceEntry& e = P.Lists[c][i];
            if (e.Piece != Empty) key ^= z.Piece[c][e.Piece][e.Square];
        }
    if (P.Player == Black) key ^= z.Side;
    key ^= z.Castling[rights];
    if (epFile >= 0) key ^= z.EnPassant[epFile];
    return key;
}

// Rights and the double-step file for the position at rest at the current Ply, judged as
// the generators do (the last move made is History(Ply - 1)).
int StrongRun::CurrentRights() {
    return CastlingAvailable(P, White) | (CastlingAvailable(P, Black) << 2);
}

int StrongRun::CurrentEpFile(int movesPlayedBefore) {
    if (movesPlayedBefore == 0) return OnBoard(P.SetupEpSquare) ? FileOf(P.SetupEpSquare) : -1;
    const TEngineMove& last = P.History(P.Ply - 1);
    if (last.Piece == Pawn && last.Special == 0 && std::abs(last.To - last.From) == 32)
        return FileOf(last.From);
    return -1;
}

// 1. The root: keys, rights, the half-move count, and the keys of the positions that the
//    end of the game's reversible moves passed through, for repetitions across the root.
void StrongRun::PrepareRoot() {
    Rights[0] = CurrentRights();
    EpFile[0] = CurrentEpFile(P.GameLength);
    Keys[0] = FullKey(Rights[0], EpFile[0]);
    {
        --P.Ply;
        const int reversible = ReversibleCount(P);
        const int tailEnd = P.Ply - reversible;
        const bool sinceSetup = tailEnd < HistoryFirst || P.History(tailEnd).Piece == Empty;
        Rule50[0] = reversible + (sinceSetup ? P.SetupHalfMoves : 0);
        ++P.Ply;
    }
    int tail = 0;
    while (tail < GameKeysKept && tail < P.GameLength && -tail - 1 > HistoryFirst &&
           IsReversible(P.History(-tail - 1)))
        ++tail;
    for (int k = 1; k <= tail; ++k) {
        SwapSides();
        UnmakeMove(P, P.History(-k));
        P.Ply = -k;
        GameKeys[k] = FullKey(CurrentRights(), CurrentEpFile(P.GameLength - k));
    }
    for (int k = tail; k >= 1; --k) {
        MakeMove(P, P.History(-k));
        SwapSides();
    }
    P.Ply = 0;
    RepWindow[0] = tail;
}

// A position met again inside the search is a draw, since the line can be repeated; one
// from before the root has to have been there twice, as the rule counts three times.
bool StrongRun::Repeated(int ply) {
    int before = 0;
    for (int d = 2; d <= RepWindow[ply]; d += 2) {
        const int at = ply - d;
        if (at >= 0 ? Keys[at] == Keys[ply] : GameKeys[-at] == Keys[ply] && ++before >= 2)
            return true;
    }
    return false;
}

// Makes the move at ply; false (and nothing changed) when it leaves the own king attacked.
bool StrongRun::Make(int ply, const TEngineMove& m) {
    const ZobristKeys& z = Zobrist();
    const uint8_t us = P.Player;
    const uint8_t them = P.Opponent;
    const uint8_t moved = IsPromotion(m) ? Pawn : m.Piece;
    uint64_t key = Keys[ply] ^ z.Side ^ z.Piece[us][moved][m.From] ^ z.Piece[us][m.Piece][m.To];
    if (m.Captured != 0) key ^= z.Piece[them][m.Captured][m.To];
    if (m.Special != 0 && m.Piece == Pawn) key ^= z.Piece[them][Pawn][cells::EnPassantVictim(m)];
    if (m.Special != 0 && m.Piece == King) {
        const int rookFrom = FileOf(m.To) == 6 ? m.To + 1 : m.To - 2;
        const int rookTo = FileOf(m.To) == 6 ? m.To - 1 : m.To + 1;
        key ^= z.Piece[us][Rook][rookFrom] ^ z.Piece[us][Rook][rookTo];
    }
    MakeMove(P, m);
    if (SquareAttacked(P, them, P.KingSquare(us))) {
        UnmakeMove(P, m);
        return false;
    }
    const int rights = Rights[ply] & CastlingMask[m.From] & CastlingMask[m.To];
    const int ep =
        moved == Pawn && m.Special == 0 && std::abs(m.To - m.From) == 32 ? FileOf(m.From) : -1;
    key ^= z.Castling[Rights[ply]] ^ z.Castling[rights];
    if (EpFile[ply] >= 0) key ^= z.EnPassant[EpFile[ply]];
    if (ep >= 0) key ^= z.EnPassant[ep];
    Keys[ply + 1] = key;
    StrongTable().Prefetch(key);
    Rights[ply + 1] = rights;
    EpFile[ply + 1] = ep;
    Rule50[ply + 1] = m.Captured != 0 || moved == Pawn ? 0 : Rule50[ply] + 1;
    RepWindow[ply + 1] = IsReversible(m) ? RepWindow[ply] + 1 : 0;
    Line[ply] = m;
    if (ply < PliesInHistory) P.History(ply) = m;
    SwapSides();
    P.Ply = ply + 1;
    ++E.Nodes;
    S.SelDepth = std::max(S.SelDepth, ply + 1);
    return true;
}

void StrongRun::Unmake(int ply, const TEngineMove& m) {
    P.Ply = ply;
    SwapSides();
    UnmakeMove(P, m);
}

// The pass is written into the history as the king moving onto its own square, which making
// and taking back leave as it is, so the slice check can replay the line through it.
void StrongRun::MakeNull(int ply) {
    const ZobristKeys& z = Zobrist();
    const uint8_t king = P.KingSquare(P.Player);
    Line[ply] = TEngineMove{king, king, 0, King, 0};
    if (ply < PliesInHistory) P.History(ply) = Line[ply];
    Keys[ply + 1] = Keys[ply] ^ z.Side ^ (EpFile[ply] >= 0 ? z.EnPassant[EpFile[ply]] : 0);
    Rights[ply + 1] = Rights[ply];
    EpFile[ply + 1] = -1;
    Rule50[ply + 1] = Rule50[ply] + 1;
    RepWindow[ply + 1] = 0;
    SwapSides();
    P.Ply = ply + 1;
    ++E.Nodes;
}

void StrongRun::UnmakeNull(int ply) {
    P.Ply = ply;
    SwapSides();
}

// Below the plies the history holds, the slice check cannot take the line back by itself:
// the deep part is taken back here first and replayed after, so that a long line still
// yields (every few nodes, since this costs a few moves each time) and Stop or the client's
// deadline still end it in time.
void StrongRun::DeepSliceCheck(int ply) {
    DeepCheckNodes = E.Nodes;
    for (int i = ply - 1; i >= PliesInHistory; --i) {
        SwapSides();
        UnmakeMove(P, Line[i]);
    }
    P.Ply = PliesInHistory;
    SliceCheck(PliesInHistory);
    for (int i = PliesInHistory; i < ply; ++i) {
        MakeMove(P, Line[i]);
        SwapSides();
    }
    P.Ply = ply;
}

// After each move taken back: the slice, Stop, and the budget (the first iteration of the
// engine's own move always completes).
bool StrongRun::Aborted(int ply) {
    // An aborted search unwinds without yielding again.
    if (S.Abort) return true;
    if (ply <= PliesInHistory)
        SliceCheck(ply);
    else if (E.Nodes - DeepCheckNodes >= 256)
        DeepSliceCheck(ply);
    // The clock is read every few nodes; a forced move is seen at once.
    if (!S.Abort && Thinking() && ((E.Nodes & 63) == 0 || E.BudgetTimer.Limit == 0))
        S.Abort = E.BudgetTimer.Expired();
    if (Thinking() && S.IterDepth <= 1) S.Abort = false;
    // The node limit, once there is a move to play.
    if (E.Limits.Nodes >= 0 && E.Nodes >= E.Limits.Nodes &&
        (S.IterDepth > 1 || S.PvIndex > 0 || IsMove(E.MainLine[0])))
        S.Abort = true;
    return S.Abort;
}

constexpr int TableMoveScore = 1 << 30;
constexpr int CaptureScore = 1 << 28;
constexpr int KillerScore = 1 << 27;
constexpr int CounterScore = (1 << 27) - 2;
constexpr int BadCaptureScore = 1 << 24;

struct ScoredMoves {
    TEngineMove Moves[MaxMoves + 1];
    int Scores[MaxMoves + 1];
    // A capture that may lose material is first ordered with the good ones; the exchange is
    // worked out only when it comes up, so a node that cuts early never pays for it.
    bool Unchecked[MaxMoves + 1];
    int Count = 0;
    void Add(const TEngineMove& m) {
        if (Count < MaxMoves) Moves[Count++] = m;
    }
    // Selection of the best remaining move; a capture found to lose goes back among the
    // losing captures and the selection runs again.
    bool Next(const Position& pos, int index, TEngineMove& m) {
        for (;;) {
            if (index >= Count) return false;
            int best = index;
            for (int i = index + 1; i < Count; ++i)
                if (Scores[i] > Scores[best]) best = i;
            std::swap(Moves[index], Moves[best]);
            std::swap(Scores[index], Scores[best]);
            std::swap(Unchecked[index], Unchecked[best]);
            if (Unchecked[index]) {
                Unchecked[index] = false;
                if (StaticExchange(pos, Moves[index]) < 0) {
                    Scores[index] += BadCaptureScore - CaptureScore;
                    continue;
                }
            }
            m = Moves[index];
            return true;
        }
    }
};

int VictimValue(const TEngineMove& m) {
    return m.Captured != 0 ? StrongPieceValue[m.Captured]
           : IsCapture(m)  ? StrongPieceValue[Pawn]
                           : 0;
}

// A capture can only lose material when the capturer is worth more than what it takes.
bool MayLose(const TEngineMove& m) {
    return m.Piece == King ? false : StrongPieceValue[m.Piece] > VictimValue(m);
}

// Captures by victim then attacker; those that lose material in the exchange come after the
// killers and the counter-move (found out when they come up).
void ScoreCapture(ScoredMoves& list, int i) {
    const TEngineMove& m = list.Moves[i];
    const int attacker = IsPromotion(m) ? Pawn : m.Piece;
    list.Scores[i] = CaptureScore + VictimValue(m) * 8 - attacker +
                     (IsPromotion(m) ? StrongPieceValue[m.Piece] : 0);
    list.Unchecked[i] = !IsPromotion(m) && MayLose(m);
}

// The full generator's moves in its order, with castling and en passant judged by the line's
// own rights and double step rather than by the position's history: the line goes on past
// the plies the history holds.
void StrongRun::GenerateAll(ScoredMoves& list, int ply) {
    list.Count = 0;
    auto add = [&list](const TEngineMove& m) { list.Add(m); };
    const uint8_t us = P.Player;
    const uint8_t them = P.Opponent;
    // 1. Captures, victim by victim.
    for (int i = 1; i <= P.PieceLast[them]; ++i)
        if (P.Lists[them][i].Piece != Empty) GenCapturesOf(P, P.Lists[them][i].Square, add);
    // 2. Castling, short before long: the squares between empty, the king's path not attacked.
    const int rights = (Rights[ply] >> (us == White ? 0 : 2)) & 3;
    if (rights != 0) {
        const int base = us == White ? 0 : 112;
        auto free = [this, them](int square, bool mayBeTaken) {
            return (mayBeTaken || P.Cells[square].Piece == Empty) &&
                   !SquareAttacked(P, them, square);
        };
        if ((rights & 2) && free(base + 5, false) && free(base + 6, false) && free(base + 4, true))
            list.Add(TEngineMove{static_cast<uint8_t>(base + 6), static_cast<uint8_t>(base + 4), 1,
                                 King, 0});
        if ((rights & 1) && P.Cells[base + 1].Piece == Empty && free(base + 3, false) &&
            free(base + 2, false) && free(base + 4, true))
            list.Add(TEngineMove{static_cast<uint8_t>(base + 2), static_cast<uint8_t>(base + 4), 1,
                                 King, 0});
    }
    // 3. Quiet moves from the last list entry down to the king.
    for (int i = P.PieceLast[us]; i >= 0; --i)
        if (P.Lists[us][i].Piece != Empty) GenQuietMoves(P, P.Lists[us][i].Square, add);
    // 4. En passant, from the left and then the right, right after a double step.
    if (EpFile[ply] >= 0) {
        const int passed = (us == White ? 0x40 : 0x30) + EpFile[ply];
        const int target = passed + PawnDir[us];
        const EngineCell& victim = P.Cells[passed];
        if (victim.Piece == Pawn && victim.Colour == them && P.Cells[target].Piece == Empty)
            for (int side : {-1, +1}) {
                const int from = passed + side;
                if (OnBoard(from) && P.Cells[from].Piece == Pawn && P.Cells[from].Colour == us)
                    list.Add(TEngineMove{static_cast<uint8_t>(target), static_cast<uint8_t>(from),
                                         1, Pawn, 0});
            }
    }
}

void StrongRun::GenerateMoves(ScoredMoves& list, int ply, const TEngineMove& tableMove) {
    GenerateAll(list, ply);
    const TEngineMove& previous = Previous(ply);
    const TEngineMove counter =
        IsMove(previous) && OnBoard(previous.To) ? Counter[previous.Piece][previous.To] : NullMove;
    for (int i = 0; i < list.Count; ++i) {
        const TEngineMove& m = list.Moves[i];
        int& score = list.Scores[i];
        list.Unchecked[i] = false;
        if (m == tableMove)
            score = TableMoveScore;
        else if (IsCapture(m) || (IsPromotion(m) && m.Piece == Queen))
            ScoreCapture(list, i);
        else if (IsPromotion(m))
            score = -(1 << 20);
        else if (m == Killers[ply][0])
            score = KillerScore;
        else if (m == Killers[ply][1])
            score = KillerScore - 1;
        else if (m == counter)
            score = CounterScore;
        else
            score = QuietHistory(ply, m);
    }
}

// Captures that take more than leastGain, and queen promotions.
void StrongRun::GenerateCaptures(ScoredMoves& list, int leastGain) {
    list.Count = 0;
    auto add = [&list, leastGain](const TEngineMove& m) {
        if (IsPromotion(m) ? m.Piece == Queen : VictimValue(m) > leastGain) list.Add(m);
    };
    const uint8_t opponent = P.Opponent;
    for (int i = 1; i <= P.PieceLast[opponent]; ++i)
        if (P.Lists[opponent][i].Piece != Empty) GenCapturesOf(P, P.Lists[opponent][i].Square, add);
    const int seventh = P.Player == White ? 6 : 1;
    for (int i = 1; i <= P.PieceLast[P.Player]; ++i) {
        const PieceEntry& e = P.Lists[P.Player][i];
        if (e.Piece == Pawn && RankOf(e.Square) == seventh) GenQuietMoves(P, e.Square, add);
    }
    for (int i = 0; i < list.Count; ++i) ScoreCapture(list, i);
}

// The move made back plies before the node at ply, in the line or at the end of the game.
const TEngineMove& StrongRun::MoveBack(int ply, int back) const {
    const int at = ply - back;
    if (at >= 0) return Line[at];
    return -at <= P.GameLength && at > HistoryFirst ? P.History(at) : NullMove;
}

// The replies to the move back plies before the node at ply; none for a pass.
ReplyHistory* StrongRun::Replies(int ply, int back) {
    const TEngineMove& m = MoveBack(ply, back);
    if (!IsMove(m) || m.From == m.To || !OnBoard(m.To)) return nullptr;
    return &Continuation->Entries[m.Piece][Square64(m.To)];
}

// The history of a quiet move at ply: its own, and as the reply to the last two moves.
int StrongRun::QuietHistory(int ply, const TEngineMove& m) {
    int value = History[P.Player][m.From][m.To];
    const int to = Square64(m.To);
    for (int back = 1; back <= 2; ++back)
        if (ReplyHistory* replies = Replies(ply, back)) value += (*replies)[m.Piece][to];
    return value;
}

void StrongRun::UpdateHistory(int ply, const TEngineMove& m, int bonus) {
    auto update = [bonus](auto& h) { h += bonus - h * std::abs(bonus) / 16384; };
    update(History[P.Player][m.From][m.To]);
    const int to = Square64(m.To);
    for (int back = 1; back <= 2; ++back)
        if (ReplyHistory* replies = Replies(ply, back)) update((*replies)[m.Piece][to]);
}

void StrongRun::UpdatePv(int ply, const TEngineMove& m) {
    Pv[ply][ply] = m;
    const int length = std::min(PvLength[ply + 1], MaxPly);
    for (int i = ply + 1; i < length; ++i) Pv[ply][i] = Pv[ply + 1][i];
    PvLength[ply] = std::max(length, ply + 1);
}

// The root line under search: the main line, or one of the further lines of a search that
// keeps several.
void StrongRun::PublishRootLine(int value) {
    TEngineMove* line = S.PvIndex == 0 ? E.MainLine : E.Lines[S.PvIndex].Line;
    for (int i = 0; i < LineLength; ++i) line[i] = i < PvLength[0] ? Pv[0][i] : NullMove;
    (S.PvIndex == 0 ? E.MainValue : E.Lines[S.PvIndex].Value) = value;
}

// A root move the client named, and none that an earlier line already has.
bool StrongRun::RootAllowed(const TEngineMove& m) {
    const SearchLimits& limits = E.Limits;
    const TEngineMove* only = limits.RootOnly;
    if (limits.RootOnlyCount > 0 &&
        std::find(only, only + limits.RootOnlyCount, m) == only + limits.RootOnlyCount)
        return false;
    return std::find(S.Excluded, S.Excluded + S.ExcludedCount, m) == S.Excluded + S.ExcludedCount;
}

int StrongRun::Quiesce(int alpha, int beta, int ply) {
    PvLength[ply] = ply;
    if (ply >= MaxPly) return Evaluate();
    const bool inCheck = InCheck(P);
    // 1. The table.
    const TTEntry* entry = StrongTable().Probe(Keys[ply]);
    if (entry) {
        const int v = FromTable(entry->Value, ply);
        if (entry->Bound == ttExact || (entry->Bound == ttLower && v >= beta) ||
            (entry->Bound == ttUpper && v <= alpha))
            return v;
    }
    // 2. Standing pat, unless in check: then every evasion is searched.
    int best = Mated(ply);
    int standPat = 0;
    if (!inCheck) {
        standPat = entry ? entry->StaticValue : Evaluate();
        if (standPat >= beta) return standPat;
        alpha = std::max(alpha, standPat);
        best = standPat;
    }
    ScoredMoves list;
    if (inCheck)
        GenerateMoves(list, ply, NullMove);
    else
        GenerateCaptures(list, alpha - standPat - 200);
    const int originalAlpha = alpha;
    TEngineMove bestMove = NullMove;
    TEngineMove m;
    for (int i = 0; list.Next(P, i, m); ++i) {
        // 3. Captures that cannot reach alpha, and captures that lose material: these come
        //    last, so none after them is searched either.
        if (!inCheck && !IsPromotion(m)) {
            if (list.Scores[i] < CaptureScore) break;
            if (standPat + VictimValue(m) + 200 <= alpha) continue;
        }
        if (!Make(ply, m)) continue;
        const int v = -Quiesce(-beta, -alpha, ply + 1);
        Unmake(ply, m);
        if (Aborted(ply)) return 0;
        if (v > best) {
            best = v;
            if (v > alpha) {
                alpha = v;
                bestMove = m;
                UpdatePv(ply, m);
                if (v >= beta) break;
            }
        }
    }
    const TTBound bound = best >= beta ? ttLower : best > originalAlpha ? ttExact : ttUpper;
    StrongTable().Store(Keys[ply], ToTable(best, ply), inCheck ? 0 : standPat, bestMove, 0, bound);
    return best;
}

int StrongRun::Search(int alpha, int beta, int depth, int ply, bool allowNull) {
    const bool pvNode = beta - alpha > 1;
    PvLength[ply] = ply;
    if (depth <= 0) return Quiesce(alpha, beta, ply);
    // 1. Draws by the rules, the ply limit and the distance to mate.
    if (ply > 0) {
        if (Rule50[ply] >= 100 || Repeated(ply)) return 0;
        if (ply >= MaxPly) return Evaluate();
        alpha = std::max(alpha, Mated(ply));
        beta = std::min(beta, -Mated(ply + 1));
        if (alpha >= beta) return alpha;
    }
    // 2. The table.
    const TTEntry* entry = StrongTable().Probe(Keys[ply]);
    TEngineMove tableMove = entry ? entry->Move : NullMove;
    if (entry && !pvNode && entry->Depth >= depth) {
        const int v = FromTable(entry->Value, ply);
        if (entry->Bound == ttExact || (entry->Bound == ttLower && v >= beta) ||
            (entry->Bound == ttUpper && v <= alpha))
            return v;
    }
    // A node the table knows no move for is searched a ply shallower: without a first move to
    // try, the full depth is mostly spent finding one.
    if (depth >= 6 && !IsMove(tableMove)) --depth;
    const bool inCheck = InCheck(P);
    const int staticValue = inCheck ? -Infinite : entry ? entry->StaticValue : Evaluate();
    StaticEval[ply] = staticValue;
    const bool improving = ply >= 2 && !inCheck && staticValue > StaticEval[ply - 2];
    // 3. Pruning of whole nodes: a static value far above beta, one so far below alpha that
    //    every quiet move would be futile (quiescence then decides), and the null move (not
    //    without officers, where zugzwang makes passing unsound).
    if (!pvNode && !inCheck && ply > 0) {
        if (depth <= 6 && std::abs(beta) < MateThreshold && staticValue - 200 * depth >= beta)
            return staticValue;
        if (depth <= 3 && std::abs(alpha) < MateThreshold &&
            staticValue + 256 + 320 * depth <= alpha) {
            const int v = Quiesce(alpha, alpha + 1, ply);
            if (S.Abort || v <= alpha) return v;
        }
        if (allowNull && depth >= 3 && staticValue >= beta && ply < MaxPly - 1 &&
            HasOfficers(P, P.Player)) {
            const int r = 3 + depth / 4 + std::min(3, (staticValue - beta) / 512);
            MakeNull(ply);
            const int v = -Search(-beta, -beta + 1, depth - 1 - r, ply + 1, false);
            UnmakeNull(ply);
            if (Aborted(ply)) return 0;
            if (v >= beta) return v >= MateThreshold ? beta : v;
        }
    }
    // 4. The moves.
    ScoredMoves list;
    GenerateMoves(list, ply, tableMove);
    const int originalAlpha = alpha;
    int best = -Infinite;
    TEngineMove bestMove = NullMove;
    TEngineMove quiets[64];
    int quietCount = 0;
    int legal = 0;
    TEngineMove m;
    for (int i = 0; list.Next(P, i, m); ++i) {
        if (ply == 0 && !RootAllowed(m)) continue;
        // a. Near the leaves, once a move has been searched: moves that lose material in the
        //    exchange on their square, by more the nearer the root (checks by quiet moves
        //    excepted).
        //    Late quiet moves and quiet moves far below alpha are not searched either, unless
        //    they give check; the exchange is not worked out for them.
        const bool quiet = IsQuiet(m);
        bool losing = false;
        bool lateOrFutile = false;
        if (!pvNode && !inCheck && legal > 0 && best > -MateThreshold) {
            if (quiet)
                lateOrFutile = (depth <= 4 && quietCount >= (improving ? 4 + depth * depth
                                                                       : 2 + depth * depth / 2)) ||
                               (depth <= 3 && staticValue + 256 + 320 * depth <= alpha);
            if (depth <= 7 && m != tableMove && !IsPromotion(m) && !lateOrFutile) {
                if (quiet)
                    losing = StaticExchange(P, m) < -70 * depth * depth;
                else if (list.Scores[i] < CaptureScore)
                    losing = StaticExchange(P, m) < -512 * depth;
            }
        }
        if (!Make(ply, m)) continue;
        ++legal;
        const int64_t nodesBefore = E.Nodes;
        if (ply == 0) {
            ++S.RootLegal;
            S.RootMove = m;
            S.RootMoveNumber = legal;
        }
        const bool givesCheck = InCheck(P);
        if ((losing || lateOrFutile) && !(quiet && givesCheck)) {
            Unmake(ply, m);
            continue;
        }
        // b. Check extension, while the line has room.
        const int extension = givesCheck && ply + depth < MaxPly - 2 ? 1 : 0;
        const int newDepth = depth - 1 + extension;
        int v;
        if (legal == 1) {
            v = -Search(-beta, -alpha, newDepth, ply + 1, true);
        } else {
            // c. Late quiet moves are searched shallower first.
            int r = 0;
            if (depth >= 3 && quiet && !inCheck && !givesCheck && legal > (pvNode ? 3 : 2)) {
                r = Reduction[std::min(depth, 63)][std::min(legal, 63)];
                if (pvNode) --r;
                if (!improving) ++r;
                if (m == Killers[ply][0] || m == Killers[ply][1]) --r;
                r -= History[P.Opponent][m.From][m.To] / 6000;
                r = std::clamp(r, 0, newDepth - 1);
            }
            v = -Search(-alpha - 1, -alpha, newDepth - r, ply + 1, true);
            if (v > alpha && r > 0 && !S.Abort)
                v = -Search(-alpha - 1, -alpha, newDepth, ply + 1, true);
            if (v > alpha && v < beta && !S.Abort)
                v = -Search(-beta, -alpha, newDepth, ply + 1, true);
        }
        Unmake(ply, m);
        if (Aborted(ply)) return 0;
        if (quiet && quietCount < 64) quiets[quietCount++] = m;
        if (v > best) {
            best = v;
            bestMove = m;
            if (v > alpha) {
                alpha = v;
                UpdatePv(ply, m);
                if (ply == 0) {
                    PublishRootLine(v);
                    BestMoveNodes = E.Nodes - nodesBefore;
                }
                if (v >= beta) break;
            }
        }
    }
    // 5. No legal move: mate or stalemate.
    if (legal == 0) return inCheck ? Mated(ply) : 0;
    // 6. A quiet move that cut becomes a killer, the counter to the move before, and gains
    //    history; the quiet moves tried before it lose some.
    if (best >= beta && IsQuiet(bestMove)) {
        const int bonus = std::min(depth * depth * 16, 8000);
        UpdateHistory(ply, bestMove, bonus);
        for (int i = 0; i < quietCount; ++i)
            if (quiets[i] != bestMove) UpdateHistory(ply, quiets[i], -bonus);
        if (Killers[ply][0] != bestMove) {
            Killers[ply][1] = Killers[ply][0];
            Killers[ply][0] = bestMove;
        }
        const TEngineMove& previous = Previous(ply);
        if (IsMove(previous) && OnBoard(previous.To))
            Counter[previous.Piece][previous.To] = bestMove;
    }
    const TTBound bound = best >= beta ? ttLower : best > originalAlpha ? ttExact : ttUpper;
    StrongTable().Store(Keys[ply], ToTable(best, ply), inCheck ? 0 : staticValue, bestMove, depth,
                        bound);
    return best;
}

// How much of its time target the search may use after an iteration: more while the best
// move keeps changing or its value falls, less when one move stands out, taking nearly all
// the nodes of the iteration.
double StrongRun::TargetScale(int depth) {
    const TEngineMove best = E.MainLine[0];
    Instability = Instability / 2 + (depth > 1 && best != LastBest ? 1 : 0);
    double scale = 0.7 + 0.5 * Instability;
    const int fall = depth > 1 ? LastValue - E.MainValue : 0;
    if (fall > 0) scale *= 1 + std::min(fall, 256) / 512.0;
    if (IterationNodes > 0 && depth >= 6)
        scale *= 1.4 - 0.6 * static_cast<double>(BestMoveNodes) / IterationNodes;
    LastBest = best;
    LastValue = E.MainValue;
    return std::clamp(scale, 0.5, 2.5);
}

// True when the search should not start another iteration.
bool StrongRun::IterationsOver(int depth) {
    const double scale = TargetScale(depth);
    const int depthCap = E.MaxDepth >= MaxSearchPly ? MaxIterationDepth : E.MaxDepth;
    if (S.Abort || depth >= depthCap || S.RootLegal <= 1) return true;
    if (std::abs(E.MainValue) >= MateThreshold &&
        depth >= (MateValue - std::abs(E.MainValue)) / MatePly + 2)
        return true;
    if (!Thinking()) return false;
    // With a target in milliseconds: an iteration takes about as long as all before it, so
    // none is begun past half the scaled target.
    if (E.Limits.TargetMs >= 0)
        return static_cast<double>(MonotonicMs() - StartMs) * 2 >=
               static_cast<double>(E.Limits.TargetMs) * scale;
    // An iteration takes a few times the one before: one started past half the budget
    // would seldom end in time.
    E.BudgetTimer.Update();
    return E.BudgetTimer.Elapsed * 2 >= E.BudgetTimer.Limit;
}

void StrongRun::Run() {
    // 1. Clocks and per-search state; only the table carries over from earlier searches,
    //    so a search depends on nothing else.
    E.BudgetTimer.StartTimer();
    StartMs = MonotonicMs();
    E.Nodes = 0;
    S.Abort = false;
    BuildTables();
    for (auto& k : Killers) k[0] = k[1] = NullMove;
    for (auto& piece : Counter)
        for (TEngineMove& m : piece) m = NullMove;
    std::memset(History, 0, sizeof History);
    StrongTable().NewSearch();
    PrepareRoot();
    // 2. No line yet; a search for several lines starts each of them empty.
    S.IterDepth = 0;
    S.SelDepth = 0;
    S.RootMove = NullMove;
    S.RootMoveNumber = 0;
    S.PvIndex = 0;
    S.ExcludedCount = 0;
    E.MainLine[0] = NullMove;
    E.MainValue = 0;
    const int lines = std::clamp(E.Limits.PvLines, 1, MaxPvLines);
    for (int i = 0; i < lines; ++i) {
        E.Lines[i] = PvLineState{};
        E.Lines[i].Line[0] = NullMove;
    }
    int previous[MaxPvLines] = {};
    // 3. One iteration per depth; each line in a window around its last value, widened on
    //    failure, with the first moves of the lines before it left out.
    for (;;) {
        ++S.IterDepth;
        const int depth = S.IterDepth;
        const int64_t iterationStart = E.Nodes;
        int mainLegal = 0;
        for (int i = 0; i < lines && !S.Abort; ++i) {
            PvLineState& line = E.Lines[i];
            if (i > 0 && !line.Exists) continue;
            S.PvIndex = i;
            S.ExcludedCount = 0;
            for (int j = 0; j < i; ++j)
                if (j == 0 || E.Lines[j].Exists)
                    S.Excluded[S.ExcludedCount++] = j == 0 ? E.MainLine[0] : E.Lines[j].Line[0];
            int delta = 64;
            int alpha = depth >= 5 ? std::max(previous[i] - delta, -Infinite) : -Infinite;
            int beta = depth >= 5 ? std::min(previous[i] + delta, Infinite) : Infinite;
            int v = 0;
            for (;;) {
                S.RootLegal = 0;
                v = Search(alpha, beta, depth, 0, false);
                if (S.Abort) break;
                if (v <= alpha && alpha > -Infinite) {
                    beta = (alpha + beta) / 2;
                    alpha = std::max(v - delta, -Infinite);
                } else if (v >= beta && beta < Infinite) {
                    beta = std::min(v + delta, Infinite);
                } else {
                    break;
                }
                delta += delta / 2;
            }
            if (S.Abort) break;
            previous[i] = v;
            if (i == 0) mainLegal = S.RootLegal;
            if (S.RootLegal > 0) {
                line.Depth = depth;
            } else if (i == 0) {
                E.MainLine[0] = NullMove;
                E.MainValue = v;
            } else {
                line.Exists = false;
            }
        }
        S.PvIndex = 0;
        S.ExcludedCount = 0;
        IterationNodes = E.Nodes - iterationStart;
        if (!S.Abort) S.RootLegal = mainLegal;
        if (IterationsOver(depth)) break;
    }
    // 4. The budget timer stops with the search.
    E.BudgetTimer.Stop();
}

} // namespace

void StrongIterativeDeepening(EngineCore& core) {
    // On the engine's stack, which lives as long as the search.
    StrongRun run(core);
    run.Run();
}

} // namespace velmor
