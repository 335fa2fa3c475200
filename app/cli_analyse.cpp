// velmor-cli analyse: every game of a file analysed by an engine and written, in order, as
// PGN with the evaluations, the marks and the better lines. Several games are analysed at
// once, each in a thread with an engine of its own: the built-in engine in this process, or
// another program's as a child process each.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "game/analysisrecord.h"
#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "game/uciplayer.h"
#include "platform/text.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace velmor {

namespace {

// The most engines run at once.
constexpr int MostJobs = 64;

struct TErrorListener : TGameListener {
    void Error(int number, const std::string& text) override {
        if (text.empty())
            ShowError(number);
        else
            ShowError(number, text);
    }
};

// A command split on blanks, as the match command takes it.
std::vector<std::string> CommandWords(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Loads game index of the library into the model at its end position.
bool LoadGame(TGameLibrary& library, size_t index, TGameModel& model) {
    TModelLoader loader(model, nullptr);
    if (!library.Load(index, loader) || !loader.Started()) return false;
    loader.FinishLoad();
    return true;
}

int AnalyseCommand(const std::vector<std::string>& args) {
    // 1. The arguments.
    std::vector<std::string> files;
    std::string engine;
    int64_t moveMs = 500;
    int depth = 0;
    int jobs = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.starts_with("--")) {
            if (i + 1 >= args.size()) return CliBadInput("missing value after " + a);
            const std::string& value = args[++i];
            if (a == "--engine") {
                engine = value;
            } else if (a == "--movetime") {
                moveMs = ParseNumber<int>(value).value_or(0);
                if (moveMs < 1) return CliBadInput("--movetime takes milliseconds");
            } else if (a == "--depth") {
                depth = ParseNumber<int>(value).value_or(0);
                if (depth < 1 || depth > 23) return CliBadInput("--depth takes 1 to 23 plies");
                moveMs = 0;
            } else if (a == "--jobs") {
                jobs = ParseNumber<int>(value).value_or(0);
                if (jobs < 1 || jobs > MostJobs)
                    return CliBadInput("--jobs takes 1 to " + std::to_string(MostJobs));
            } else {
                return CliBadInput("unknown argument " + a);
            }
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) return CliBadInput("analyse takes an input and an output file");
    const bool builtIn = engine.empty();
    const std::vector<std::string> command = CommandWords(engine);
    if (!builtIn && command.empty()) return CliBadInput("--engine takes a command");
    const TSearchLimits limits = AnalysisLimits(moveMs, depth);

    // 2. The games, read as the window opens them.
    InitEngineTables();
    TGameLibrary library;
    switch (library.Open(files[0])) {
    case loLoaded: break;
    case loSettings: return CliBadInput(files[0] + " is a settings file, not a game file");
    default: return CliBadInput(files[0] + " could not be opened as a game file");
    }
    TSettingsRecord settings = SettingsRecord;
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    TGameModel model(settings);
    TErrorListener listener;
    model.SetListener(&listener);
    model.Start();
    const size_t count = library.Items().size();
    std::vector<std::optional<TAnalysisGame>> games(count);
    for (size_t index = 0; index < count; ++index)
        if (LoadGame(library, index, model)) games[index] = AnalysisGameOf(model);

    // 3. The engines, started here one after the other, then each analysing the next game
    //    not yet taken in a thread of its own.
    jobs =
        static_cast<int>(std::min<size_t>(static_cast<size_t>(jobs), std::max<size_t>(count, 1)));
    std::vector<std::unique_ptr<TPlayer>> engines;
    for (int j = 0; j < jobs; ++j) {
        if (builtIn) {
            engines.push_back(BuiltInAnalyst(depth, false));
            continue;
        }
        TUciEngineSetup setup;
        setup.Command = command;
        auto program = std::make_unique<TUciPlayer>(setup);
        if (!program->Prepare())
            return CliBadInput("the engine " + command[0] + " could not be started");
        engines.push_back(std::move(program));
    }
    std::vector<std::vector<TPlyVerdict>> verdicts(count);
    std::atomic<size_t> nextGame{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    for (auto& player : engines) {
        workers.emplace_back([&, engine = player.get()] {
            for (size_t index; !failed && (index = nextGame++) < count;) {
                if (!games[index]) continue;
                engine->NewGame();
                TGameAnalysis analysis(*games[index], limits);
                analysis.Run(*engine);
                if (analysis.Failure() != pfNone) failed = true;
                verdicts[index] = analysis.Verdicts();
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    if (failed)
        return CliBadInput("the engine " + engines[0]->Name() + " failed during the analysis");

    // 4. The games again, with what was found, onto the output in order.
    GameText out;
    out.BeginWrite(files[1]);
    size_t written = 0;
    long long plies = 0;
    for (size_t index = 0; index < count; ++index) {
        if (!games[index] || !LoadGame(library, index, model)) continue;
        RecordAnalysis(model, verdicts[index]);
        WriteGame(out, model, gwPGN, TSaveExtras{});
        ++written;
        plies += static_cast<long long>(verdicts[index].size());
    }
    if (!out.EndWrite()) return CliBadInput("the file " + files[1] + " could not be written");
    std::printf("games %zu plies %lld\n", written, plies);
    return written > 0 ? 0 : 2;
}

CliRegistration analyse({"analyse",
                         "IN OUT [--engine CMD] [--movetime MS] [--depth N] [--jobs N]   every "
                         "game with evaluations, marks and better lines, as PGN",
                         AnalyseCommand});

} // namespace

} // namespace velmor
