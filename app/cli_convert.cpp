// velmor-cli convert: a game file read as the window opens it and written with the writer of
// the output's extension, as the window saves it. A PGN library converted to PGN is read on
// every core, silently (the rules alone, no judgement between moves) where a game is a main
// line, through a game model of the core's own where it has a tree, and written in the
// library's order as the games come; other conversions go through one game model.
#include "app/clicommand.h"
#include "app/cliprogress.h"
#include "engine/interface.h"
#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "game/playerclocks.h"
#include "game/silentloader.h"
#include "gamefiles/pgn.h"
#include "gamefiles/readerchoice.h"
#include "platform/text.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace velmor {

namespace {

using TGameErrors = std::vector<std::pair<int, std::string>>;

// What a native file brings beside the game, kept for the writer.
struct TConvertHost : TLoadHost {
    void Clocks(double whiteTime, double blackTime) override {
        Extras.WhiteTime = whiteTime;
        Extras.BlackTime = blackTime;
    }
    void Rotated(bool rotated) override { Extras.Rotated = rotated; }
    TSaveExtras Extras;
};

bool ParseGameNumber(const std::string& text, size_t& number) {
    number = ParseNumber<size_t>(text).value_or(0);
    return number >= 1;
}

// The model's messages, each as it came, shown where velmor-cli's messages go.
void ShowModelErrors(const TGameErrors& errors) {
    for (const auto& [number, text] : errors) {
        if (text.empty())
            ShowError(number);
        else
            ShowError(number, text);
    }
}

// Games read through a game model of its own, at their end position, and written; the
// model's messages are kept for the thread that writes to show, in the library's order.
// Each converter has its own settings record, which a native file's settings may change.
class TModelConverter {
public:
    TModelConverter(const TGameLibrary& library, const TSettingsRecord& settings,
                    TGameWriter writer)
        : library(library), writer(writer), settings(settings), model(this->settings) {
        model.SetListener(&listener);
        model.Start();
    }
    TModelConverter(const TModelConverter&) = delete;
    TModelConverter& operator=(const TModelConverter&) = delete;

    // False when the game could not be started.
    bool Convert(size_t game, GameText& out, long long& plies, TGameErrors& errors) {
        listener.Kept = &errors;
        host = TConvertHost{};
        TModelLoader loader(model, &host);
        const bool started = library.Load(game, loader) && loader.Started();
        if (started) {
            loader.FinishLoad();
            WriteGame(out, model, writer, host.Extras);
            plies = model.Record().EndPly - model.Record().FirstPly;
        }
        listener.Kept = nullptr;
        return started;
    }

private:
    struct TKeptErrors : TGameListener {
        void Error(int number, const std::string& text) override {
            if (Kept) Kept->emplace_back(number, text);
        }
        TGameErrors* Kept = nullptr;
    };

    const TGameLibrary& library;
    TGameWriter writer;
    TSettingsRecord settings;
    TGameModel model;
    TKeptErrors listener;
    TConvertHost host;
};

// One game converted on a worker: its text and messages.
struct TConvertedGame {
    std::string Text;
    TGameErrors Errors;
    long long Moves = 0;
    bool Written = false;
    // Read by the game model (it has a tree), whose messages are shown as they came.
    bool ByModel = false;
};

struct TConvertedBatch {
    std::vector<TConvertedGame> Games;
    bool Ready = false;
};

// A game's messages as the window shows them: the first of each kind, the rest counted.
void ShowGameErrors(const TGameErrors& errors) {
    std::set<int> shown;
    int skipped = 0;
    for (const auto& [number, text] : errors) {
        if (!shown.insert(number).second) {
            ++skipped;
        } else if (text.empty()) {
            ShowError(number);
        } else {
            ShowError(number, text);
        }
    }
    if (skipped > 0) ShowError(1075, skipped);
}

// Games [first, last): read silently where they can be, through the worker's game model
// where they have a tree.
void ConvertBatch(const TGameLibrary& library, size_t first, size_t last, bool validateBoard,
                  TModelConverter& viaModel, TConvertedBatch& batch) {
    for (size_t index = first; index < last; ++index) {
        TConvertedGame& converted = batch.Games.emplace_back();
        GameText out;
        out.BeginWrite("");
        GameText game;
        TSilentLoader loader(validateBoard);
        const bool read =
            library.ReadGame(index, game) && LoadPGNAt(game, 0, 0, loader) && loader.Started();
        if (loader.NeedsTree()) {
            converted.ByModel = true;
            converted.Written = viaModel.Convert(index, out, converted.Moves, converted.Errors);
        } else {
            converted.Errors = loader.Errors();
            if (!read) continue;
            SavePGN(out, loader.Saved());
            converted.Written = true;
            converted.Moves = loader.Record.EndPly - loader.Record.FirstPly;
        }
        out.FlushLine();
        converted.Text = out.JoinedText();
    }
}

// Converts games [first, last) of a PGN library to PGN on every core, each worker with a
// game model of its own for the games with a tree; the batches are written in order as soon
// as each is done, with at most a window of them held at once.
bool ConvertInParallel(const TGameLibrary& library, size_t first, size_t last,
                       const std::string& outName, const TSettingsRecord& settings, size_t& games,
                       long long& moves) {
    constexpr size_t BatchGames = 128;
    const size_t batches = (last - first + BatchGames - 1) / BatchGames;
    const unsigned threads = static_cast<unsigned>(
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(batches, 1)));
    const size_t window = static_cast<size_t>(threads) * 4;
    std::vector<TConvertedBatch> slots(window);
    std::mutex mutex;
    std::condition_variable changed;
    size_t written = 0;
    std::atomic<size_t> next{0};
    auto work = [&] {
        TModelConverter viaModel(library, settings, gwPGN);
        for (size_t batch = next++; batch < batches; batch = next++) {
            {
                // A batch waits until its slot has been written out.
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return batch < written + window; });
            }
            TConvertedBatch done;
            const size_t from = first + batch * BatchGames;
            ConvertBatch(library, from, std::min(last, from + BatchGames), settings.ValidateBoard,
                         viaModel, done);
            done.Ready = true;
            std::lock_guard lock(mutex);
            slots[batch % window] = std::move(done);
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
    // The calling thread writes, in the library's order.
    TAtomicWriter writer;
    bool ok = writer.Open(outName);
    TTerminalProgress("Converting").Run([&](const TProgress& progress) {
        for (; written < batches;) {
            TConvertedBatch batch;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return slots[written % window].Ready; });
                batch = std::move(slots[written % window]);
                slots[written % window] = TConvertedBatch{};
            }
            for (TConvertedGame& game : batch.Games) {
                if (game.ByModel)
                    ShowModelErrors(game.Errors);
                else
                    ShowGameErrors(game.Errors);
                if (!game.Written) continue;
                ok = writer.Write(game.Text) && ok;
                ++games;
                moves += game.Moves;
            }
            {
                std::lock_guard lock(mutex);
                ++written;
                changed.notify_all();
            }
            progress(written, batches);
        }
        return true;
    });
    for (std::thread& thread : pool) thread.join();
    return ok && writer.Commit();
}

