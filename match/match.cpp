// The match driver: the engines as players of one game model, the match clock kept beside
// it, each game from its opening to the model's verdict (or a loss on time, an illegal move
// or a program that failed), and the score sheet of every game through the PGN writer.
#include "match/match.h"

#include "engine/interface.h"
#include "game/gamemodel.h"
#include "game/uciplayer.h"
#include "gamefiles/fen.h"
#include "gamefiles/gametext.h"
#include "gamefiles/pgn.h"
#include "gamefiles/recordloader.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "settings/settingsrecord.h"
#include "uci/timebudget.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>

namespace velmor {

namespace {

// A game this long is drawn.
constexpr int MostPlies = 1000;
constexpr int SliceMs = 5;

// What one game came to.
struct TGameEnd {
    std::string Result; // 1-0, 0-1, 1/2-1/2, or * for an opening that cannot be played
    std::string Termination;
};

// The match's clock and what the model tells about the game: each recorded move is charged
// to its side's clock, and the end of the game or a failed player is noted.
struct TMatchReferee : TGameListener {
    explicit TMatchReferee(TGameModel& model) : Model(model) {}

    void Begin(int64_t baseMs, int64_t incrementMs) {
        ClockMs[0] = ClockMs[1] = baseMs;
        IncrementMs = incrementMs;
        TurnStartMs = MonotonicMs();
        Running = true;
        End = {};
        Ending = {};
    }
    void NewMoveRecorded() override {
        if (!Running || !End.Result.empty()) return;
        const uint8_t mover = Model.SideThatMoved();
        const int64_t now = MonotonicMs();
        ClockMs[mover] -= now - TurnStartMs;
        TurnStartMs = now;
        if (ClockMs[mover] < 0)
            Lose(mover, "time forfeit");
        else
            ClockMs[mover] += IncrementMs;
    }
    void Reported(const TGameReport& report) override {
        if (report.GameEnded) Ending = report;
    }
    void Error(int number, const std::string& name) override {
        if (!Running || !End.Result.empty()) return;
        const char* why = number == pfNoAnswer      ? "time forfeit"
                          : number == pfIllegalMove ? "illegal move"
                          : number == pfNotStarted  ? "engine did not start"
                                                    : "engine ended";
        Lose(Model.SideToMove(), std::string(why) + " (" + name + ")");
    }
    void Lose(uint8_t side, const std::string& termination) {
        End.Result = side == White ? "0-1" : "1-0";
        End.Termination = termination;
    }
    // The limits of the next search: the match clock, as the model's player reads it.
    void Limits(uint8_t side, TSearchLimits& limits) const {
        limits = {};
        limits.WhiteMs = ClockMs[White];
        limits.BlackMs = ClockMs[Black];
        limits.WhiteIncrementMs = limits.BlackIncrementMs = IncrementMs;
        UciGoLimits go;
        go.WTime = ClockMs[White];
        go.BTime = ClockMs[Black];
        go.WInc = go.BInc = IncrementMs;
        limits.BudgetMs = ThinkingBudgetMs(go, side, Model.Record().CurrentPly + 1);
    }

