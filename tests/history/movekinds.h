// Short games with every kind of move in them, each from its own start position: the
// fixtures of the tests that take moves back and make them again.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor {

struct TGame {
    const char* name;
    const char* fen; // empty: the standard start
    std::vector<std::string> moves;
};

// Captures by each piece of each colour, en passant both ways, promotions with and without
// a capture (and a promoted piece captured), and the four castlings.
inline const TGame Games[] = {
    {"pawn and queen captures, then the bishop takes the queen",
     "",
     {"e4", "d5", "exd5", "Qxd5", "Nc3", "Qxg2", "Bxg2"}},
    {"bishop, pawn, knight and a queen capture with check",
     "",
     {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "Nxe5", "Qd4", "Nf3", "Qxe4+"}},
    {"knights, a black bishop and the white queen capture",
     "",
     {"e4", "Nf6", "Nc3", "Nxe4", "Nxe4", "d5", "Ng3", "Bg4", "f3", "Bxf3", "Qxf3"}},
    {"white rooks capture rooks",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"Rxa8+", "Ke7", "Rhxh8"}},
    {"black rooks capture rooks",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     {"Rxa1+", "Ke2", "Raxh1"}},
    {"both kings capture", "4k3/4P3/8/8/8/8/3p4/4K3 w - - 0 1", {"Kxd2", "Kxe7"}},
    {"en passant both ways",
     "4k3/p7/8/1P6/1p6/8/P7/4K3 w - - 0 1",
     {"a4", "bxa3", "Kd1", "a5", "bxa6"}},
    {"a quiet promotion, an under-promotion capturing, the promoted queen capturing",
     "1n2k3/P7/8/8/8/8/p7/1N2K3 w - - 0 1",
     {"a8=Q", "axb1=N", "Qxb8+", "Kd7"}},
    {"a promotion capturing, a quiet one, and the promoted queen captured",
     "1n2k3/P7/8/8/8/8/p1K5/8 w - - 0 1",
     {"axb8=Q+", "Ke7", "Kb2", "a1=Q+", "Kxa1"}},
    {"a promoted queen captured while the first queen stands",
     "3qk3/P7/8/8/8/8/8/3QK3 w - - 0 1",
     {"a8=Q", "Qxa8"}},
    {"White castles short, Black long", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"O-O", "O-O-O"}},
    {"White castles long, Black short", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"O-O-O", "O-O"}},
};

inline void PrintTo(const TGame& game, std::ostream* out) {
    *out << game.name;
}

// The game as a PGN file would hold it.
inline std::string GamePgn(const TGame& game) {
    std::string text = "[Event \"Kinds\"]\n";
    int ply = 0;
    if (*game.fen) {
        text += std::string("[SetUp \"1\"]\n[FEN \"") + game.fen + "\"]\n";
        const std::string fen = game.fen;
        const size_t side = fen.find(' ');
        const size_t number = fen.rfind(' ');
        ply = (std::stoi(fen.substr(number + 1)) - 1) * 2 + (fen[side + 1] == 'b');
    }
    text += "\n";
    for (size_t i = 0; i < game.moves.size(); ++i, ++ply) {
        if (ply % 2 == 0)
            text += std::to_string(ply / 2 + 1) + ". ";
        else if (i == 0)
            text += std::to_string(ply / 2 + 1) + "... ";
        text += game.moves[i] + " ";
    }
    return text + "*\n";
}

} // namespace velmor
