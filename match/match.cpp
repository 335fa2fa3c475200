// The match driver: the engines as players of one game model, the match clock kept beside
// it, each game from its opening to the model's verdict (or a loss on time, an illegal move
// or a program that failed), and the score sheet of every game through the PGN writer.
#include "match/match.h"

#include "engine/interface.h"
#include "game/builtinplayer.h"
#include "game/gamemodel.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "game/uciplayer.h"
#include "gamefiles/fen.h"
#include "gamefiles/gametext.h"
#include "gamefiles/pgn.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "settings/settingskeys.h"
#include "settings/settingsrecord.h"
#include "uci/timebudget.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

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
void MatchGameSettings(TSettingsRecord& s) {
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
    GameText lines;
    lines.SetText(text, "openings.pgn");
    const size_t games = PgnSelectList(lines).size();
    // Read as the window reads a game, to its end without a replay.
    TSettingsRecord readSettings;
    ResetSettings(readSettings);
    readSettings.OpenToEnd = true;
    readSettings.FastOpen = true;
    TGameModel reader(readSettings);
    reader.Start();
    for (size_t g = 0; g < games; ++g) {
        TModelLoader loader(reader);
        if (!LoadPGN(lines, g, loader)) continue;
        MatchOpening opening;
        if (!reader.StartIsStandard()) {
            const PositionText start = GameStartPosition(reader);
            opening.Fen =
                BoardFEN(start.Board, start.Info, start.FirstPly & 1, start.FirstPly / 2 + 1);
        }
        for (const TGameEntry& entry : reader.Record().GameEntries)
            if (!IsResignationEntry(entry.Move) && !IsDrawEntry(entry.Move))
                opening.Moves.push_back(CoordinateText(entry.Move));
        openings.push_back(std::move(opening));
    }
    if (openings.empty()) error = "no game in the openings";
    return !openings.empty();
}

namespace {

// A built-in side's settings: those of a match game, with the side's options set by their
// keys in the settings file. Empty, with error set, for an option the settings do not have.
// A RandSeed among them seeds the side's engine anew for every game, from the seed and the
// game's number, so that a game is the same whichever slot plays it.
std::optional<TSettingsRecord> BuiltInSettings(const MatchEngine& engine, int number,
                                               std::optional<uint64_t>& seed, std::string& error) {
    TSettingsRecord own;
    ResetSettings(own);
    own.SearchDepth = 23;
    own.UseOpeningLib = true;
    for (const auto& [name, value] : engine.Options) {
        const TSettingKey* key = FindSettingKey(name);
        if (!key || !SetSettingFromText(own, *key, value)) {
            error = "engine " + std::to_string(number) + " has no option " + name + "=" + value;
            return std::nullopt;
        }
        if (key->Int == &TSettingsRecord::RandSeed)
            seed = static_cast<uint64_t>(static_cast<uint32_t>(own.RandSeed));
    }
    return own;
}

// What one game of the match left for the report.
struct TPlayedGame {
    std::string Line;
    std::string Pgn;
    int Score = 0; // 1 won, 0 drawn, -1 lost, from the first engine's view
    bool Played = false;
};

// One game at a time: a model with its referee and the players of both engines. A match
// with games at once has one slot for each, and nothing in one slot is shared with another.
struct TMatchSlot {
    TMatchSlot() { MatchGameSettings(Settings); }

    TSettingsRecord Settings;
    TGameModel Model{Settings};
    TMatchReferee Referee{Model};
    std::shared_ptr<TPlayer> Players[2];
    std::optional<uint64_t> Seeds[2];

    bool Prepare(const MatchSettings& settings, std::string& error) {
        for (int i = 0; i < 2; ++i) {
            const MatchEngine& engine = settings.Engines[i];
            if (engine.BuiltIn) {
                const std::optional<TSettingsRecord> own =
                    BuiltInSettings(engine, i + 1, Seeds[i], error);
                if (!own) return false;
                Players[i] = std::make_shared<TBuiltInPlayer>(*own);
                continue;
            }
            if (engine.Command.empty()) {
                error = "no command for engine " + std::to_string(i + 1);
                return false;
            }
            Players[i] = StartPlayer(engine, error);
            if (!Players[i]) return false;
        }
        Model.SetListener(&Referee);
        Model.SetLimitsAdjuster(
            [this](uint8_t side, TSearchLimits& limits) { Referee.Limits(side, limits); });
        Model.Start();
        return true;
    }