    TGameModel& Model;
    int64_t ClockMs[2] = {0, 0};
    int64_t IncrementMs = 0;
    int64_t TurnStartMs = 0;
    bool Running = false;
    TGameEnd End;
    TGameReport Ending;
};

// The termination of a game the model ended, by the message of its verdict.
std::string Termination(const TVerdict& verdict) {
    switch (verdict.Message) {
    case 2032: return "checkmate";
    case 2033: return "stalemate";
    case 2034: return "resignation";
    case 2035: return "fifty moves";
    case 2036: return "repetition";
    case 2037: return "no mating material";
    case 2038: return "draw agreed";
    default: return "rules";
    }
}

// Sets the model on the opening: its start, then its moves as recorded moves.
bool StartOpening(TGameModel& model, const MatchOpening& opening, PositionText& start) {
    start = StandardPosition();
    if (!opening.Fen.empty()) FENBoard(opening.Fen, start);
    model.Restart(start.FirstPly);
    if (opening.Fen.empty() ? !model.InitGame(nullptr, nullptr)
                            : !model.InitGame(&start.Board, &start.Info))
        return false;
    model.SetGameMode(gmQuiet);
    for (const std::string& word : opening.Moves) {
        const TMoveInfo* found = nullptr;
        for (const TMoveInfo* m = model.LegalMoves(); m->Piece != Empty && !found; ++m)
            if (CoordinateText(*m) == word) found = m;
        if (!found || !model.PlayMove(*found)) return false;
    }
    model.SetGameMode(gmStopped);
    return !model.GameOver();
}

// One game between the players the model has been given.
TGameEnd PlayGame(TGameModel& model, TMatchReferee& referee, const MatchSettings& settings,
                  const MatchOpening& opening, PositionText& start) {
    referee.Running = false;
    if (!StartOpening(model, opening, start)) return {"*", "unplayable opening"};
    referee.Begin(settings.BaseMs, settings.IncrementMs);
    model.SetGamePlay(plAutoPlay);
    while (!model.GameOver() && referee.End.Result.empty()) {
        const GameRecord& record = model.Record();
        if (record.EndPly - record.FirstPly >= MostPlies) return {"1/2-1/2", "too long"};
        // An engine without a move in a game that goes on would be a fault of the rules.
        if (model.Idle(SliceMs) && !model.GameOver()) return {"*", "no move"};
    }
    referee.Running = false;
    if (!referee.End.Result.empty()) return referee.End;
    const TVerdict& verdict = referee.Ending.Verdict;
    if (!verdict.Decided) return {"1/2-1/2", Termination(verdict)};
    return {verdict.Winner == White ? "1-0" : "0-1", Termination(verdict)};
}

// Milliseconds as seconds with no more decimals than they need: 1000 "1", 10 "0.01".
std::string SecondsText(int64_t ms) {
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 == 0) return text;
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

// The score sheet of the game the model holds, by the PGN writer.
std::string PgnText(const TGameModel& model, const PositionText& start, const TGameEnd& end,
                    const std::string& white, const std::string& black, int round,
                    const MatchSettings& settings) {
    TGameInfo info;
    ClearGameInfo(info);
    info[giEvent] = "velmor-cli match";
    info[giRound] = std::to_string(round);
    info[giWhite] = white;
    info[giBlack] = black;
    // A result the moves do not show (time, an illegal move, a failed program) stands here.
    info.Result = end.Result;
    info.OtherTags = {
        {"TimeControl", SecondsText(settings.BaseMs) + "+" + SecondsText(settings.IncrementMs)},
        {"Termination", end.Termination}};
    GameText text;
    SavePGN(text, GameToSave{model.Record(), info, start, model.StartIsStandard()});
    return text.JoinedText() + "\n";
}

std::shared_ptr<TUciPlayer> StartPlayer(const MatchEngine& engine, std::string& error) {
    TUciEngineSetup setup;
    setup.Command = engine.Command;
    setup.Options = engine.Options;
    auto player = std::make_shared<TUciPlayer>(setup);
    if (player->Prepare()) return player;
    const std::string& program = engine.Command.empty() ? std::string() : engine.Command[0];
    if (player->Failure() == pfNotStarted)
        error = "cannot start " + program;
    else
        error =
            program + (player->AnsweredUci() ? " does not answer isready" : " does not answer uci");
    return nullptr;
}

// The settings of a match game: no time control of the model's own (the match keeps the
// clock), the book from the standard start, every drawing rule, no resignations.
void MatchGameSettings() {
    TSettingsRecord& s = SettingsRecord;
    ResetSettings(s);
    s.SearchDepth = 23;
    s.UseOpeningLib = true;
    s.TimeLimitType = 0;
    s.UserLimit = 0;
    s.AllowResign = false;
    s.AllowDraw = true;
    s.AllowThinkAhead = false;
}

} // namespace

MatchOpening OpeningOfLine(const std::string& line) {
    MatchOpening opening;
    if (line.find('/') != std::string::npos) {
        opening.Fen = line;
        return opening;
    }
    // Coordinate moves as other tools write them: move numbers and a result are left out,
    // check and mate marks and annotation signs dropped ("d8h4+"), a promotion letter taken
    // in either case and with or without "=" ("e7e8=Q").
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        while (!word.empty() && std::string_view("+#!?").find(word.back()) != std::string::npos)
            word.pop_back();
        if (word.empty() || word == "*" || word == "1-0" || word == "0-1" || word == "1/2-1/2" ||
            (IsAsciiDigit(word.front()) && word.back() == '.'))
            continue;
        if (word.size() == 6 && word[4] == '=') word.erase(4, 1);
        if (word.size() == 5) word[4] = AsciiLower(word[4]);
        opening.Moves.push_back(word);
    }
    return opening;
}

