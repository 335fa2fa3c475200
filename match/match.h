// A match between two engines played through the game model: the built-in engine as a player
// with settings of its own, any other program as a UCI player run as a child process. Games go in
// pairs with colours exchanged, both sides on one clock of base time plus increment per
// move; the model records and judges every move, and a side that runs out of time, plays an
// illegal move or whose program fails loses the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

struct MatchEngine {
    // The built-in engine; otherwise the program and its arguments.
    bool BuiltIn = false;
    std::vector<std::string> Command;
    // setoption name/value pairs sent after the handshake; for the built-in engine, keys of
    // the settings file (SearchDepth=3) set on that side's own settings.
    std::vector<std::pair<std::string, std::string>> Options;
};

// Where a game starts: a FEN (empty for the standard start) and coordinate moves after it.
struct MatchOpening {
    std::string Fen;
    std::vector<std::string> Moves;
};

// A plain opening line: coordinate moves from the standard start, or a FEN.
MatchOpening OpeningOfLine(const std::string& line);
// Every game of a PGN text as an opening (its start and its moves); false, with error set,
// when the text holds no game whose moves could be read.
bool PgnOpenings(const std::string& text, std::vector<MatchOpening>& openings, std::string& error);

struct MatchSettings {
    MatchEngine Engines[2];
    int Games = 2;
    int64_t BaseMs = 10000;
    int64_t IncrementMs = 100;
    // Each opening is played twice, once with either engine as White. Without any, the
    // standard start.
    std::vector<MatchOpening> Openings;
    // Where the games are written as PGN; empty for nowhere.
    std::string PgnPath;
    // How many games are played at once, each in a thread of its own with its own model and
    // its own players (programs started once for each).
    int Concurrency = 1;
};

struct MatchScore {
    // From the first engine's view.
    int Wins = 0;
    int Draws = 0;
    int Losses = 0;
};

// Plays the match; report gets one line per game. False with error set when an engine
// could not be started or did not answer its handshake, or the PGN file could not be written.
bool PlayMatch(const MatchSettings& settings, const std::function<void(const std::string&)>& report,
               MatchScore& score, std::string& error);

} // namespace velmor
