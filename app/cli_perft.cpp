// velmor-cli perft, divide and moves: the rules on a position given as FEN.
#include "app/clicommand.h"
#include "engine/perft.h"
#include "engine/rules.h"
#include "gamefiles/fen.h"
#include "platform/text.h"
#include "platform/ticks.h"

#include <cstdio>
#include <string>

namespace velmor {

namespace {

// The position of an optional FEN argument; false when it cannot be played.
bool PositionFromArgument(const std::string* fen, Position& pos) {
    // The standard position stays in place when no FEN is given.
    PositionText text = StandardPosition();
    if (fen) FENBoard(*fen, text);
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    return IsPositionValid(pos);
}

// Text that is not a number becomes 0 and so fails the range check like any depth below 1.
bool ParseDepth(const std::string& text, int& depth) {
    depth = ParseNumber<int>(text).value_or(0);
    return depth >= 1 && depth <= 20;
}

std::string Coordinate(const TEngineMove& m) {
    return CoordinateText(EngineToMoveInfo(m));
}

// perft and divide share this code. Perft returns the total directly, while divide prints a count
// for each root move and adds them up, so both end with the same kind of summary line.
int CountCommand(const std::vector<std::string>& args, bool divide) {
    int depth = 0;
    if (args.empty() || args.size() > 2 || !ParseDepth(args[0], depth))
        return CliBadInput("expected DEPTH (1..20) and an optional FEN");
    Position pos;
    if (!PositionFromArgument(args.size() == 2 ? &args[1] : nullptr, pos))
        return CliBadInput("the FEN is not a playable position");
    // The clock starts after the position is set up, so parsing is not timed. In divide mode,
    // printing the root moves is.
    int64_t start = MonotonicMs();
    uint64_t nodes = 0;
    if (divide) {
        for (const auto& [move, count] : Divide(pos, depth)) {
            std::printf("%s %llu\n", Coordinate(move).c_str(),
                        static_cast<unsigned long long>(count));
            nodes += count;
        }
    } else {
        nodes = Perft(pos, depth);
    }
    int64_t ms = MonotonicMs() - start;
    // A count that takes less than a millisecond is treated as one millisecond, to avoid dividing
    // by zero.
    unsigned long long nps = ms > 0 ? nodes * 1000ULL / static_cast<uint64_t>(ms) : nodes * 1000ULL;
    std::printf("nodes %llu ms %lld nps %llu\n", static_cast<unsigned long long>(nodes),
                static_cast<long long>(ms), nps);
    return 0;
}

int PerftCommand(const std::vector<std::string>& args) {
    return CountCommand(args, false);
}
int DivideCommand(const std::vector<std::string>& args) {
    return CountCommand(args, true);
}

int MovesCommand(const std::vector<std::string>& args) {
    if (args.size() > 1) return CliBadInput("expected an optional FEN");
    Position pos;
    if (!PositionFromArgument(args.empty() ? nullptr : &args[0], pos))
        return CliBadInput("the FEN is not a playable position");
    // The named object lives to the end of the function, so it covers both the generation and the
    // check tests in the loop. BookWalk likewise raises Pos.Ply around the same two calls.
    RaisedPly raised(pos);
    MoveList list;
    GenerateAll(pos, list);
    std::string line;
    for (int i = 0; i < list.Count; ++i) {
        // GenerateAll also yields moves that leave the king in check. Skipping them here keeps the
        // remaining moves in generation order.
        if (LeavesKingInCheck(pos, list.Moves[i])) continue;
        if (!line.empty()) line += ' ';
        line += Coordinate(list.Moves[i]);
    }
    // A position without legal moves, mate or stalemate, prints an empty line and still returns 0.
    std::printf("%s\n", line.c_str());
    return 0;
}

CliRegistration perft({"perft", "DEPTH [FEN]   count the leaves of the legal move tree",
                       PerftCommand});
CliRegistration divide({"divide", "DEPTH [FEN]   perft for each root move", DivideCommand});
CliRegistration moves({"moves", "[FEN]         the legal moves in generation order", MovesCommand});

} // namespace

} // namespace velmor
