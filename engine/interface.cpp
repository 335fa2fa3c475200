// The engine operations: the stored and working copies of the engine state, the lifetime of
// the coroutine, and the commands and queries the rest of the program calls.
#include "engine/interface.h"

#include "engine/book.h"
#include "engine/enginebody.h"
#include "engine/enginecore.h"
#include "engine/eval.h"
#include "engine/rules.h"
#include "platform/ticks.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace velmor {

namespace {

// A cleared state to copy from (assigning a temporary of this size trips some compilers).
const EngineState Fresh{};

// Budget limit, in ticks, that holds after a reset until StartThinking or ForceMove sets another.
constexpr int InitialBudget = 180;

} // namespace

// Every operation but the start-up ones begins here: false when the engine has not been
// started; otherwise the working copy is the stored one again.
bool TEngine::Begin() {
    // The stored signature alone marks an engine as started. ResetEngine sets it only once the
    // body runs, and CloseEngine clears it.
    if (core->Stored.Signature != EngineSignature) return false;
    // The copy is made in place: the suspended body holds references into Working, so that object
    // must stay where it is. Whatever an earlier operation changed in Working without calling
    // Store is lost here.
    core->Working = core->Stored;
    return true;
}

void TEngine::Store() {
    core->Stored = core->Working;
}

namespace {

// The order matters. When Finish finds no move it sets NoMoveFlag but leaves ThinkingFlag set, so
// testing ThinkingFlag first would report esThinking for a search that is over.
TEngineStatus StatusOf(uint8_t flags) {
    if (flags & NoMoveFlag) return esNoMove;
    if (flags & ThinkingFlag) return esThinking;
    if (flags & ThinkingAheadFlag) return esThinkingAhead;
    return esIdle;
}

} // namespace

// A move handed out with the state of the current position; the notation's own byte stays.
void TEngine::FillMove(TMoveInfo& out, const TEngineMove& m, bool withValue) {
    // The entry below the oldest move carries the book marker; it is no capture.
    TMoveInfo info = EngineToMoveInfo(IsMove(m) ? m : NullMove);
    // HintValue is what lets a forced mate be announced: a value of 31168 passes the 29824
    // threshold and gives (31936 - 31168) / 256 = 3 as MateIn.
    GameStateResult state = EvaluateGameState(core->Working.Pos, core->Working.HintValue);
    info.State = state.State;
    info.HalfMoves = state.HalfMoves;
    info.MateIn = state.MateIn;
    info.Ambiguity = out.Ambiguity;
    // The caller's record is read as well as written: without withValue its own Value survives, so
    // it must be initialised before the call.
    info.Value = withValue ? core->Working.MainValue : out.Value;
    out = info;
}

// Hands a code to the engine body and stores what it did.
void TEngine::Hand(uint16_t code) {
    // Returns only when the body yields again. Settings written to Working beforehand are seen by
    // the body and are stored together with its results.
    core->Body.Transfer(code);
    Store();
}

void InitEngineTables() {
    static std::once_flag built;
    // The tables are shared by the whole process while engines may be made in several threads;
    // call_once lets one build them and makes the others wait.
    std::call_once(built, [] {
        BuildAttackTable();
        BuildPawnTables();
    });
}

TEngine::TEngine() : core(std::make_unique<EngineCore>()) {
    InitEngineTables();
    // Engines made in the same millisecond still draw different numbers.
    static std::atomic<uint64_t> made{0};
    // Relaxed order is enough because only the uniqueness of the number matters; no other data is
    // passed between threads through it.
    const uint64_t number = made.fetch_add(1, std::memory_order_relaxed);
    core->Random.Seed(static_cast<uint64_t>(MonotonicMs()) * 0x2545F4914F6CDD1Dull + 1 +
                      number * 0x9E3779B97F4A7C15ull);
}

// The coroutine goes before the state it works on.
TEngine::~TEngine() {
    core->Body.End();
}

