// The command reader of the UCI protocol: one input line becomes one command record. The
// reader never fails: words it does not know are skipped, numbers it cannot read keep their
// defaults, and a line without a known command word is an empty command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

enum class UciVerb : uint8_t {
    None,
    Uci,
    IsReady,
    UciNewGame,
    Position,
    Go,
    Stop,
    PonderHit,
    Quit,
    SetOption,
};

// The limits of a go command; times in milliseconds, -1 where none was given.
struct UciGoLimits {
    int64_t WTime = -1;
    int64_t BTime = -1;
    int64_t WInc = 0;
    int64_t BInc = 0;
    int MovesToGo = 0;
    int64_t MoveTime = -1;
    int Depth = 0;
    bool Infinite = false;
    bool Ponder = false;
    // -1 where none was given.
    int64_t Nodes = -1;
    // Mate in this many moves (0: not asked).
    int Mate = 0;
    // The root moves to search, as given (empty: all).
    std::vector<std::string> SearchMoves;
};

struct UciCommand {
    UciVerb Verb = UciVerb::None;
    // position: the start position (startpos, or the FEN text) and the moves after it.
    bool StartPos = true;
    std::string Fen;
    std::vector<std::string> Moves;
    UciGoLimits Go;
    // setoption: the name and value, each of one or more words joined by single blanks.
    std::string OptionName;
    std::string OptionValue;
};

UciCommand ParseUciCommand(std::string_view line);

} // namespace velmor
