// The engine operations: the stored and working copies of the engine state, the lifetime of
// the coroutine, and the commands and queries the rest of the program calls.
#include "engine/interface.h"

#include "engine/book.h"
#include "engine/coroutine.h"
#include "engine/enginebody.h"
#include "engine/eval.h"
#include "engine/random.h"
#include "engine/rules.h"
#include "platform/ticks.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace velmor {

EngineState Working;

namespace {

EngineState Stored;
// A cleared state to copy from (assigning a temporary of this size trips some compilers).
const EngineState Fresh{};

constexpr int InitialBudget = 180;

// Every operation but the start-up ones begins here: false when the engine has not been
// started; otherwise the working copy is the stored one again.
bool Begin() {
    if (Stored.Signature != EngineSignature) return false;
    Working = Stored;
    return true;
}

void Store() {
    Stored = Working;
}

TEngineStatus StatusOf(uint8_t flags) {
    if (flags & NoMoveFlag) return esNoMove;
    if (flags & ThinkingFlag) return esThinking;
    if (flags & ThinkingAheadFlag) return esThinkingAhead;
    return esIdle;
}

// A move handed out with the state of the current position; the notation's own byte stays.
void FillMove(TMoveInfo& out, const TEngineMove& m, bool withValue) {
    // The entry below the oldest move carries the book marker; it is no capture.
    TMoveInfo info = EngineToMoveInfo(IsMove(m) ? m : NullMove);
    GameStateResult state = EvaluateGameState(Working.Pos, Working.HintValue);
    info.State = state.State;
    info.HalfMoves = state.HalfMoves;
    info.MateIn = state.MateIn;
    info.Ambiguity = out.Ambiguity;
    info.Value = withValue ? Working.MainValue : out.Value;
    out = info;
}

// Hands a code to the engine body and stores what it did.
void Hand(uint16_t code) {
    Transfer(code);
    Store();
}

} // namespace

void SetEngineSeed(uint64_t seed) {
    SeedEngineRandom(seed);
}

void InitEngineTables() {
    EndCoroutine();
    Stored = Fresh;
    Working = Fresh;
    BuildAttackTable();
    BuildPawnTables();
    SeedEngineRandom(static_cast<uint64_t>(MonotonicMs()) * 0x2545F4914F6CDD1Dull + 1);
}

bool LoadOpeningBook() {
    return LoadBuiltInBook();
}

bool ResetEngine(const TBoardArray* board, const TPositionInfo* info) {
    // 1. An earlier coroutine is abandoned: it never runs again.
    EndCoroutine();
    Stored.Signature = 0;
    // 2. A clear state with the signature.
    Working = Fresh;
    Working.Signature = EngineSignature;
    Working.MaxDepth = MaxSearchPly;
    // 3. The position: the board, the facts given with it (full castling rights and nothing
    //    else without them), White to move and an empty history carrying the book marker;
    //    the board is kept as the start board, with no hint and no nodes counted yet.
    SetupPosition(Working.Pos, board, info, White);
    EngineToBoardArray(Working.Pos, Working.StartBoard);
    Working.BookLimit = 200;
    Working.HintLine[0] = NullMove;
    Working.HintValue = 0;
    Working.Nodes = 0;
    // 4. The budget timer and the flags.
    Working.BudgetTimer.Reset();
    Working.BudgetTimer.Limit = InitialBudget;
    Working.Flags = 0;
    // 5. The engine body, run until it first waits.
    if (!StartCoroutine(EngineBody)) return true;
    Store();
    return false;
}

bool CloseEngine() {
    if (Stored.Signature != EngineSignature) return true;
    Stored.Signature = 0;
    Working.Signature = 0;
    EndCoroutine();
    return false;
}

bool PlaceBoard(const TBoardArray* board) {
    if (!Begin()) return true;
    PlaceBoard(Working.Pos, board);
    return false;
}

bool SetSideToMove(uint8_t colour) {
    if (!Begin()) return true;
    Working.Pos.Player = colour & 1;
    Working.Pos.Opponent = Working.Pos.Player ^ 1;
    Store();
    return false;
}

bool SetSearchDepth(int depth) {
    if (!Begin()) return true;
    Working.MaxDepth = depth <= 1 ? 1 : depth >= MaxSearchPly ? MaxSearchPly : depth;
    Store();
    return false;
}

