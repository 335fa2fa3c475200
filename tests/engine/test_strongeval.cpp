// The strong evaluation sees both colours alike: a position and its mirror image with the
// other side to move have the same value for the side to move.
#include "engine/strongeval.h"

#include "test_interface_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace velmor {
namespace {

using namespace velmor::testing;

// Ranks reversed, colours exchanged, the other side to move.
std::string Mirrored(const std::string& fen) {
    std::istringstream in(fen);
    std::string board, side, castling, ep;
    in >> board >> side >> castling >> ep;
    std::string ranks[8];
    int r = 0;
    for (char c : board) {
        if (c == '/')
            ++r;
        else
            ranks[r] += static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    }
    std::string out;
    for (int i = 7; i >= 0; --i) out += ranks[i] + (i > 0 ? "/" : "");
    return out + (side == "w" ? " b" : " w") + " - - 0 1";
}

TEST(StrongEvaluation, ValuesBothColoursAlike) {
    const char* fens[] = {
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 1",
        "4k3/1p3pp1/p1n4p/3P4/1P3B2/P4N1P/5PP1/6K1 b - - 0 1",
        "6k1/5p2/4p1p1/3pP1P1/2pP4/2P2K2/8/8 w - - 0 1",
        "r3r1k1/1bq2ppp/p2b1n2/1p1pN3/3P4/P1NQ3P/1PB2PP1/R3R1K1 w - - 0 1",
        "2k5/ppp5/8/3N4/8/8/5PPP/4R1K1 b - - 0 1",
    };
    for (const char* fen : fens) {
        Position pos, mirror;
        SetupFrom(pos, fen);
        SetupFrom(mirror, Mirrored(fen));
        EXPECT_EQ(StrongEvaluate(pos), StrongEvaluate(mirror)) << fen;
    }
}

} // namespace
} // namespace velmor