// The generator belongs to the core and not to the copied state, so neither Begin nor ResetEngine
// rewinds it.
void TEngine::SetEngineSeed(uint64_t seed) {
    core->Random.Seed(seed);
}

uint64_t TEngine::RandomState() const {
    return core->Random.State();
}

void TEngine::SetStrongSearch(bool on) {
    core->StrongSearch = on;
}

bool TEngine::StrongSearchEnabled() const {
    return core->StrongSearch;
}

void TEngine::SetHashMegabytes(int megabytes) {
    // Sizes below 1 become 1. Before the first strong search there is no table, and the size is
    // only remembered for StrongTable to apply.
    core->HashMegabytes = std::clamp(megabytes, 1, TranspositionTable::MaxMegabytes);
    if (core->Table) core->Table->Resize(megabytes);
}

int TEngine::HashMegabytes() const {
    return core->Table ? core->Table->Megabytes() : core->HashMegabytes;
}

void TEngine::ClearHash() {
    // Without a table there is nothing to forget, and none is made just to be cleared.
    if (core->Table) core->Table->Clear();
}

bool LoadOpeningBook() {
    return LoadBuiltInBook();
}

// Returns true on failure. The old game is gone by then, and the engine counts as not started
// until a later reset succeeds.
bool TEngine::ResetEngine(const TBoardArray* board, const TPositionInfo* info) {
    // 1. An earlier coroutine is abandoned: it never runs again.
    core->Body.End();
    // Cleared before anything can fail: if the coroutine cannot start, Begin refuses the
    // operations that follow.
    core->Stored.Signature = 0;
    // 2. A clear state with the signature.
    core->Working = Fresh;
    core->Working.Signature = EngineSignature;
    core->Working.MaxDepth = MaxSearchPly;
    // 3. The position: the board, the facts given with it (full castling rights and nothing
    //    else without them), White to move and an empty history carrying the book marker;
    //    the board is kept as the start board, with no hint and no nodes counted yet.
    SetupPosition(core->Working.Pos, board, info, White);
    EngineToBoardArray(core->Working.Pos, core->Working.StartBoard);
    core->Working.BookLimit = 200;
    core->Working.HintLine[0] = NullMove;
    core->Working.HintValue = 0;
    core->Working.Nodes = 0;
    // 4. The budget timer and the flags.
    core->Working.BudgetTimer.Reset();
    core->Working.BudgetTimer.Limit = InitialBudget;
    core->Working.Flags = 0;
    // 5. The engine body, run until it first waits.
    if (!core->Body.Start(EngineBody, core.get())) return true;
    // The first store of the new state, signature included; from here on Begin succeeds.
    Store();
    return false;
}

// Closing an engine that is not started, or closing it twice, returns true and changes nothing.
bool TEngine::CloseEngine() {
    if (core->Stored.Signature != EngineSignature) return true;
    core->Stored.Signature = 0;
    core->Working.Signature = 0;
    core->Body.End();
    return false;
}

bool TEngine::PlaceBoard(const TBoardArray* board) {
    if (!Begin()) return true;
    velmor::PlaceBoard(core->Working.Pos, board);
    return false;
}

bool TEngine::SetSideToMove(uint8_t colour) {
    if (!Begin()) return true;
    // Only the lowest bit counts, so both sides stay valid array indexes: 3 gives Player 1 and
    // Opponent 0.
    core->Working.Pos.Player = colour & 1;
    core->Working.Pos.Opponent = core->Working.Pos.Player ^ 1;
    Store();
    return false;
}

bool TEngine::SetSearchDepth(int depth) {
    if (!Begin()) return true;
    // Kept within 1..MaxSearchPly, the range the per-ply arrays are sized for: 0 becomes 1 and 40
    // becomes 23.
    core->Working.MaxDepth = depth <= 1 ? 1 : depth >= MaxSearchPly ? MaxSearchPly : depth;
    Store();
    return false;
}

