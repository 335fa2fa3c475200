// A match between two UCI engines run as child processes: games in pairs with colours
// exchanged, both on one clock of base time plus increment per move, judged here by the
// engine's own rules (mate, stalemate, the drawing rules, illegal moves, time).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

struct MatchEngine {
    // The program and its arguments.
    std::vector<std::string> Command;
    // setoption name/value pairs sent after the handshake.
    std::vector<std::pair<std::string, std::string>> Options;
};

struct MatchSettings {
    MatchEngine Engines[2];
    int Games = 2;
    int64_t BaseMs = 10000;
    int64_t IncrementMs = 100;
    // Each opening a line: coordinate moves from the standard start, or a FEN; each is played
    // twice, once with either engine as White. Without any, the standard start.
    std::vector<std::string> Openings;
    // Where the games are written as PGN; empty for nowhere.
    std::string PgnPath;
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