int ConvertCommand(const std::vector<std::string>& args) {
    // 1. The arguments: two file names and the game or games to take.
    std::vector<std::string> files;
    size_t gameNumber = 1;
    bool all = false;
    bool numbered = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            all = true;
        } else if (args[i] == "--game" && i + 1 < args.size()) {
            if (!ParseGameNumber(args[++i], gameNumber))
                return CliBadInput("--game takes a game number from 1");
            numbered = true;
        } else if (args[i].starts_with("--")) {
            return CliBadInput("unknown argument " + args[i]);
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) return CliBadInput("convert takes an input and an output file");
    if (all && numbered) return CliBadInput("--game and --all exclude each other");

    // 2. The input, as the window opens it.
    InitEngineTables();
    TGameLibrary library;
    switch (library.Open(files[0])) {
    case loLoaded: break;
    case loSettings: return CliBadInput(files[0] + " is a settings file, not a game file");
    default: return CliBadInput(files[0] + " could not be opened as a game file");
    }
    const size_t count = library.GameCount();
    if (gameNumber > count)
        return CliBadInput("the file holds " + std::to_string(count) + " games");
    const TGameWriter writer = WriterOfExtension(UpperExtension(files[1]));
    if (all && count > 1 && writer == gwVelmor3)
        return CliBadInput("a Velmor file holds one game; convert --all to PGN, FEN or EPD");

    // 3. Games that go through the model do so at their end position.
    TSettingsRecord settings = SettingsRecord;
    settings.OpenToEnd = true;
    settings.FastOpen = true;
    // 4. A library to PGN: every core, the games read silently where they can be.
    const size_t first = all ? 0 : gameNumber - 1;
    const size_t last = all ? count : gameNumber;
    size_t games = 0;
    long long moves = 0;
    if (writer == gwPGN && library.Index() && library.Index()->Format() == ifPGN) {
        if (!ConvertInParallel(library, first, last, files[1], settings, games, moves))
            return CliBadInput("the file " + files[1] + " could not be written");
        std::printf("games %zu moves %lld\n", games, moves);
        return games > 0 ? 0 : 2;
    }
    // 5. Otherwise each game goes through the model onto the output.
    TModelConverter viaModel(library, settings, writer);
    GameText out;
    out.BeginWrite(files[1]);
    for (size_t index = first; index < last; ++index) {
        long long plies = 0;
        TGameErrors errors;
        const bool converted = viaModel.Convert(index, out, plies, errors);
        ShowModelErrors(errors);
        if (!converted) continue;
        ++games;
        moves += plies;
    }
    if (!out.EndWrite()) return CliBadInput("the file " + files[1] + " could not be written");
    std::printf("games %zu moves %lld\n", games, moves);
    return games > 0 ? 0 : 2;
}

CliRegistration convert({"convert",
                         "IN OUT [--game K | --all]   a game file written in the format of "
                         "OUT's extension",
                         ConvertCommand});

} // namespace

} // namespace velmor