    TPlayedGame Play(const MatchSettings& settings, const std::vector<MatchOpening>& openings,
                     int g) {
        const MatchOpening& opening = openings[static_cast<size_t>(g / 2) % openings.size()];
        const bool firstIsWhite = g % 2 == 0;
        const int white = firstIsWhite ? 0 : 1;
        Model.SetPlayer(White, Players[white]);
        Model.SetPlayer(Black, Players[1 - white]);
        for (int i = 0; i < 2; ++i)
            if (Seeds[i])
                static_cast<TBuiltInPlayer&>(*Players[i])
                    .SeedEngine(*Seeds[i] + static_cast<uint64_t>(g) * 0x9E3779B97F4A7C15ull);
        PositionText start;
        const TGameEnd end = PlayGame(Model, Referee, settings, opening, start);
        const bool whiteWon = end.Result == "1-0";
        const bool blackWon = end.Result == "0-1";
        TPlayedGame played;
        // A game that never started (its opening could not be played) counts for no side.
        played.Played = end.Result != "*";
        played.Score = !whiteWon && !blackWon ? 0 : whiteWon == firstIsWhite ? 1 : -1;
        const std::string whiteName = Players[white]->Name();
        const std::string blackName = Players[1 - white]->Name();
        played.Line = "game " + std::to_string(g + 1) + " " + whiteName + " - " + blackName + " " +
                      end.Result + " " + end.Termination + " plies " +
                      std::to_string(Model.Record().EntryCount());
        if (!settings.PgnPath.empty())
            played.Pgn = PgnText(Model, start, end, whiteName, blackName, g + 1, settings);
        return played;
    }

    // The players' programs end with the model's hold on them.
    void Finish() {
        Model.SetPlayer(White, nullptr);
        Model.SetPlayer(Black, nullptr);
        Model.Restart(0);
        Players[0].reset();
        Players[1].reset();
    }
};

} // namespace

bool PlayMatch(const MatchSettings& settings, const std::function<void(const std::string&)>& report,
               MatchScore& score, std::string& error) {
    score = MatchScore{};
    // 1. The game rules of a match game for every model; the built-in sides' strength comes
    //    from settings of their own.
    LoadOpeningBook();
    std::vector<MatchOpening> openings = settings.Openings;
    if (openings.empty()) openings.emplace_back();
    // 2. One slot for each game played at once, each with its own model and players.
    const int count = std::clamp(settings.Concurrency, 1, std::max(settings.Games, 1));
    std::vector<std::unique_ptr<TMatchSlot>> slots;
    for (int i = 0; i < count; ++i) {
        slots.push_back(std::make_unique<TMatchSlot>());
        if (!slots.back()->Prepare(settings, error)) {
            for (auto& slot : slots) slot->Finish();
            return false;
        }
    }
    // 3. The games, in pairs on each opening with colours exchanged, taken in turn by the
    //    slots; each is reported, counted and written once every game before it has been,
    //    so that the report and the score sheets keep the order of the games.
    std::vector<std::optional<TPlayedGame>> results(static_cast<size_t>(settings.Games));
    std::atomic<int> next{0};
    std::mutex lock;
    int reported = 0;
    std::string pgn;
    bool written = true;
    auto work = [&](TMatchSlot& slot) {
        for (int g = next++; g < settings.Games; g = next++) {
            TPlayedGame played = slot.Play(settings, openings, g);
            const std::lock_guard<std::mutex> hold(lock);
            results[static_cast<size_t>(g)] = std::move(played);
            while (reported < settings.Games && results[static_cast<size_t>(reported)] && written) {
                const TPlayedGame& first = *results[static_cast<size_t>(reported)];
                if (first.Played) {
                    if (first.Score > 0)
                        ++score.Wins;
                    else if (first.Score < 0)
                        ++score.Losses;
                    else
                        ++score.Draws;
                }
                report(first.Line);
                if (!settings.PgnPath.empty()) {
                    pgn += first.Pgn;
                    if (!WriteFileAtomically(settings.PgnPath, pgn)) {
                        error = "cannot write " + settings.PgnPath;
                        written = false;
                        next = settings.Games;
                    }
                }
                results[static_cast<size_t>(reported)].reset();
                ++reported;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < count; ++i)
        workers.emplace_back(work, std::ref(*slots[static_cast<size_t>(i)]));
    work(*slots[0]);
    for (std::thread& worker : workers) worker.join();
    // 4. The players' programs end with the models' hold on them.
    for (auto& slot : slots) slot->Finish();
    return written;
}

} // namespace velmor
