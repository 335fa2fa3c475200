// Shared by the game-file tests: texts made from strings, fixtures by name, and games
// replayed through the loader the window uses.
#pragma once

#include "gamefiles/gametext.h"
#include "loadedgame.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmor {

inline std::string FixturePath(const std::string& name) {
    const char* folder = std::getenv("VELMOR_TEST_DATA");
    return std::string(folder ? folder : "tests/data") + "/" + name;
}

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline GameText TextOf(const std::string& content, const std::string& name = "game.txt") {
    GameText text;
    text.SetText(content, name);
    return text;
}

// What a writer put into a text, before it is saved.
inline std::string Written(const GameText& text) {
    return text.JoinedText();
}

// A game from the standard position (or a FEN) with the moves entered as typed.
inline void Play(TLoadedGame& game, const std::vector<std::string>& moves,
                 const PositionText* start = nullptr) {
    game.StartGame(start);
    for (const std::string& move : moves) game.EnterMove(move);
}

} // namespace velmor
