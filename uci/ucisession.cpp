// The UCI session: what each command does to the engine, and how a search is sliced,
// reported and ended. The session keeps its own millisecond deadline and ends the search
// with ForceMove when it passes, because the engine's tick budget is too coarse for fast
// games; the engine's depth cap still ends a search by itself.
#include "uci/ucisession.h"

#include "engine/interface.h"
#include "engine/pvlines.h"
#include "engine/strength.h"
#include "engine/strongsearch.h"
#include "engine/transposition.h"
#include "gamefiles/fen.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "uci/coordinatemove.h"
#include "uci/strongbudget.h"
#include "uci/timebudget.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace velmor {

namespace {

constexpr int MaxDepthOption = 23;
// Values at least this far from zero are mates; the search's own limit for mate scores.
constexpr int MateThreshold = 28800;
// Slices run while ending a search on stop: short, so that the bestmove follows at once.
constexpr int EndingSliceMs = 1;
constexpr int MostPvLines = 10;
constexpr int64_t LongestOverheadMs = 5000;
// The root move under search is told once a search has run this long, and then at most
// this often: a client shows it for long searches, and short ones need no such chatter.
constexpr int64_t RootMoveFirstMs = 500;
constexpr int64_t RootMoveEveryMs = 100;

// A start that only Chess960 has: castling named by rook files, or a castling right whose
// king or rook stands where the standard game never puts them.
bool IsChess960Start(std::string_view fen, const PositionText& text) {
    std::size_t at = 0;
    for (int field = 0; field < 2; ++field) {
        at = fen.find_first_of(" \t", fen.find_first_not_of(" \t", at));
        if (at == std::string_view::npos) return false;
    }
    std::size_t start = fen.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) return false;
    std::string_view castling = fen.substr(start, fen.find_first_of(" \t", start) - start);
    for (char c : castling) {
        if ((c >= 'A' && c <= 'H') || (c >= 'a' && c <= 'h')) return true;
        if (c != 'K' && c != 'Q' && c != 'k' && c != 'q') continue;
        const uint8_t colour = c == 'K' || c == 'Q' ? White : Black;
        const bool kingSide = c == 'K' || c == 'k';
        const int rank = colour == White ? 1 : 8;
        auto holds = [&](int file, uint8_t piece) {
            const TBoardCell& cell = text.Board.At(file, rank);
            return cell.Piece == piece && cell.Colour == colour;
        };
        int king = 0;
        for (int file = 1; file <= 8; ++file)
            if (holds(file, King)) king = file;
        if (king == 0 || (king == 5 && holds(kingSide ? 8 : 1, Rook))) continue;
        // The king elsewhere on its rank, or on e with the right's rook nearer than the corner.
        for (int file = kingSide ? king + 1 : king - 1; file >= 1 && file <= 8;
             file += kingSide ? 1 : -1)
            if (holds(file, Rook)) return true;
    }
    return false;
}

