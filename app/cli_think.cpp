// velmor-cli think: the engine's move for a position, driven through the engine interface
// in slices exactly as the game controller drives it.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "platform/text.h"
#include "uci/coordinatemove.h"

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

namespace velmor {

namespace {

// Without --depth or --ticks the engine gets five seconds. A depth alone gets a minute: enough
// for any depth in ordinary positions, and a bound where many queens make it explode.
constexpr int DefaultBudgetTicks = 91;
// Five seconds are 91 ticks, so a minute is 60 * 91 / 5 = 1092. The multiplication has to come
// first: 91 / 5 alone would be cut to 18 and give 1080.
constexpr int DepthBudgetTicks = 60 * 91 / 5;
constexpr int SliceTicks = 1;

template <class T> bool ParseNumber(const std::string& text, T& value, T low, T high) {
    // The velmor:: is needed: a plain ParseNumber would find this four-argument template, which
    // hides the outer one. On failure value keeps what it had.
    const std::optional<T> parsed = velmor::ParseNumber<T>(text);
    if (!parsed || *parsed < low || *parsed > high) return false;
    value = *parsed;
    return true;
}

std::string Coordinate(const TMoveInfo& m) {
    return m.Piece == 0 ? "none" : CoordinateText(m);
}

bool IsStandardStart(const PositionText& text) {
    PositionText standard = StandardPosition();
    // The move number is left out of the comparison: FirstPly only has to be even, so the starting
    // position with White to move counts as standard at any move number.
    return BoardsEqual(text.Board, standard.Board) &&
           PositionInfosEqual(text.Info, standard.Info) && text.FirstPly % 2 == 0;
}

int ThinkCommand(const std::vector<std::string>& args) {
    // 0 for depth and -1 for ticks mean not given. Both lie outside the ranges accepted below,
    // where 0 ticks is a valid request.
    int depth = 0;
    int ticks = -1;
    uint64_t seed = 0;
    bool seeded = false;
    bool noBook = false;
    std::string moves;
    const std::string* fen = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--depth" && hasValue) {
            if (!ParseNumber(args[++i], depth, 1, 23)) return CliBadInput("--depth takes 1..23");
        } else if (a == "--ticks" && hasValue) {
            if (!ParseNumber(args[++i], ticks, 0, INT_MAX))
                return CliBadInput("--ticks takes a number of ticks");
        } else if (a == "--seed" && hasValue) {
            // The bound is written uint64_t{0} because T is deduced from value and both limits,
            // which must agree in type.
            if (!ParseNumber(args[++i], seed, uint64_t{0}, UINT64_MAX))
                return CliBadInput("--seed takes a number");
            seeded = true;
        } else if (a == "--no-book") {
            noBook = true;
        } else if (a == "--moves" && hasValue) {
            moves = args[++i];
        } else if (i + 1 == args.size() && !a.starts_with("--")) {
            // The FEN has to be the last argument and a single one, so its fields need quoting in
            // a shell. An option that lacks its value at the end does not get here, since it
            // starts with --, and is reported as unknown.
            fen = &a;
        } else {
            return CliBadInput("unknown argument " + a);
        }
    }

    LoadOpeningBook();
    TEngine engine;
    if (seeded) engine.SetEngineSeed(seed);
    PositionText text = StandardPosition();
    if (fen) FENBoard(*fen, text);
    // The book knows only games from the standard start.
    bool standard = IsStandardStart(text);
    if (standard)
        engine.ResetEngine(nullptr, nullptr);
    else
        engine.ResetEngine(&text.Board, &text.Info);
    // The lowest bit of the ply gives the side: even is White, odd is Black.
    engine.SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
    if (!engine.IsPositionValid()) return CliBadInput("the FEN is not a playable position");
    if (noBook || !standard) engine.SetBookMoves(0);
    if (depth > 0) engine.SetSearchDepth(depth);
    std::size_t at = 0;
    // The moves are played in order, each on the position the earlier ones left, and the first one
    // refused ends the command. Doubled blanks give empty words, which are passed over.
    while (at < moves.size()) {
        std::size_t end = moves.find(' ', at);
        if (end == std::string::npos) end = moves.size();
        std::string_view word(moves.data() + at, end - at);
        if (!word.empty() && !PlayCoordinateMove(engine, word))
            return CliBadInput("not a legal move: " + std::string(word));
        at = end + 1;
    }

    // Given ticks win over the depth's own budget: --depth 6 --ticks 20 gets 20 ticks, --depth 6
    // alone 1092, and neither 91.
    int budget = ticks >= 0 ? ticks : depth > 0 ? DepthBudgetTicks : DefaultBudgetTicks;
    engine.StartThinking(budget);
    // Set by hand so that the loop runs at least one slice; after that ThinkSlice reports when the
    // search is over.
    TEngineStatus status = esThinking;
    while (status == esThinking) engine.ThinkSlice(SliceTicks, status);
    TMoveInfo best;
    engine.GetLastMove(best);
    // Without a move, whatever GetLastMove left in best must not be printed as the engine's
    // choice.
    if (status == esNoMove) best = TMoveInfo{};
    int value = 0;
    // Only value is used from the main line; the array just gives the call somewhere to write.
    TMoveInfo line[2];
    engine.GetMainLine(value, line, 1);
    std::printf("bestmove %s value %d depth %d nodes %lld book %d\n", Coordinate(best).c_str(),
                value, engine.GetIterationDepth(), static_cast<long long>(engine.GetNodeCount64()),
                (engine.GetEngineFlags() & BookMoveFlag) ? 1 : 0);
    return 0;
}

CliRegistration ThinkRegistration({"think",
                                   "[--depth N] [--ticks T] [--seed S] [--no-book] "
                                   "[--moves \"M1 M2 ...\"] [FEN]   the engine's move "
                                   "(5 s by default; with --depth alone at most 60 s)",
                                   ThinkCommand});

} // namespace

} // namespace velmor
