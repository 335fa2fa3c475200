// velmor-cli selfplay: whole engine-against-engine games played through the game model, as
// the window's auto play plays them; each game's moves in SAN with its result, then the
// totals.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "game/gamemodel.h"
#include "notation/movetext.h"
#include "platform/text.h"
#include "settings/settingsrecord.h"

#include <climits>
#include <cstdio>
#include <string>

namespace velmor {

namespace {

// A tick per move keeps twenty games well inside a minute; the depth caps a quick search.
constexpr int DefaultTicks = 1;
constexpr int SelfPlayDepth = 4;
constexpr int SliceMs = 5;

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

int SelfPlayCommand(const std::vector<std::string>& args) {
    int64_t games = 1;
    int64_t ticks = DefaultTicks;
    int64_t seed = 0;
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
        } else {
            return CliBadInput("unknown argument " + a);
        }
    }

    // 1. The engine with its book, and the settings of a quick game that ends by the rules:
    //    no clocks, resignations and every drawing rule allowed.
    InitEngineTables();
    LoadOpeningBook();
    if (seeded) SetEngineSeed(static_cast<uint64_t>(seed));
    TSettingsRecord s;
    ResetSettings(s);
    s.SearchDepth = SelfPlayDepth;
    s.UseOpeningLib = true;
    s.TimeLimitType = 0;
    s.UserLimit = 0;
    s.AllowResign = true;
    s.AllowDraw = true;
    s.AllowThinkAhead = false;
    TGameModel model(s);
    TEndListener ending;
    model.SetListener(&ending);
    model.Start();
    model.SetMoveTime(static_cast<int>(ticks));

    // 2. Each game from the standard position until the model ends it.
    int64_t plies = 0;
    int64_t wins = 0, draws = 0, losses = 0;
    for (int64_t game = 0; game < games; ++game) {
        model.Restart(0);
        model.InitGame(nullptr, nullptr);
        ending = {};
        model.SetGamePlay(plAutoPlay);
        while (!model.GameOver()) {
            // An engine without a move in a game that goes on would be a fault of the rules.
            if (model.Idle(SliceMs) && !model.GameOver()) {
                std::fprintf(stderr, "game %lld: the engine found no move\n",
                             static_cast<long long>(game + 1));
                return 2;
            }
        }
        const GameRecord& record = model.Record();
        const int score = WhiteScore(ending.Ending);
        (score > 0 ? wins : score < 0 ? losses : draws) += 1;
        const std::string line = GameLine(record, plies);
        std::printf("%s%s\n", line.c_str(), ResultToken(score));
    }
    std::printf("games %lld plies %lld results %lld-%lld-%lld\n", static_cast<long long>(games),
                static_cast<long long>(plies), static_cast<long long>(wins),
                static_cast<long long>(draws), static_cast<long long>(losses));
    return 0;
}

CliRegistration selfplay({"selfplay",
                          "[--games N] [--ticks T] [--seed S]   engine against engine through the "
                          "game model",
                          SelfPlayCommand});

} // namespace

} // namespace velmor