bool TEngine::SetBookMoves(int plies) {
    if (!Begin()) return true;
    // A negative number leaves the limit as it was and is not reported as an error.
    if (plies >= 0) core->Working.BookLimit = plies;
    Store();
    return false;
}

bool TEngine::SetNodeLimit(int64_t nodes) {
    if (!Begin()) return true;
    // Every negative value becomes -1, the mark for no limit; 0 stays a real limit.
    core->Working.Limits.Nodes = nodes < 0 ? -1 : nodes;
    Store();
    return false;
}

bool TEngine::SetTimeTarget(int64_t targetMs) {
    if (!Begin()) return true;
    core->Working.Limits.TargetMs = targetMs < 0 ? -1 : targetMs;
    Store();
    return false;
}

bool TEngine::SetRootMoves(const TMoveInfo* moves, int count) {
    if (!Begin()) return true;
    SearchLimits& limits = core->Working.Limits;
    limits.RootOnlyCount = 0;
    // The new list replaces the old one. A null pointer or a count of 0 leaves it empty, which
    // means all root moves; entries past MaxRootMoves are dropped.
    for (int i = 0; moves && i < count && limits.RootOnlyCount < MaxRootMoves; ++i)
        limits.RootOnly[limits.RootOnlyCount++] = MoveInfoToEngine(moves[i], false);
    Store();
    return false;
}

bool TEngine::SetPvLines(int lines) {
    if (!Begin()) return true;
    // The upper bound also protects Lines, which GetPvLine indexes up to PvLines - 1.
    core->Working.Limits.PvLines = std::clamp(lines, 1, MaxPvLines);
    Store();
    return false;
}

bool TEngine::SetRootVariety(int variety) {
    if (!Begin()) return true;
    // The random term is 0..variety-1, so 1 switches it off.
    core->Working.Limits.Variety = std::clamp(variety, 1, 100000);
    Store();
    return false;
}

bool TEngine::IsPositionValid() {
    if (!Begin()) return false;
    // The qualifier is needed: inside the class the plain name finds this member, not the function
    // on a Position.
    return velmor::IsPositionValid(core->Working.Pos);
}

int BoardPlayability(const TBoardArray& board, const TPositionInfo* info, uint8_t sideToMove) {
    const auto pos = std::make_unique<Position>();
    SetupPosition(*pos, &board, info, sideToMove);
    // Asked first because IsPositionValid also refuses an unplayable position, and the caller
    // could not tell 2 from 1.
    if (pos->Unplayable) return 2;
    return IsPositionValid(*pos) ? 0 : 1;
}

int TEngine::TestUserMove(const TMoveInfo& pattern) {
    if (!Begin()) return 1;
    TEngineMove found;
    return FindMove(core->Working.Pos, MoveInfoToEngine(pattern, true), found);
}

int TEngine::PlayUserMove(const TMoveInfo& pattern) {
    if (!Begin()) return 1;
    TEngineMove found;
    int result = FindMove(core->Working.Pos, MoveInfoToEngine(pattern, true), found);
    if (result != FindOk) return result;
    // Transfer carries only a code, so the move travels in the state. An idle body plays it at
    // once; a search suspended in SliceCheck compares it with the expected reply when thinking
    // ahead, and otherwise aborts.
    core->Working.UserMove = found;
    Hand(CodeUserMove);
    return FindOk;
}

// More lenient than PlayUserMove: a missing origin rank is tried from 1 to 8, and a pawn reaching
// the last rank becomes a queen by default. Here true means the move was played.
bool TEngine::EnterGameMove(const TMoveInfo& pattern) {
    if (!Begin()) return false;
    TEngineMove found;
    if (!MatchEnteredMove(core->Working.Pos, pattern, found)) return false;
    core->Working.UserMove = found;
    Hand(CodeUserMove);
    return true;
}

