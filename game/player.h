// The players the game model asks for the computer's moves: the built-in engine and engines
// of other programs. A player is started on the position of the game, polled from the
// model's idle slices until its move is ready, and stopped or hurried by the model; it only
// proposes its move, which the model's own rules position judges and records.
#pragma once

#include "engine/interface.h"
#include "engine/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

// The limits of one search. The built-in engine reads the budget in ticks, or, when one is
// given, a budget in milliseconds that a deadline of the player's own enforces (ticks are too
// coarse for fast clocks); an engine that keeps its own time reads the clock (milliseconds,
// -1 where none) or the fixed move time, and searches to the depth when neither is given. An
// analysis searches until it is stopped, for as many best lines as it asks for.
struct TSearchLimits {
    int BudgetTicks = 0;
    int64_t BudgetMs = -1;
    int64_t WhiteMs = -1;
    int64_t BlackMs = -1;
    int64_t WhiteIncrementMs = 0;
    int64_t BlackIncrementMs = 0;
    int MovesToGo = 0;
    int64_t MoveTimeMs = -1;
    int Depth = 0;
    bool Infinite = false;
    int Lines = 1;
};

// The game a search starts from: the start position as FEN (empty for the standard start)
// and the moves made since, in coordinate form, with the side they leave to move. The
// built-in engine takes the same game as the records the rules position holds: the start
// board and its facts with the first ply, and the moves as recorded.
struct TSearchPosition {
    std::string StartFEN;
    std::vector<std::string> Moves;
    uint8_t SideToMove = White;
    bool StandardStart = true;
    TBoardArray StartBoard{};
    TPositionInfo StartInfo{};
    int FirstPly = 0;
    std::vector<TMoveInfo> Played;
};

// One of the best lines of a search: its value in 1/256 pawn from the mover's view, the depth
// it was found at, its moves in coordinate form and, where the player knows them, the same
// moves as the program writes them.
struct TSearchLine {
    int Value = 0;
    int Depth = 0;
    std::vector<std::string> Moves;
    std::vector<std::string> Texts;
    friend bool operator==(const TSearchLine&, const TSearchLine&) = default;
};

// What a search shows while it runs: the value in 1/256 pawn from the mover's view, the
// depth reached, the nodes searched and the expected line in coordinate form; and the best
// lines, best first, when the search looks for more than one.
struct TSearchWorking {
    int Value = 0;
    int Depth = 0;
    int64_t Nodes = 0;
    std::vector<std::string> Line;
    std::vector<TSearchLine> Lines;
};

// Why a player gave up; the numbers are the messages that tell the user.
enum TPlayerFailure : uint16_t {
    pfNone = 0,
    pfNotStarted = 1061, // the program could not be started
    pfNoAnswer = 1062,   // no answer to the handshake or no move in time
    pfEnded = 1063,      // the program ended or closed its output
    pfIllegalMove = 1064,
};

class TPlayer {
public:
    virtual ~TPlayer() = default;

    // The built-in engine, which also thinks ahead, gives hints and analyses; any other
    // player only plays moves in a game.
    virtual bool BuiltIn() const = 0;
    virtual std::string Name() const = 0;
    // The name the game's record gives the player's side: a program's own, once it told it.
    virtual std::string GameName() const { return Name(); }
    // A new game begins; what the player learnt of the last one no longer counts.
    virtual void NewGame() = 0;
    // Starts a search for the side to move.
    virtual void StartThinking(const TSearchPosition& position, const TSearchLimits& limits) = 0;
    // Lets the search run, or waits for it, for at most sliceMs: esThinking while it goes on,
    // esIdle once its move is ready (or when it failed, see Failure).
    virtual TEngineStatus Think(int sliceMs) = 0;
    virtual TEngineStatus State() const = 0;
    // The search ends soon and its best move so far is taken.
    virtual void ForceMove() = 0;
    // The search is abandoned without a move.
    virtual void StopThinking() = 0;
    // The move of the search that ended, in coordinate form (the built-in engine hands its
    // move over with its verdicts instead and gives nothing here), and its value.
    virtual std::string Move() const = 0;
    virtual TSearchWorking Working() const = 0;
    virtual TPlayerFailure Failure() const = 0;
};

} // namespace velmor