bool ParseCheck(const std::string& value, bool& out) {
    if (EqualsNoCase(value, "true")) {
        out = true;
        return true;
    }
    if (EqualsNoCase(value, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool IsStandardStart(const PositionText& text) {
    PositionText standard = StandardPosition();
    return BoardsEqual(text.Board, standard.Board) &&
           PositionInfosEqual(text.Info, standard.Info) && text.FirstPly % 2 == 0;
}

std::string MainLineText(TEngine& engine) {
    int value = 0;
    TMoveInfo line[MaxDepthOption + 1];
    engine.GetMainLine(value, line, MaxDepthOption);
    std::string text;
    for (int i = 0; line[i].Piece != 0; ++i) {
        if (i > 0) text += ' ';
        text += CoordinateText(line[i]);
    }
    return text;
}

} // namespace

std::string UciScore(int value, int mateThreshold) {
    if (std::abs(value) < mateThreshold) return "cp " + std::to_string(value * 100 / 256);
    // A mate at ply p scores MateValue - MatePly * p; p plies are (p + 1) / 2 own moves.
    int plies = std::max(0, (MateValue - std::abs(value)) / MatePly);
    int moves = (plies + 1) / 2;
    return "mate " + std::to_string(value > 0 ? moves : -moves);
}

UciSession::UciSession(std::function<void(std::string_view)> write) : Output(std::move(write)) {
    Rating = FullStrengthRating;
    OverheadMs = MoveOverheadMs;
    InitEngineTables();
    LoadOpeningBook();
    ApplyPosition();
}

UciSession::~UciSession() {
    Engine.CloseEngine();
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
        if (Seed != 0) Engine.SetEngineSeed(Seed);
        Engine.ClearHash();
        StartPos = true;
        Fen.clear();
        Moves.clear();
        Refused = false;
        ApplyPosition();
        break;
    case UciVerb::Position:
        if (Phase != spIdle) EndSearch();
        StartPos = command.StartPos;
        Fen = command.Fen;
        Moves = command.Moves;
        Refused = !StartPos && IsChess960Start(Fen, [this] {
            PositionText text = StandardPosition();
            FENBoard(Fen, text);
            return text;
        }());
        if (Refused)
            Write(
                "info string refused: a Chess960 position; this engine plays standard chess only");
        else if (!ApplyPosition())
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
        if (Phase == spThinking) Engine.StopThinking();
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
    Write("option name MultiPV type spin default 1 min 1 max " + std::to_string(MostPvLines));
    Write("option name UCI_LimitStrength type check default false");
    Write("option name UCI_Elo type spin default " + std::to_string(FullStrengthRating) + " min " +
          std::to_string(WeakestRating) + " max " + std::to_string(FullStrengthRating));
    Write("option name Move Overhead type spin default " + std::to_string(MoveOverheadMs) +
          " min 0 max " + std::to_string(LongestOverheadMs));
    // The strong search and its table.
    Write("option name StrongSearch type check default false");
    Write("option name Hash type spin default 16 min 1 max 1024");
    Write("option name Clear Hash type button");
    Write("uciok");
}

void UciSession::SetOption(const std::string& name, const std::string& value) {
    const std::optional<int64_t> parsed = ParseClampedNumber(value, INT_MIN, INT_MAX);
    const int number = static_cast<int>(parsed.value_or(0));
    auto refuse = [&](const std::string& why) {
        Write("info string refused: option " + name + " " + why);
    };
    auto check = [&](bool& field) {
        if (!ParseCheck(value, field)) refuse("takes true or false, not \"" + value + "\"");
    };
    // A spin value outside its range is taken at the nearest end.
    auto spin = [&](auto apply) {
        if (parsed)
            apply();
        else
            refuse("takes a number, not \"" + value + "\"");
    };
    if (name.empty()) {
        // A setoption without a name is no command at all.
    } else if (EqualsNoCase(name, "OwnBook")) {
        check(OwnBook);
    } else if (EqualsNoCase(name, "Depth")) {
        spin([&] { DepthCap = std::clamp(number, 1, MaxDepthOption); });
    } else if (EqualsNoCase(name, "Seed")) {
        // 0 leaves the seed from the clock.
        spin([&] { Seed = static_cast<uint64_t>(std::max(number, 0)); });
        if (Seed != 0) Engine.SetEngineSeed(Seed);
    } else if (EqualsNoCase(name, "Ponder")) {
        // It only tells the engine that the client may send go ponder.
        bool ponder = false;
        check(ponder);
    } else if (EqualsNoCase(name, "MultiPV")) {
        spin([&] { PvLines = std::clamp(number, 1, MostPvLines); });
    } else if (EqualsNoCase(name, "UCI_LimitStrength")) {
        check(LimitStrength);
    } else if (EqualsNoCase(name, "UCI_Elo")) {
        spin([&] { Rating = std::clamp(number, WeakestRating, FullStrengthRating); });
    } else if (EqualsNoCase(name, "Move Overhead")) {
        spin([&] { OverheadMs = std::clamp<int64_t>(number, 0, LongestOverheadMs); });
    } else if (EqualsNoCase(name, "UCI_Chess960")) {
        bool chess960 = false;
        if (ParseCheck(value, chess960) && chess960)
            refuse("is not supported: this engine plays standard chess only");
        else if (!ParseCheck(value, chess960))
            refuse("takes true or false, not \"" + value + "\"");
    } else if (EqualsNoCase(name, "StrongSearch")) {
        bool strong = Engine.StrongSearchEnabled();
        check(strong);
        Engine.SetStrongSearch(strong);
    } else if (EqualsNoCase(name, "Hash")) {
        spin([&] {
            Engine.SetHashMegabytes(std::clamp(number, 1, TranspositionTable::MaxMegabytes));
        });
    } else if (EqualsNoCase(name, "Clear Hash")) {
        Engine.ClearHash();
    } else {
        Write("info string refused: unknown option " + name);
    }
}

bool UciSession::ApplyPosition() {
    // 1. The start: the FEN read tolerantly over the standard position.
    PositionText text = StandardPosition();
    if (!StartPos) FENBoard(Fen, text);
    // 2. The engine on it; the book knows only games from the standard start.
    bool standard = IsStandardStart(text);
    if (standard)
        Engine.ResetEngine(nullptr, nullptr);
    else
        Engine.ResetEngine(&text.Board, &text.Info);
    Engine.SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
    Applied = 0;
    Ply = 0;
    SideToMove = White;
    if (!Engine.IsPositionValid()) {
        Engine.ResetEngine(nullptr, nullptr);
        return false;
    }
    if (!OwnBook || !standard) Engine.SetBookMoves(0);
    Engine.SetSearchDepth(DepthCap);
    Ply = text.FirstPly;
    SideToMove = static_cast<uint8_t>(text.FirstPly & 1);
    // 3. The moves as game moves, so that the book and the drawing rules see the game.
    for (const std::string& move : Moves) {
        if (!PlayCoordinateMove(Engine, move)) break;
        ++Applied;
        if (Ply < INT_MAX) ++Ply;
        SideToMove ^= 1;
    }
    return true;
}

bool UciSession::SetSearchLimits(const UciGoLimits& limits) {
    // 1. The root moves: each one named must be legal here, else the client hears of it.
    std::vector<TMoveInfo> rootMoves;
    for (const std::string& text : limits.SearchMoves) {
        TMoveInfo move;
        if (FindCoordinateMove(Engine, text, move))
            rootMoves.push_back(move);
        else
            Write("info string refused: searchmoves " + text + " is not a legal move here");
    }
    if (!limits.SearchMoves.empty() && rootMoves.empty()) return false;
    Engine.SetRootMoves(rootMoves.data(), static_cast<int>(rootMoves.size()));
    // 2. Several lines, a node count and the rating's variety.
    Engine.SetPvLines(PvLines);
    Engine.SetNodeLimit(limits.Nodes);
    if (LimitStrength && Rating < FullStrengthRating)
        Engine.SetRootVariety(StrengthForRating(Rating).Variety);
    // 3. An analysis of chosen moves or several lines wants the search, not the book.
    if (!rootMoves.empty() || PvLines > 1 || limits.Mate > 0) Engine.SetBookMoves(0);
    return true;
}

void UciSession::Go(const UciGoLimits& limits) {
    // 1. The position afresh: the engine played its last move inside itself.
    if (Refused || !ApplyPosition() || !SetSearchLimits(limits)) {
        Write("bestmove 0000");
        return;
    }
    // 2. The depth: the command's, within the option's cap; a mate in n needs 2n - 1 plies,
    //    and a rating has a cap of its own.
    const bool rated = LimitStrength && Rating < FullStrengthRating;
    const TStrengthLevel level = StrengthForRating(Rating);
    int depth = limits.Depth > 0 ? std::min(limits.Depth, DepthCap) : DepthCap;
    if (limits.Mate > 0) depth = std::min(depth, 2 * std::min(limits.Mate, MaxDepthOption) - 1);
    // The strong search reduces and prunes, so it finds a mate only deeper than its length;
    // it ends by itself once the mate is sure.
    if (limits.Mate > 0 && Engine.StrongSearchEnabled())
        depth = std::min(2 * depth, MaxDepthOption);
    if (rated) depth = std::min(depth, level.Depth);
    Engine.SetSearchDepth(depth);
    // 3. The clock: infinite has none; ponder keeps its budget for the ponderhit; a rating
    //    caps the time of each move. The strong search also gets a target that it judges
    //    between iterations, from its own start; a ponder search starts before the clock
    //    does, so it runs to its hard end.
    int64_t targetMs = -1;
    if (limits.Infinite) {
        BudgetMs = -1;
    } else if (Engine.StrongSearchEnabled()) {
        const StrongBudget strong = StrongThinkingBudget(limits, SideToMove, Ply, OverheadMs);
        BudgetMs = strong.HardMs;
        targetMs = strong.TargetMs;
    } else {
        BudgetMs = ThinkingBudgetMs(limits, SideToMove, Ply, OverheadMs);
    }
    if (rated && level.MoveMs >= 0 && !limits.Infinite) {
        BudgetMs = BudgetMs < 0 ? level.MoveMs : std::min<int64_t>(BudgetMs, level.MoveMs);
        if (targetMs >= 0) targetMs = std::min(targetMs, BudgetMs);
    }
    Hold = limits.Infinite || limits.Ponder;
    Engine.SetTimeTarget(Hold ? -1 : targetMs);
    StartMs = MonotonicMs();
    DeadlineMs = !Hold && BudgetMs >= 0 ? StartMs + BudgetMs : -1;
    Forced = false;
    ReportedDepth = -1;
    ReportedLine.clear();
    ReportedValue = 0;
    ReportedLinesDepth = 0;
    ReportedLines.clear();
    BestLine.clear();
    ReportedRootMove.clear();
    RootMoveReportMs = 0;
    // 4. The engine's own budget never runs out: the deadline above ends the search.
    Engine.StartThinking(INT_MAX);
    Phase = spThinking;
}

void UciSession::Slice(int sliceMs) {
    if (Phase != spThinking) return;
    // 1. Past the deadline the engine finishes its first iteration at most and moves.
    int64_t now = MonotonicMs();
    if (DeadlineMs >= 0 && !Forced) {
        if (now >= DeadlineMs) {
            Engine.ForceMove();
            Forced = true;
        } else {
            sliceMs = static_cast<int>(std::min<int64_t>(sliceMs, DeadlineMs - now));
        }
    }
    // 2. One slice, and what it found.
    TEngineStatus status = esThinking;
    Engine.ThinkSliceMs(std::max(sliceMs, 1), status);
    ReportInfo();
    ReportLines(status != esThinking);
    ReportCurrentMove();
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
        Engine.ForceMove();
        Forced = true;
        while (Phase == spThinking) Slice(EndingSliceMs);
    } else if (Phase == spHolding) {
        ReportBestMove();
    }
}

void UciSession::ReportInfo() {
    if (PvLines > 1 || (Engine.GetEngineFlags() & BookMoveFlag)) return;
    const int depth = Engine.GetIterationDepth();
    if (depth <= 0) return;
    int value = 0;
    TMoveInfo first[2];
    Engine.GetMainLine(value, first, 1);
    if (first[0].Piece == 0) return;
    std::string line = MainLineText(Engine);
    if (depth == ReportedDepth && line == ReportedLine && value == ReportedValue) return;
    ReportedDepth = depth;
    ReportedLine = line;
    ReportedValue = value;
    int64_t nodes = Engine.GetNodeCount64();
    int64_t elapsed = MonotonicMs() - StartMs;
    int64_t nps = nodes * 1000 / std::max<int64_t>(elapsed, 1);
    Write("info depth " + std::to_string(depth) + " seldepth " +
          std::to_string(std::max(Engine.GetSelectiveDepth(), depth)) + " score " +
          UciScore(value, ScoreMateThreshold()) + " nodes " + std::to_string(nodes) + " nps " +
          std::to_string(nps) + " time " + std::to_string(elapsed) + " pv " + line);
}

int UciSession::ScoreMateThreshold() const {
    return Engine.StrongSearchEnabled() ? StrongMateThreshold : MateThreshold;
}

void UciSession::ReportLines(bool over) {
    if (PvLines <= 1) return;
    // 1. The lines as they stand; one that exists but has no finished iteration yet holds
    //    the report back.
    struct TLine {
        int Depth = 0;
        int Value = 0;
        std::vector<std::string> Moves;
    };
    std::vector<TLine> lines;
    int shallowest = INT_MAX;
    for (int i = 0; i < PvLines; ++i) {
        TLine line;
        TMoveInfo moves[MaxDepthOption + 1];
        if (!Engine.GetPvLine(i, line.Depth, line.Value, moves, MaxDepthOption)) continue;
        for (int m = 0; moves[m].Piece != 0; ++m) line.Moves.push_back(CoordinateText(moves[m]));
        shallowest = std::min(shallowest, line.Moves.empty() ? 0 : line.Depth);
        lines.push_back(std::move(line));
    }
    if (!over && (shallowest <= ReportedLinesDepth || shallowest == INT_MAX)) return;
    // 2. Best first, numbered in that order, so that a client that reads line 1 as the best
    //    gets the best; nothing new is not told again.
    RankPvLines(lines);
    if (lines.empty()) return;
    std::string told;
    for (const TLine& line : lines) {
        told += std::to_string(line.Depth) + " " + std::to_string(line.Value);
        for (const std::string& move : line.Moves) told += " " + move;
        told += "\n";
    }
    if (shallowest != INT_MAX) ReportedLinesDepth = std::max(ReportedLinesDepth, shallowest);
    BestLine = lines.front().Moves;
    if (told == ReportedLines) return;
    ReportedLines = told;
    const int64_t nodes = Engine.GetNodeCount64();
    const int64_t elapsed = MonotonicMs() - StartMs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        std::string moves;
        for (const std::string& move : line.Moves) moves += (moves.empty() ? "" : " ") + move;
        Write("info depth " + std::to_string(line.Depth) + " seldepth " +
              std::to_string(std::max(Engine.GetSelectiveDepth(), line.Depth)) + " multipv " +
              std::to_string(i + 1) + " score " + UciScore(line.Value, ScoreMateThreshold()) +
              " nodes " + std::to_string(nodes) + " nps " +
              std::to_string(nodes * 1000 / std::max<int64_t>(elapsed, 1)) + " time " +
              std::to_string(elapsed) + " pv " + moves);
    }
}

