// velmor-cli convert: a game file read through the game model, as the window opens it, and
// written with the writer of the output's extension, as the window saves it.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "game/playerclocks.h"
#include "gamefiles/readerchoice.h"
#include "platform/text.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <cstdio>
#include <string>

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

    // 3. Each game goes through the model at its end position and onto the output.
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    TGameModel model;
    TErrorListener listener;
    model.SetListener(&listener);
    model.Start();
    GameText out;
    out.BeginWrite(files[1]);
    size_t games = 0;
    long long moves = 0;
    const size_t first = all ? 0 : gameNumber - 1;
    const size_t last = all ? count : gameNumber;
    for (size_t index = first; index < last; ++index) {
        TConvertHost host;
        TModelLoader loader(model, &host);
        if (!library.Load(index, loader) || !loader.Started()) continue;
        loader.FinishLoad();
        WriteGame(out, model, writer, host.Extras);
        ++games;
        moves += model.Record().EndPly - model.Record().FirstPly;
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
