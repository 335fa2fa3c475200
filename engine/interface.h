// The only way into the engine from the rest of the program: TEngine, one engine with its
// own position and history, search, coroutine, random source, book cursor and strong-search
// table. A process may hold any number of engines (the rules position a game model keeps,
// the players that search, games played side by side); each is used from one thread at a
// time, and different engines may search in different threads. Only tables that never
// change once built (attacks, piece values, the opening book) are shared. Unless stated
// otherwise an operation returns true when it failed because the engine has not been started.
#pragma once

#include "engine/types.h"

#include <cstdint>
#include <memory>

namespace velmor {

// 3 no move, 1 thinking, 2 thinking ahead, 0 otherwise.
enum TEngineStatus : uint8_t {
    esIdle = 0,
    esThinking = 1,
    esThinkingAhead = 2,
    esNoMove = 3,
};

// Engine flags.
constexpr uint8_t NoMoveFlag = 1;
constexpr uint8_t BookMoveFlag = 2;
constexpr uint8_t ThinkingFlag = 4;
constexpr uint8_t ThinkingAheadFlag = 8;
constexpr uint8_t UserMovedFlag = 16;

constexpr uint16_t EngineSignature = 16966;

struct EngineCore;

// Builds the shared tables once for the whole process, whichever thread comes first; every
// engine calls it when it is made.
void InitEngineTables();
// Finds the opening book built into the program (see engine/book.h for how the generated
// book source is linked); false when there is none. Called at start-up, before any engine
// searches; the book is then shared by all of them.
bool LoadOpeningBook();
// Whether a board could start a game, judged on a position of its own: 0 playable, 1 against
// the rules IsPositionValid checks, 2 not playable at all (a side without its one king, or
// more pieces than a side can hold).
int BoardPlayability(const TBoardArray& board, const TPositionInfo* info, uint8_t sideToMove);

class TEngine {
public:
    // Not started; the random source is seeded from the clock (and differs between engines
    // made at the same moment).
    TEngine();
    ~TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    // Fixes the random source (root move variety, book choice) for repeatable runs.
    void SetEngineSeed(uint64_t seed);
    // The random source's whole state, to tell which seed an engine was given.
    uint64_t RandomState() const;

    // The strong search instead of the standard one, and the size of its table in megabytes
    // (1..1024; the contents are lost). Both are kept across resets.
    void SetStrongSearch(bool on);
    bool StrongSearchEnabled() const;
    void SetHashMegabytes(int megabytes);
    int HashMegabytes() const;
    void ClearHash();

    // Lifetime and set-up. A null board is the initial position; a null info gives full
    // castling rights, no en-passant square, state 0 and half-move count 0.
    bool ResetEngine(const TBoardArray* board, const TPositionInfo* info);
    bool CloseEngine();
    // Places a board on the working copy only, for comparing (the next operation restores the
    // stored position).
    bool PlaceBoard(const TBoardArray* board);
    bool SetSideToMove(uint8_t colour);
    bool SetSearchDepth(int depth);
    bool SetBookMoves(int plies);
    // Limits of the next searches beyond depth and time; ResetEngine clears them all. A node
    // count below 0 is none; no root moves (count 0) means all of them; lines is kept to
    // 1..10; the variety (the random term of each root move is 0..variety-1) to 1..100000.
    bool SetNodeLimit(int64_t nodes);
    bool SetRootMoves(const TMoveInfo* moves, int count);
    bool SetPvLines(int lines);
    bool SetRootVariety(int variety);
    // The strong search's time target in milliseconds (below 0: none); the standard search
    // keeps to its budget alone.
    bool SetTimeTarget(int64_t targetMs);
    // False also when not started.
    bool IsPositionValid();

    // Moves. The two move tests return 0 legal and unique, 5 no such move, 6 leaves the own
    // king in check, 8 ambiguous, 1 not started.
    int TestUserMove(const TMoveInfo& pattern);
    int PlayUserMove(const TMoveInfo& pattern);
    // True when the move was played.
    bool EnterGameMove(const TMoveInfo& pattern);
    bool TakeBackMove(const TMoveInfo& move);

    // Thinking.
    bool StartThinking(int budgetTicks);
    bool StartThinkAhead();
    bool ForceMove();
    bool StopThinking();
    bool ThinkSlice(int sliceTicks, TEngineStatus& status);
    // The same with the slice measured in milliseconds: the window's idle handler uses slices
    // shorter than a tick so that it never stands still for long.
    bool ThinkSliceMs(int sliceMs, TEngineStatus& status);
    TEngineStatus GetEngineState();
    // The engine flags above (0 when not started), e.g. whether the last move came from the book.
    uint8_t GetEngineFlags();

    // Queries.
    bool GetLastMove(TMoveInfo& move);
    bool GetHintMove(TMoveInfo& move);
    // moves has room for count + 1 records; an all-zero record follows the last move.
    bool GetMainLine(int& value, TMoveInfo* moves, int count);
    int GetNodeCount();
    // The depth of the last search's last iteration (0 for a book move).
    int GetIterationDepth();
    // The same without the int range, for long benchmark runs.
    int64_t GetNodeCount64();
    // The deepest ply a node of the last search stood at, and the root move it searches now
    // with its number among the root moves of the iteration (a null move before the first).
    int GetSelectiveDepth();
    bool GetCurrentRootMove(TMoveInfo& move, int& number);
    // Line index (0 the main line, up to the lines set less one) of the last search: the depth
    // of its last finished iteration (0 for none yet), its value and its moves (room for
    // count + 1). False when the line does not exist; line 0 is the main line as it stands,
    // mid-iteration too.
    bool GetPvLine(int index, int& depth, int& value, TMoveInfo* moves, int count);
    bool GetBoard(TBoardArray& board);
    bool GetStartBoard(TBoardArray& board);
    bool GetPositionInfo(TPositionInfo& info);
    bool GetStartInfo(TPositionInfo& info);
    uint8_t GetSideToMove();
    // 0, or 3 when more than count moves match; 1 when not started. moves has room for count + 1.
    int ListMoves(const TMoveInfo& pattern, TMoveInfo* moves, int count);
    int ListOpponentMoves(const TMoveInfo& pattern, TMoveInfo* moves, int count);

private:
    bool Begin();
    void Store();
    void Hand(uint16_t code);
    void FillMove(TMoveInfo& out, const TEngineMove& m, bool withValue);

    std::unique_ptr<EngineCore> core;
};

} // namespace velmor
