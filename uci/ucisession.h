// The UCI protocol on the built-in engine: options, the position, and one search at a time
// driven in slices. The session never reads input itself: the loop hands it each command and
// calls Slice while it is thinking, so commands are answered between slices.
#pragma once

#include "engine/interface.h"

#include "uci/ucicommand.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class UciSession {
public:
    // write receives each output line without its line end.
    explicit UciSession(std::function<void(std::string_view)> write);
    ~UciSession();
    UciSession(const UciSession&) = delete;
    UciSession& operator=(const UciSession&) = delete;

    // False once the command was quit.
    bool Handle(const UciCommand& command);
    // True while a search runs and needs slices.
    bool Thinking() const { return Phase == spThinking; }
    // One slice of the search of at most sliceMs, then the info and, when the search is
    // over and may report, the bestmove line.
    void Slice(int sliceMs);

    // Sets the engine on the position last given (false, engine on the start position, when
    // the FEN is not a playable position); the moves are played as game moves up to the
    // first that is not legal, and AppliedMoves tells how many were.
    bool ApplyPosition();
    std::size_t AppliedMoves() const { return Applied; }

    // The session's own engine, so that sessions may run side by side; the position and the
    // options the client set are read back from it.
    TEngine Engine;

private:
    enum SearchPhase : uint8_t {
        spIdle,     // no search
        spThinking, // the engine searches
        spHolding,  // the search is over, but infinite or ponder wait for stop or ponderhit
    };

    void Write(const std::string& line);
    void Identify();
    void SetOption(const std::string& name, const std::string& value);
    void Go(const UciGoLimits& limits);
    // The limits beyond depth and time on the engine: root moves, lines, nodes and the
    // rating's variety; false when a searchmoves list leaves no legal move.
    bool SetSearchLimits(const UciGoLimits& limits);
    void EndSearch();
    // The main line of a search for one line, whenever it changes.
    void ReportInfo();
    // Where the values of the search in use turn into mates.
    int ScoreMateThreshold() const;
    // With several lines: all of them together, best first, once every line has finished
    // an iteration, and as they stand when the search is over.
    void ReportLines(bool over);
    void ReportCurrentMove();
    void ReportBestMove();

    std::function<void(std::string_view)> Output;
    // Options.
    bool OwnBook = true;
    int DepthCap = 23;
    uint64_t Seed = 0;
    int PvLines = 1;
    bool LimitStrength = false;
    int Rating = 0;
    int64_t OverheadMs = 0;
    // The position: the start, the moves after it, and what applying them gave.
    bool StartPos = true;
    std::string Fen;
    std::vector<std::string> Moves;
    std::size_t Applied = 0;
    // The last position given was refused (a Chess960 start): no search is made on it.
    bool Refused = false;
    int Ply = 0;
    uint8_t SideToMove = 0;
    // The search.
    SearchPhase Phase = spIdle;
    bool Hold = false;
    int64_t StartMs = 0;
    int64_t BudgetMs = -1;
    int64_t DeadlineMs = -1;
    bool Forced = false;
    int ReportedDepth = -1;
    std::string ReportedLine;
    int ReportedValue = 0;
    // The depth of the lines last reported together, what they said, and the first of them,
    // which is the best move; and the root move last reported.
    int ReportedLinesDepth = 0;
    std::string ReportedLines;
    std::vector<std::string> BestLine;
    std::string ReportedRootMove;
    int64_t RootMoveReportMs = 0;
};

// The score of an engine value (1/256 pawn, the mover's view) as UCI writes it:
// "cp N" or "mate N" with N in moves, negative when the mover is mated. Values at least
// mateThreshold from zero are mates: the strong search's line, and so its mates, reach deeper
// than the standard search's.
std::string UciScore(int value, int mateThreshold);

} // namespace velmor
