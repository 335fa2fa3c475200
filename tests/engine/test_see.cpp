// The exchange estimate the strong search orders and prunes captures by: lines behind the
// first capturer, the king joining only when safe, en passant and promotions.
#include "engine/see.h"

#include "engine/rules.h"
#include "test_interface_support.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace velmor::testing;

int Sq(const char* name) {
    return (name[1] - '1') * 16 + (name[0] - 'a');
}

constexpr int P = 256, N = 820, R = 1280, Q = 2500;

TEST(StaticExchange, ValuesTheExchangeOnTheSquare) {
    struct Case {
        const char* Fen;
        const char* From;
        const char* To;
        uint8_t Piece;
        uint8_t Captured;
        uint8_t Special;
        int Value;
    } cases[] = {
        // An undefended pawn; a defended one taken by a rook.
        {"4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1", "d1", "d5", Rook, Pawn, 0, P},
        {"4k3/8/4p3/3p4/8/8/8/3RK3 w - - 0 1", "d1", "d5", Rook, Pawn, 0, P - R},
        // The rook behind the first one joins in: two rooks win against one, lose against
        // rook and queen.
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2", "d5", Rook, Pawn, 0, P},
        {"3qk3/3r4/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2", "d5", Rook, Pawn, 0, P - R},
        // Pawn takes a defended knight: wins a knight for a pawn.
        {"4k3/8/4p3/3n4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", Pawn, Knight, 0, N - P},
        // The queen takes a pawn defended by a bishop seen through nothing: loses the queen.
        {"4k3/8/1b6/8/3p4/8/8/3QK3 w - - 0 1", "d1", "d4", Queen, Pawn, 0, P - Q},
        // A king may recapture only where nothing defends the square.
        {"8/8/8/8/8/3k4/3p4/3R2K1 w - - 0 1", "d1", "d2", Rook, Pawn, 0, P - R},
        {"8/8/8/8/8/5N2/2kp4/3R1K2 w - - 0 1", "d1", "d2", Rook, Pawn, 0, P},
        // En passant, and a quiet move onto a square a pawn guards.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", Pawn, 0, 1, P},
        {"4k3/8/4p3/8/8/8/8/3RK3 w - - 0 1", "d1", "d5", Rook, 0, 0, -R},
        // Promotion on a defended square: the new queen is lost, the pawn with it.
        {"3rk3/2P5/8/8/8/8/8/4K3 w - - 0 1", "c7", "c8", Queen, 0, 1, -P},
    };
    for (const Case& c : cases) {
        Position pos;
        SetupFrom(pos, c.Fen);
        const TEngineMove m{static_cast<uint8_t>(Sq(c.To)), static_cast<uint8_t>(Sq(c.From)),
                            c.Special, c.Piece, c.Captured};
        EXPECT_EQ(StaticExchange(pos, m), c.Value) << c.Fen << " " << c.From << c.To;
    }
}

} // namespace
} // namespace velmor