void UciSession::ReportCurrentMove() {
    const int64_t now = MonotonicMs();
    if (now - StartMs < RootMoveFirstMs || now - RootMoveReportMs < RootMoveEveryMs) return;
    TMoveInfo move;
    int number = 0;
    if (Engine.GetCurrentRootMove(move, number) || move.Piece == 0) return;
    std::string text = CoordinateText(move);
    if (text == ReportedRootMove) return;
    ReportedRootMove = text;
    RootMoveReportMs = now;
    Write("info depth " + std::to_string(std::max(Engine.GetIterationDepth(), 1)) + " currmove " +
          text + " currmovenumber " + std::to_string(number));
}

void UciSession::ReportBestMove() {
    Phase = spIdle;
    TMoveInfo move;
    if (Engine.GetEngineState() == esNoMove || Engine.GetLastMove(move)) {
        Write("bestmove 0000");
        return;
    }
    std::string text = "bestmove " + CoordinateText(move);
    // Several lines: the first of those told, which a client takes for the best.
    if (PvLines > 1 && !BestLine.empty()) {
        text = "bestmove " + BestLine[0];
        if (BestLine.size() > 1) text += " ponder " + BestLine[1];
        Write(text);
        return;
    }
    if (Engine.GetEngineFlags() & BookMoveFlag)
        Write("info string book move " + CoordinateText(move));
    TMoveInfo hint;
    if (!Engine.GetHintMove(hint) && hint.Piece != 0) text += " ponder " + CoordinateText(hint);
    Write(text);
}

} // namespace velmor