bool PgnOpenings(const std::string& text, std::vector<MatchOpening>& openings, std::string& error) {
    InitEngineTables();
    GameText lines;
    lines.SetText(text, "openings.pgn");
    const size_t games = PgnSelectList(lines).size();
    for (size_t g = 0; g < games; ++g) {
        RecordLoader loader;
        if (!LoadPGN(lines, g, loader)) continue;
        MatchOpening opening;
        const PositionText& start = loader.Start;
        if (!loader.StartIsStandard)
            opening.Fen =
                BoardFEN(start.Board, start.Info, start.FirstPly & 1, start.FirstPly / 2 + 1);
        for (const TGameEntry& entry : loader.Record.GameEntries)
            if (!IsResignationEntry(entry.Move) && !IsDrawEntry(entry.Move))
                opening.Moves.push_back(CoordinateText(entry.Move));
        openings.push_back(std::move(opening));
    }
    if (openings.empty()) error = "no game in the openings";
    return !openings.empty();
}

bool PlayMatch(const MatchSettings& settings, const std::function<void(const std::string&)>& report,
               MatchScore& score, std::string& error) {
    score = MatchScore{};
    // 1. The engine that keeps the record, and the two players.
    InitEngineTables();
    LoadOpeningBook();
    std::shared_ptr<TUciPlayer> players[2];
    for (int i = 0; i < 2; ++i) {
        const MatchEngine& engine = settings.Engines[i];
        if (engine.BuiltIn) continue;
        if (engine.Command.empty()) {
            error = "no command for engine " + std::to_string(i + 1);
            return false;
        }
        players[i] = StartPlayer(engine, error);
        if (!players[i]) return false;
    }
    auto nameOf = [&](int i) { return players[i] ? players[i]->Name() : std::string("Velmor"); };
    const TSettingsRecord kept = SettingsRecord;
    MatchGameSettings();
    TGameModel model;
    TMatchReferee referee(model);
    model.SetListener(&referee);
    model.SetLimitsAdjuster(
        [&referee](uint8_t side, TSearchLimits& limits) { referee.Limits(side, limits); });
    model.Start();
    std::vector<MatchOpening> openings = settings.Openings;
    if (openings.empty()) openings.emplace_back();
    std::string pgn;
    bool written = true;
    // 2. The games, in pairs on each opening with colours exchanged.
    for (int g = 0; g < settings.Games && written; ++g) {
        const MatchOpening& opening = openings[static_cast<size_t>(g / 2) % openings.size()];
        const bool firstIsWhite = g % 2 == 0;
        const int white = firstIsWhite ? 0 : 1;
        model.SetPlayer(White, players[white]);
        model.SetPlayer(Black, players[1 - white]);
        PositionText start;
        const TGameEnd end = PlayGame(model, referee, settings, opening, start);
        const bool whiteWon = end.Result == "1-0";
        const bool blackWon = end.Result == "0-1";
        // A game that never started (its opening could not be played) counts for no side.
        const bool played = end.Result != "*";
        if (played && !whiteWon && !blackWon)
            ++score.Draws;
        else if (played && whiteWon == firstIsWhite)
            ++score.Wins;
        else if (played)
            ++score.Losses;
        const GameRecord& record = model.Record();
        report("game " + std::to_string(g + 1) + " " + nameOf(white) + " - " + nameOf(1 - white) +
               " " + end.Result + " " + end.Termination + " plies " +
               std::to_string(record.EntryCount()));
        // 3. The score sheets so far, saved after every game.
        if (!settings.PgnPath.empty()) {
            pgn += PgnText(model, start, end, nameOf(white), nameOf(1 - white), g + 1, settings);
            if (!WriteFileAtomically(settings.PgnPath, pgn)) {
                error = "cannot write " + settings.PgnPath;
                written = false;
            }
        }
    }
    // 4. The players' programs end with the model's hold on them.
    model.SetPlayer(White, nullptr);
    model.SetPlayer(Black, nullptr);
    model.Restart(0);
    SettingsRecord = kept;
    return written;
}

} // namespace velmor