bool TEngine::TakeBackMove(const TMoveInfo& move) {
    if (!Begin()) return true;
    if (move.Piece == 0) return false;
    // The history is renumbered first, so take-backs never run off its bottom.
    RenumberHistory(core->Working.Pos);
    TakeBackGameMove(core->Working.Pos, MoveInfoToEngine(move, false));
    Store();
    return false;
}

// This only arms the engine. Think yields before it looks at the book or searches, so the work
// begins with the first slice.
bool TEngine::StartThinking(int budgetTicks) {
    if (!Begin()) return true;
    core->Working.BudgetTimer.Limit = budgetTicks;
    core->Working.BudgetTimer.Reset();
    Hand(CodeThink);
    return false;
}

// False does not mean that thinking ahead has begun: without an expected reply that fits the
// position the body returns to idle. The engine state tells which happened.
bool TEngine::StartThinkAhead() {
    if (!Begin()) return true;
    Hand(CodeThinkAhead);
    return false;
}

// Control is not handed to the body, so the new limit can take effect only in a later slice.
bool TEngine::ForceMove() {
    if (!Begin()) return true;
    core->Working.BudgetTimer.Limit = 0;
    Store();
    return false;
}

bool TEngine::StopThinking() {
    if (!Begin()) return true;
    // A suspended search loses ThinkingFlag in SliceCheck, so Think skips Finish and no move is
    // played.
    Hand(CodeStop);
    return false;
}

bool TEngine::ThinkSlice(int sliceTicks, TEngineStatus& status) {
    if (!Begin()) return true;
    // SliceCheck uses the tick timer only while this is negative; an end left by ThinkSliceMs
    // would otherwise win.
    core->Working.SliceEndMs = -1;
    core->Working.SliceTimer.Limit = sliceTicks;
    core->Working.SliceTimer.Reset();
    core->Working.SliceTimer.StartTimer();
    Hand(CodeSlice);
    status = StatusOf(core->Working.Flags);
    return false;
}

bool TEngine::ThinkSliceMs(int sliceMs, TEngineStatus& status) {
    if (!Begin()) return true;
    // A slice of 20 begun at 5000 ends at the first check at or after 5020, so it can run over by
    // the time between two checks.
    core->Working.SliceEndMs = MonotonicMs() + sliceMs;
    Hand(CodeSlice);
    status = StatusOf(core->Working.Flags);
    return false;
}

TEngineStatus TEngine::GetEngineState() {
    if (core->Stored.Signature != EngineSignature) return esIdle;
    return StatusOf(core->Stored.Flags);
}

// Also shows what GetEngineState leaves out, such as whether the move came from the book.
uint8_t TEngine::GetEngineFlags() {
    if (core->Stored.Signature != EngineSignature) return 0;
    return core->Stored.Flags;
}

bool TEngine::GetLastMove(TMoveInfo& move) {
    if (!Begin()) return true;
    // The entry at Ply is the newest game move even in mid-search, because SliceCheck takes the
    // search line back before it yields.
    FillMove(move, core->Working.Pos.History(core->Working.Pos.Ply), true);
    return false;
}

bool TEngine::GetHintMove(TMoveInfo& move) {
    if (!Begin()) return true;
    FillMove(move, core->Working.HintLine[0], false);
    return false;
}

// The array needs count + 1 entries, since an empty move closes the list: with a count of 3 and a
// longer line, moves[3] is the end mark.
bool TEngine::GetMainLine(int& value, TMoveInfo* moves, int count) {
    if (!Begin()) return true;
    int i = 0;
    while (i < count && i < LineLength && IsMove(core->Working.MainLine[i])) {
        moves[i] = EngineToMoveInfo(core->Working.MainLine[i]);
        ++i;
    }
    moves[i] = TMoveInfo{};
    value = core->Working.MainValue;
    return false;
}

