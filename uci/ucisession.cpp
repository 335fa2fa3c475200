// The UCI session: what each command does to the engine, and how a search is sliced,
// reported and ended. The session keeps its own millisecond deadline and ends the search
// with ForceMove when it passes, because the engine's tick budget is too coarse for fast
// games; the engine's depth cap still ends a search by itself.
#include "uci/ucisession.h"

#include "engine/interface.h"
#include "engine/strongsearch.h"
#include "gamefiles/fen.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "uci/coordinatemove.h"
#include "uci/timebudget.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace velmor {

namespace {

constexpr int MaxDepthOption = 23;
constexpr int MateValue = 32000;
constexpr int MatePly = 128;
// Values at least this far from zero are mates; the search's own limit for mate scores.
constexpr int MateThreshold = 28800;
// Slices run while ending a search on stop: short, so that the bestmove follows at once.
constexpr int EndingSliceMs = 1;

bool IsStandardStart(const PositionText& text) {
    PositionText standard = StandardPosition();
    return BoardsEqual(text.Board, standard.Board) &&
           PositionInfosEqual(text.Info, standard.Info) && text.FirstPly % 2 == 0;
}

std::string MainLineText() {
    int value = 0;
    TMoveInfo line[MaxDepthOption + 1];
    GetMainLine(value, line, MaxDepthOption);
    std::string text;
    for (int i = 0; line[i].Piece != 0; ++i) {
        if (i > 0) text += ' ';
        text += CoordinateText(line[i]);
    }
    return text;
}

} // namespace

std::string UciScore(int value) {
    if (std::abs(value) < MateThreshold) return "cp " + std::to_string(value * 100 / 256);
    // A mate at ply p scores MateValue - MatePly * p; p plies are (p + 1) / 2 own moves.
    int plies = std::max(0, (MateValue - std::abs(value)) / MatePly);
    int moves = (plies + 1) / 2;
    return "mate " + std::to_string(value > 0 ? moves : -moves);
}

UciSession::UciSession(std::function<void(std::string_view)> write) : Output(std::move(write)) {
    InitEngineTables();
    LoadOpeningBook();
    ApplyPosition();
}

UciSession::~UciSession() {
    CloseEngine();
}

void UciSession::Write(const std::string& line) {
    Output(line);
}

bool UciSession::Handle(const UciCommand& command) {
    switch (command.Verb) {
    case UciVerb::None: break;
    case UciVerb::Uci: Identify(); break;
    case UciVerb::IsReady: Write("readyok"); break;
    case UciVerb::UciNewGame:
        // A client that starts anew while the engine thinks still gets its bestmove.
        if (Phase != spIdle) EndSearch();
        if (Seed != 0) SetEngineSeed(Seed);
        ClearHash();
        StartPos = true;
        Fen.clear();
        Moves.clear();
        ApplyPosition();
        break;
    case UciVerb::Position:
        if (Phase != spIdle) EndSearch();
        StartPos = command.StartPos;
        Fen = command.Fen;
        Moves = command.Moves;
        if (!ApplyPosition())
            Write("info string not a playable position");
        else if (Applied < Moves.size())
            Write("info string not a legal move: " + Moves[Applied]);
        break;
    case UciVerb::Go:
        if (Phase != spIdle) EndSearch();
        Go(command.Go);
        break;
    case UciVerb::Stop:
        if (Phase != spIdle) EndSearch();
        break;
    case UciVerb::PonderHit:
        // The expected reply came: the search goes on under the clock it was given.
        if (!Hold) break;
        Hold = false;
        if (Phase == spHolding)
            ReportBestMove();
        else if (Phase == spThinking && BudgetMs >= 0)
            DeadlineMs = MonotonicMs() + BudgetMs;
        break;
    case UciVerb::Quit:
        if (Phase == spThinking) StopThinking();
        Phase = spIdle;
        return false;
    case UciVerb::SetOption: SetOption(command.OptionName, command.OptionValue); break;
    }
    return true;
}

void UciSession::Identify() {
    Write("id name Velmor");
    Write("id author the Velmor developers");
    Write("option name OwnBook type check default true");
    Write("option name Depth type spin default 23 min 1 max 23");
    Write("option name Seed type spin default 0 min 0 max 2147483647");
    Write("option name Ponder type check default false");
    // The strong search and its table.
    Write("option name StrongSearch type check default false");
    Write("option name Hash type spin default 16 min 1 max 1024");
    Write("option name Clear Hash type button");
    Write("uciok");
}

void UciSession::SetOption(const std::string& name, const std::string& value) {
    const std::optional<int> parsed = ParseNumber<int>(value);
    const bool isNumber = parsed.has_value();
    const int number = parsed.value_or(0);
    if (EqualsNoCase(name, "OwnBook")) {
        if (EqualsNoCase(value, "true"))
            OwnBook = true;
        else if (EqualsNoCase(value, "false"))
            OwnBook = false;
    } else if (EqualsNoCase(name, "Depth")) {
        if (isNumber) DepthCap = std::clamp(number, 1, MaxDepthOption);
    } else if (EqualsNoCase(name, "Seed")) {
        // 0 leaves the seed from the clock.
        if (isNumber && number >= 0) Seed = static_cast<uint64_t>(number);
        if (Seed != 0) SetEngineSeed(Seed);
    } else if (EqualsNoCase(name, "StrongSearch")) {
        if (EqualsNoCase(value, "true"))
            SetStrongSearch(true);
        else if (EqualsNoCase(value, "false"))
            SetStrongSearch(false);
    } else if (EqualsNoCase(name, "Hash")) {
        if (isNumber) SetHashMegabytes(std::clamp(number, 1, 1024));
    } else if (EqualsNoCase(name, "Clear Hash")) {
        ClearHash();
    }
    // Ponder only tells the client that it may send go ponder; other names are not ours.
}