bool SetBookMoves(int plies) {
    if (!Begin()) return true;
    if (plies >= 0) Working.BookLimit = plies;
    Store();
    return false;
}

bool SetNodeLimit(int64_t nodes) {
    if (!Begin()) return true;
    Working.Limits.Nodes = nodes < 0 ? -1 : nodes;
    Store();
    return false;
}

bool SetRootMoves(const TMoveInfo* moves, int count) {
    if (!Begin()) return true;
    SearchLimits& limits = Working.Limits;
    limits.RootOnlyCount = 0;
    for (int i = 0; moves && i < count && limits.RootOnlyCount < MaxRootMoves; ++i)
        limits.RootOnly[limits.RootOnlyCount++] = MoveInfoToEngine(moves[i], false);
    Store();
    return false;
}

bool SetPvLines(int lines) {
    if (!Begin()) return true;
    Working.Limits.PvLines = std::clamp(lines, 1, MaxPvLines);
    Store();
    return false;
}

bool SetRootVariety(int variety) {
    if (!Begin()) return true;
    Working.Limits.Variety = std::clamp(variety, 1, 100000);
    Store();
    return false;
}

bool IsPositionValid() {
    if (!Begin()) return false;
    return IsPositionValid(Working.Pos);
}

int BoardPlayability(const TBoardArray& board, const TPositionInfo* info, uint8_t sideToMove) {
    const auto pos = std::make_unique<Position>();
    SetupPosition(*pos, &board, info, sideToMove);
    if (pos->Unplayable) return 2;
    return IsPositionValid(*pos) ? 0 : 1;
}

int TestUserMove(const TMoveInfo& pattern) {
    if (!Begin()) return 1;
    TEngineMove found;
    return FindMove(Working.Pos, MoveInfoToEngine(pattern, true), found);
}

int PlayUserMove(const TMoveInfo& pattern) {
    if (!Begin()) return 1;
    TEngineMove found;
    int result = FindMove(Working.Pos, MoveInfoToEngine(pattern, true), found);
    if (result != FindOk) return result;
    Working.UserMove = found;
    Hand(CodeUserMove);
    return FindOk;
}

bool EnterGameMove(const TMoveInfo& pattern) {
    if (!Begin()) return false;
    TEngineMove found;
    if (!MatchEnteredMove(Working.Pos, pattern, found)) return false;
    Working.UserMove = found;
    Hand(CodeUserMove);
    return true;
}

bool TakeBackMove(const TMoveInfo& move) {
    if (!Begin()) return true;
    if (move.Piece == 0) return false;
    // The history is renumbered first, so take-backs never run off its bottom.
    RenumberHistory(Working.Pos);
    TakeBackGameMove(Working.Pos, MoveInfoToEngine(move, false));
    Store();
    return false;
}

bool StartThinking(int budgetTicks) {
    if (!Begin()) return true;
    Working.BudgetTimer.Limit = budgetTicks;
    Working.BudgetTimer.Reset();
    Hand(CodeThink);
    return false;
}

bool StartThinkAhead() {
    if (!Begin()) return true;
    Hand(CodeThinkAhead);
    return false;
}

bool ForceMove() {
    if (!Begin()) return true;
    Working.BudgetTimer.Limit = 0;
    Store();
    return false;
}

bool StopThinking() {
    if (!Begin()) return true;
    Hand(CodeStop);
    return false;
}

bool ThinkSlice(int sliceTicks, TEngineStatus& status) {
    if (!Begin()) return true;
    Working.SliceEndMs = -1;
    Working.SliceTimer.Limit = sliceTicks;
    Working.SliceTimer.Reset();
    Working.SliceTimer.StartTimer();
    Hand(CodeSlice);
    status = StatusOf(Working.Flags);
    return false;
}

bool ThinkSliceMs(int sliceMs, TEngineStatus& status) {
    if (!Begin()) return true;
    Working.SliceEndMs = MonotonicMs() + sliceMs;
    Hand(CodeSlice);
    status = StatusOf(Working.Flags);
    return false;
}

TEngineStatus GetEngineState() {
    if (Stored.Signature != EngineSignature) return esIdle;
    return StatusOf(Stored.Flags);
}

uint8_t GetEngineFlags() {
    if (Stored.Signature != EngineSignature) return 0;
    return Stored.Flags;
}