int TEngine::GetNodeCount() {
    if (core->Stored.Signature != EngineSignature) return 0;
    // Long analyses pass the int range; the count then stays at its largest value.
    return static_cast<int>(std::min<int64_t>(core->Stored.Nodes, INT_MAX));
}

int TEngine::GetIterationDepth() {
    if (core->Stored.Signature != EngineSignature) return 0;
    return core->Stored.Search.IterDepth;
}

int64_t TEngine::GetNodeCount64() {
    if (core->Stored.Signature != EngineSignature) return 0;
    return core->Stored.Nodes;
}

int TEngine::GetSelectiveDepth() {
    if (core->Stored.Signature != EngineSignature) return 0;
    return core->Stored.Search.SelDepth;
}

bool TEngine::GetCurrentRootMove(TMoveInfo& move, int& number) {
    if (!Begin()) return true;
    move = EngineToMoveInfo(core->Working.Search.RootMove);
    number = core->Working.Search.RootMoveNumber;
    return false;
}

// True means success here, unlike GetMainLine. The moves array again needs count + 1 entries.
bool TEngine::GetPvLine(int index, int& depth, int& value, TMoveInfo* moves, int count) {
    if (!Begin() || index < 0 || index >= core->Working.Limits.PvLines) return false;
    const TEngineMove* line = core->Working.MainLine;
    value = core->Working.MainValue;
    depth = core->Working.Lines[0].Depth;
    if (index > 0) {
        const PvLineState& further = core->Working.Lines[index];
        // A position with two legal moves has no third line. Value and depth already hold the main
        // line's figures here, so the caller must go by the result.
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

bool TEngine::GetBoard(TBoardArray& board) {
    if (!Begin()) return true;
    EngineToBoardArray(core->Working.Pos, board);
    return false;
}

bool TEngine::GetStartBoard(TBoardArray& board) {
    if (!Begin()) return true;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TBoardCell& from = core->Working.StartBoard.At(file, rank);
            TBoardCell& out = board.At(file, rank);
            out.Piece = from.Piece;
            out.Colour = from.Colour;
            out.ViewMark = 0;
        }
    return false;
}

bool TEngine::GetPositionInfo(TPositionInfo& info) {
    if (!Begin()) return true;
    Position& pos = core->Working.Pos;
    NextMoveRights(pos, info);
    GameStateResult state = EvaluateGameState(pos, core->Working.HintValue);
    info.State = state.State;
    info.HalfMoves = state.HalfMoves;
    info.MateIn = state.MateIn;
    return false;
}

// Fills only the facts given at set-up; State and MateIn keep what the caller had in them.
bool TEngine::GetStartInfo(TPositionInfo& info) {
    if (!Begin()) return true;
    const Position& pos = core->Working.Pos;
    info.Castling[White] = pos.SetupCastling[White];
    info.Castling[Black] = pos.SetupCastling[Black];
    SquarePair ep = SquareToPair(pos.SetupEpSquare);
    info.EpFile = ep.File;
    info.EpRank = ep.Rank;
    info.HalfMoves = pos.SetupHalfMoves;
    return false;
}

uint8_t TEngine::GetSideToMove() {
    // This 0 cannot be told from the colour numbered 0, so the caller must know that the engine is
    // started.
    if (!Begin()) return 0;
    return core->Working.Pos.Player;
}

int TEngine::ListMoves(const TMoveInfo& pattern, TMoveInfo* moves, int count) {
    if (!Begin()) return 1;
    // The array needs count + 1 entries. With a count of 2 and five matches, the third entry
    // written is replaced by the end mark and the result is 3.
    return velmor::ListMoves(core->Working.Pos, pattern, moves, count < 0 ? 0 : count);
}

int TEngine::ListOpponentMoves(const TMoveInfo& pattern, TMoveInfo* moves, int count) {
    if (!Begin()) return 1;
    return velmor::ListOpponentMoves(core->Working.Pos, pattern, moves, count < 0 ? 0 : count);
}

} // namespace velmor
