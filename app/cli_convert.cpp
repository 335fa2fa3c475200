// velmor-cli convert: a game file read as the window opens it and written with the writer of
// the output's extension, as the window saves it. A PGN library converted to PGN is read
// silently (the rules alone, no judgement between moves), on every core, and written in
// the library's order as the games come; other conversions go through the game model.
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

// The model's numbered messages go where velmor-cli's messages go.
struct TErrorListener : TGameListener {
    void Error(int number, const std::string& text) override {
        if (text.empty())
            ShowError(number);
        else
            ShowError(number, text);
    }
};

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

// One game converted on a worker: its text and messages, or the word that the game model
// must read it (it has a tree).
struct TConvertedGame {
    std::string Text;
    std::vector<std::pair<int, std::string>> Errors;
    long long Moves = 0;
    bool Written = false;
    bool ByModel = false;
};

struct TConvertedBatch {
    std::vector<TConvertedGame> Games;
    bool Ready = false;
};

// Reads one game with the game model and writes it; false when it could not be started.
using TModelConvert = std::function<bool(size_t game, GameText& out, long long& moves)>;

// A game's messages as the window shows them: the first of each kind, the rest counted.
void ShowGameErrors(const std::vector<std::pair<int, std::string>>& errors) {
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

void ConvertBatch(const TGameLibrary& library, size_t first, size_t last, bool validateBoard,
                  TConvertedBatch& batch) {
    for (size_t index = first; index < last; ++index) {
        TConvertedGame& converted = batch.Games.emplace_back();
        GameText game;
        TSilentLoader loader(validateBoard);
        const bool read =
            library.ReadGame(index, game) && LoadPGNAt(game, 0, 0, loader) && loader.Started();
        if (loader.NeedsTree()) {
            converted.ByModel = true;
            continue;
        }
        converted.Errors = loader.Errors();
        if (!read) continue;
        GameText out;
        out.BeginWrite("");
        SavePGN(out, loader.Saved());
        out.FlushLine();
        converted.Text = out.JoinedText();
        converted.Written = true;
        converted.Moves = loader.Record.EndPly - loader.Record.FirstPly;
    }
}

// Converts games [first, last) of a PGN library to PGN on every core; the batches are
// written in order as soon as each is done, with at most a window of them held at once. A
// game with a tree is read by the game model, on the writing thread.
bool ConvertInParallel(const TGameLibrary& library, size_t first, size_t last,
                       const std::string& outName, bool validateBoard,
                       const TModelConvert& viaModel, size_t& games, long long& moves) {
    constexpr size_t BatchGames = 128;
    const size_t batches = (last - first + BatchGames - 1) / BatchGames;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const size_t window = static_cast<size_t>(threads) * 4;
    std::vector<TConvertedBatch> slots(window);
    std::mutex mutex;
    std::condition_variable changed;
    size_t written = 0;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t batch = next++; batch < batches; batch = next++) {
            {
                // A batch waits until its slot has been written out.
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return batch < written + window; });
            }
            TConvertedBatch done;
            const size_t from = first + batch * BatchGames;
            ConvertBatch(library, from, std::min(last, from + BatchGames), validateBoard, done);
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
            const size_t from = first + written * BatchGames;
            for (size_t i = 0; i < batch.Games.size(); ++i) {
                TConvertedGame& game = batch.Games[i];
                if (game.ByModel) {
                    GameText out;
                    out.BeginWrite("");
                    game.Written = viaModel(from + i, out, game.Moves);
                    out.FlushLine();
                    game.Text = out.JoinedText();
                } else {
                    ShowGameErrors(game.Errors);
                }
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
    TGameModel model(settings);
    TErrorListener listener;
    model.SetListener(&listener);
    model.Start();
    TConvertHost host;
    const TModelConvert viaModel = [&](size_t index, GameText& text, long long& plies) {
        host = TConvertHost{};
        TModelLoader loader(model, &host);
        if (!library.Load(index, loader) || !loader.Started()) return false;
        loader.FinishLoad();
        WriteGame(text, model, writer, host.Extras);
        plies = model.Record().EndPly - model.Record().FirstPly;
        return true;
    };
    // 4. A library to PGN: every core, the games read silently where they can be.
    const size_t first = all ? 0 : gameNumber - 1;
    const size_t last = all ? count : gameNumber;
    size_t games = 0;
    long long moves = 0;
    if (writer == gwPGN && library.Index() && library.Index()->Format() == ifPGN) {
        if (!ConvertInParallel(library, first, last, files[1], settings.ValidateBoard, viaModel,
                               games, moves))
            return CliBadInput("the file " + files[1] + " could not be written");
        std::printf("games %zu moves %lld\n", games, moves);
        return games > 0 ? 0 : 2;
    }
    // 5. Otherwise each game goes through the model onto the output.
    GameText out;
    out.BeginWrite(files[1]);
    for (size_t index = first; index < last; ++index) {
        long long plies = 0;
        if (!viaModel(index, out, plies)) continue;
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