bool UciSession::ApplyPosition() {
    // 1. The start: the FEN read tolerantly over the standard position.
    PositionText text = StandardPosition();
    if (!StartPos) FENBoard(Fen, text);
    // 2. The engine on it; the book knows only games from the standard start.
    bool standard = IsStandardStart(text);
    if (standard)
        ResetEngine(nullptr, nullptr);
    else
        ResetEngine(&text.Board, &text.Info);
    SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
    Applied = 0;
    Ply = 0;
    SideToMove = White;
    if (!IsPositionValid()) {
        ResetEngine(nullptr, nullptr);
        return false;
    }
    if (!OwnBook || !standard) SetBookMoves(0);
    SetSearchDepth(DepthCap);
    Ply = text.FirstPly;
    SideToMove = static_cast<uint8_t>(text.FirstPly & 1);
    // 3. The moves as game moves, so that the book and the drawing rules see the game.
    for (const std::string& move : Moves) {
        if (!PlayCoordinateMove(move)) break;
        ++Applied;
        if (Ply < INT_MAX) ++Ply;
        SideToMove ^= 1;
    }
    return true;
}

void UciSession::Go(const UciGoLimits& limits) {
    // 1. The position afresh: the engine played its last move inside itself.
    if (!ApplyPosition()) {
        Write("bestmove 0000");
        return;
    }
    // 2. The depth: the command's, within the option's cap.
    SetSearchDepth(limits.Depth > 0 ? std::min(limits.Depth, DepthCap) : DepthCap);
    // 3. The clock: infinite has none; ponder keeps its budget for the ponderhit.
    BudgetMs = limits.Infinite ? -1 : ThinkingBudgetMs(limits, SideToMove, Ply);
    Hold = limits.Infinite || limits.Ponder;
    StartMs = MonotonicMs();
    DeadlineMs = !Hold && BudgetMs >= 0 ? StartMs + BudgetMs : -1;
    Forced = false;
    ReportedDepth = -1;
    ReportedLine.clear();
    ReportedValue = 0;
    // 4. The engine's own budget never runs out: the deadline above ends the search.
    StartThinking(INT_MAX);
    Phase = spThinking;
}

void UciSession::Slice(int sliceMs) {
    if (Phase != spThinking) return;
    // 1. Past the deadline the engine finishes its first iteration at most and moves.
    int64_t now = MonotonicMs();
    if (DeadlineMs >= 0 && !Forced) {
        if (now >= DeadlineMs) {
            ForceMove();
            Forced = true;
        } else {
            sliceMs = static_cast<int>(std::min<int64_t>(sliceMs, DeadlineMs - now));
        }
    }
    // 2. One slice, and what it found.
    TEngineStatus status = esThinking;
    ThinkSliceMs(std::max(sliceMs, 1), status);
    ReportInfo();
    if (status == esThinking) return;
    // 3. Over: report now, or hold the move for stop or ponderhit.
    if (Hold)
        Phase = spHolding;
    else
        ReportBestMove();
}

void UciSession::EndSearch() {
    Hold = false;
    if (Phase == spThinking) {
        ForceMove();
        Forced = true;
        while (Phase == spThinking) Slice(EndingSliceMs);
    } else if (Phase == spHolding) {
        ReportBestMove();
    }
}

void UciSession::ReportInfo() {
    if (GetEngineFlags() & BookMoveFlag) return;
    int depth = GetIterationDepth();
    if (depth <= 0) return;
    int value = 0;
    TMoveInfo first[2];
    GetMainLine(value, first, 1);
    if (first[0].Piece == 0) return;
    std::string line = MainLineText();
    if (depth == ReportedDepth && line == ReportedLine && value == ReportedValue) return;
    ReportedDepth = depth;
    ReportedLine = line;
    ReportedValue = value;
    int64_t nodes = GetNodeCount64();
    int64_t elapsed = MonotonicMs() - StartMs;
    int64_t nps = nodes * 1000 / std::max<int64_t>(elapsed, 1);
    Write("info depth " + std::to_string(depth) + " score " + UciScore(value) + " nodes " +
          std::to_string(nodes) + " nps " + std::to_string(nps) + " time " +
          std::to_string(elapsed) + " pv " + line);
}

void UciSession::ReportBestMove() {
    Phase = spIdle;
    TMoveInfo move;
    if (GetEngineState() == esNoMove || GetLastMove(move)) {
        Write("bestmove 0000");
        return;
    }
    std::string text = "bestmove " + CoordinateText(move);
    TMoveInfo hint;
    if (!GetHintMove(hint) && hint.Piece != 0) text += " ponder " + CoordinateText(hint);
    Write(text);
}

} // namespace velmor