bool GetLastMove(TMoveInfo& move) {
    if (!Begin()) return true;
    FillMove(move, Working.Pos.History(Working.Pos.Ply), true);
    return false;
}

bool GetHintMove(TMoveInfo& move) {
    if (!Begin()) return true;
    FillMove(move, Working.HintLine[0], false);
    return false;
}

bool GetMainLine(int& value, TMoveInfo* moves, int count) {
    if (!Begin()) return true;
    int i = 0;
    while (i < count && i < LineLength && IsMove(Working.MainLine[i])) {
        moves[i] = EngineToMoveInfo(Working.MainLine[i]);
        ++i;
    }
    moves[i] = TMoveInfo{};
    value = Working.MainValue;
    return false;
}

int GetNodeCount() {
    if (Stored.Signature != EngineSignature) return 0;
    // Long analyses pass the int range; the count then stays at its largest value.
    return static_cast<int>(std::min<int64_t>(Stored.Nodes, INT_MAX));
}

int GetIterationDepth() {
    if (Stored.Signature != EngineSignature) return 0;
    return Stored.Search.IterDepth;
}

int64_t GetNodeCount64() {
    if (Stored.Signature != EngineSignature) return 0;
    return Stored.Nodes;
}

int GetSelectiveDepth() {
    if (Stored.Signature != EngineSignature) return 0;
    return Stored.Search.SelDepth;
}

bool GetCurrentRootMove(TMoveInfo& move, int& number) {
    if (!Begin()) return true;
    move = EngineToMoveInfo(Working.Search.RootMove);
    number = Working.Search.RootMoveNumber;
    return false;
}

bool GetPvLine(int index, int& depth, int& value, TMoveInfo* moves, int count) {
    if (!Begin() || index < 0 || index >= Working.Limits.PvLines) return false;
    const TEngineMove* line = Working.MainLine;
    value = Working.MainValue;
    depth = Working.Lines[0].Depth;
    if (index > 0) {
        const PvLineState& further = Working.Lines[index];
        if (!further.Exists) return false;
        line = further.Line;
        value = further.Value;
        depth = further.Depth;
    }
    int i = 0;
    while (i < count && i < LineLength && IsMove(line[i])) {
        moves[i] = EngineToMoveInfo(line[i]);
        ++i;
    }
    moves[i] = TMoveInfo{};
    return true;
}

bool GetBoard(TBoardArray& board) {
    if (!Begin()) return true;
    EngineToBoardArray(Working.Pos, board);
    return false;
}

bool GetStartBoard(TBoardArray& board) {
    if (!Begin()) return true;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TBoardCell& from = Working.StartBoard.At(file, rank);
            TBoardCell& out = board.At(file, rank);
            out.Piece = from.Piece;
            out.Colour = from.Colour;
            out.ViewMark = 0;
        }
    return false;
}

bool GetPositionInfo(TPositionInfo& info) {
    if (!Begin()) return true;
    Position& pos = Working.Pos;
    // Castling and en passant are judged as for the next move to be made.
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
    GameStateResult state = EvaluateGameState(pos, Working.HintValue);
    info.State = state.State;
    info.HalfMoves = state.HalfMoves;
    info.MateIn = state.MateIn;
    return false;
}

bool GetStartInfo(TPositionInfo& info) {
    if (!Begin()) return true;
    const Position& pos = Working.Pos;
    info.Castling[White] = pos.SetupCastling[White];
    info.Castling[Black] = pos.SetupCastling[Black];
    SquarePair ep = SquareToPair(pos.SetupEpSquare);
    info.EpFile = ep.File;
    info.EpRank = ep.Rank;
    info.HalfMoves = pos.SetupHalfMoves;
    return false;
}

uint8_t GetSideToMove() {
    if (!Begin()) return 0;
    return Working.Pos.Player;
}

int ListMoves(const TMoveInfo& pattern, TMoveInfo* moves, int count) {
    if (!Begin()) return 1;
    return ListMoves(Working.Pos, pattern, moves, count < 0 ? 0 : count);
}

int ListOpponentMoves(const TMoveInfo& pattern, TMoveInfo* moves, int count) {
    if (!Begin()) return 1;
    return ListOpponentMoves(Working.Pos, pattern, moves, count < 0 ? 0 : count);
}

} // namespace velmor
