// velmor-cli selfplay: whole engine-against-engine games played through the game model, as
// the window's auto play plays them; each game's moves in SAN with its result, then the
// totals.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "game/gamemodel.h"
#include "notation/movetext.h"
#include "platform/text.h"
#include "settings/settingsrecord.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmor {

namespace {

// A tick per move keeps twenty games well inside a minute; the depth caps a quick search.
constexpr int DefaultTicks = 1;
constexpr int SelfPlayDepth = 4;
constexpr int SliceMs = 5;
constexpr int64_t MaxJobs = 256;

bool NumberInRange(const std::string& text, int64_t& value, int64_t low, int64_t high) {
    const std::optional<int64_t> parsed = ParseNumber<int64_t>(text);
    if (!parsed || *parsed < low || *parsed > high) return false;
    value = *parsed;
    return true;
}

// Keeps the report that ended the game.
struct TEndListener : TGameListener {
    void Reported(const TGameReport& report) override {
        if (report.GameEnded) Ending = report.Verdict;
    }
    TVerdict Ending;
};

// The result from White's side: 1 won, 0 drawn, -1 lost.
int WhiteScore(const TVerdict& ending) {
    if (!ending.Decided) return 0;
    return ending.Winner == White ? 1 : -1;
}

const char* ResultToken(int score) {
    return score > 0 ? "1-0" : score < 0 ? "0-1" : "1/2-1/2";
}

// The game's moves as SAN with move numbers; moves counts them.
std::string GameLine(const GameRecord& record, int64_t& moves) {
    std::string line;
    for (int ply = record.FirstPly; ply < record.EndPly; ++ply) {
        const TMoveInfo& move = record.EntryOfPly(ply)->Move;
        // A resignation or agreed draw is told by the result that follows.
        if (IsResignationEntry(move) || IsDrawEntry(move)) break;
        const uint8_t side = (ply & 1) ? Black : White;
        if (side == White || ply == record.FirstPly)
            line += std::to_string(ply / 2 + 1) + (side == White ? ". " : "... ");
        line += MoveText(nmStandard, move, side) + " ";
        ++moves;
    }
    return line;
}

// What one game left behind: its line with the result, its plies and White's score; a game
// in which the engine found no move is a fault of the rules.
struct TPlayedGame {
    std::string Line;
    int64_t Plies = 0;
    int Score = 0;
    bool Fault = false;
};

// One game from the standard position until the model ends it, on a model of its own, so
// that games may run side by side with a copy of the settings each; a seed makes the game
// the same whichever thread plays it.
TPlayedGame PlayOneGame(TSettingsRecord settings, int ticks, std::optional<uint64_t> seed) {
    TGameModel model(settings);
    if (seed) model.SeedEngine(*seed);
    TEndListener ending;
    model.SetListener(&ending);
    model.Start();
    model.SetMoveTime(ticks);
    model.Restart(0);
    model.InitGame(nullptr, nullptr);
    model.SetGamePlay(plAutoPlay);
    TPlayedGame played;
    while (!model.GameOver()) {
        if (model.Idle(SliceMs) && !model.GameOver()) {
            played.Fault = true;
            return played;
        }
    }
    played.Score = WhiteScore(ending.Ending);
    played.Line = GameLine(model.Record(), played.Plies) + ResultToken(played.Score);
    return played;
}

// The seed of game number `game` (from 0): the games of a seeded run differ from each other
// and do not depend on how many run at once.
uint64_t GameSeed(uint64_t seed, int64_t game) {
    return seed + static_cast<uint64_t>(game) * 0x9E3779B97F4A7C15ull;
}

int SelfPlayCommand(const std::vector<std::string>& args) {
    int64_t games = 1;
    int64_t ticks = DefaultTicks;
    int64_t seed = 0;
    int64_t jobs = 1;
    bool seeded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--games" && hasValue) {
            if (!NumberInRange(args[++i], games, 1, 100000))
                return CliBadInput("--games takes 1..100000");
        } else if (a == "--ticks" && hasValue) {
            if (!NumberInRange(args[++i], ticks, 0, INT_MAX))
                return CliBadInput("--ticks takes a number of ticks");
        } else if (a == "--seed" && hasValue) {
            if (!NumberInRange(args[++i], seed, 0, INT64_MAX))
                return CliBadInput("--seed takes a number");
            seeded = true;
        } else if (a == "--jobs" && hasValue) {
            if (!NumberInRange(args[++i], jobs, 1, MaxJobs))
                return CliBadInput("--jobs takes 1.." + std::to_string(MaxJobs));
        } else {
            return CliBadInput("unknown argument " + a);
        }
    }

    // 1. The book, and the settings of a quick game that ends by the rules: no clocks,
    //    resignations and every drawing rule allowed. They are set before any game starts
    //    and only read while the games run.
    LoadOpeningBook();
    TSettingsRecord s;
    ResetSettings(s);
    s.SearchDepth = SelfPlayDepth;
    s.UseOpeningLib = true;
    s.TimeLimitType = 0;
    s.UserLimit = 0;
    s.AllowResign = true;
    s.AllowDraw = true;
    s.AllowThinkAhead = false;

    // 2. The games, taken in turn by the workers; each is printed as soon as every game
    //    before it has been, so the output keeps the order of the games.
    std::vector<TPlayedGame> results(static_cast<size_t>(games));
    std::vector<bool> done(static_cast<size_t>(games), false);
    std::atomic<int64_t> next{0};
    std::mutex lock;
    int64_t printed = 0;
    int64_t plies = 0;
    int64_t wins = 0, draws = 0, losses = 0;
    bool fault = false;
    auto work = [&] {
        for (int64_t game = next++; game < games; game = next++) {
            std::optional<uint64_t> gameSeed;
            if (seeded) gameSeed = GameSeed(static_cast<uint64_t>(seed), game);
            TPlayedGame played = PlayOneGame(s, static_cast<int>(ticks), gameSeed);
            const std::lock_guard<std::mutex> hold(lock);
            results[static_cast<size_t>(game)] = std::move(played);
            done[static_cast<size_t>(game)] = true;
            while (printed < games && done[static_cast<size_t>(printed)] && !fault) {
                const TPlayedGame& first = results[static_cast<size_t>(printed)];
                if (first.Fault) {
                    std::fprintf(stderr, "game %lld: the engine found no move\n",
                                 static_cast<long long>(printed + 1));
                    fault = true;
                    next = games;
                    break;
                }
                std::printf("%s\n", first.Line.c_str());
                std::fflush(stdout);
                plies += first.Plies;
                (first.Score > 0 ? wins : first.Score < 0 ? losses : draws) += 1;
                results[static_cast<size_t>(printed)] = {};
                ++printed;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int64_t j = 1; j < std::min(jobs, games); ++j) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (fault) return 2;
    std::printf("games %lld plies %lld results %lld-%lld-%lld\n", static_cast<long long>(games),
                static_cast<long long>(plies), static_cast<long long>(wins),
                static_cast<long long>(draws), static_cast<long long>(losses));
    return 0;
}

CliRegistration selfplay({"selfplay",
                          "[--games N] [--ticks T] [--seed S] [--jobs N]   engine against engine "
                          "through the game model, N games at once",
                          SelfPlayCommand});

} // namespace

} // namespace velmor
