// A game read the way the window reads it: a game model with settings of its own, the
// window's loader over it, and what the load told its host kept for the test to look at.
#pragma once

#include "engine/interface.h"
#include "game/gamemodel.h"
#include "game/modelloader.h"
#include "gamefiles/fen.h"
#include "gamefiles/gameloader.h"
#include "settings/settingsrecord.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

// The parts a loader needs before it can be made: the settings, the model and its hosts.
struct TLoadedGameParts {
    // A copy of the live settings that opens a game at its end without a replay, as
    // velmor-cli's convert does.
    static TSettingsRecord LoadSettings() {
        TSettingsRecord settings = SettingsRecord;
        settings.OpenToEnd = true;
        settings.FastOpen = true;
        return settings;
    }

    struct TErrors : TGameListener {
        void Error(int number, const std::string& text) override { All.emplace_back(number, text); }
        std::vector<std::pair<int, std::string>> All;
    };

    // Keeps the start position the game was given, the clocks and the orientation.
    struct THost : TLoadHost {
        bool InitGame(TGameModel& game, const TBoardArray* board, const TPositionInfo* info,
                      bool halfMovesAsGiven) override {
            Start = StandardPosition();
            if (board) Start.Board = *board;
            if (info) Start.Info = *info;
            Start.FirstPly = game.Record().FirstPly;
            return TLoadHost::InitGame(game, board, info, halfMovesAsGiven);
        }
        void Clocks(double white, double black) override {
            WhiteTime = white;
            BlackTime = black;
        }
        void Rotated(bool rotated) override { BoardRotated = rotated; }

        PositionText Start = StandardPosition();
        double WhiteTime = 0;
        double BlackTime = 0;
        bool BoardRotated = false;
    };

    TSettingsRecord Settings = LoadSettings();
    TGameModel Model{Settings};
    TErrors Heard;
    THost Host;
};

class TLoadedGame : public TLoadedGameParts, public TModelLoader {
public:
    TLoadedGame() : TModelLoader(Model, &Host) {
        static const bool tables = [] {
            InitEngineTables();
            return true;
        }();
        (void)tables;
        Model.SetListener(&Heard);
        Model.Start();
    }

    // The file's own messages and the model's, in the order met.
    void Error(int number, const std::string& argument) override {
        Heard.All.emplace_back(number, argument);
        TModelLoader::Error(number, argument);
    }
    const std::vector<std::pair<int, std::string>>& Errors() const { return Heard.All; }

    const GameRecord& Record() const { return Model.Record(); }
    const TBoardArray& CurrentBoard() const { return Model.CurrentBoard(); }
    TGameInfo& Info() { return Model.Info(); }
    const TGameInfo& Info() const { return Model.Info(); }
    bool StartIsStandard() const { return Model.StartIsStandard(); }
    const PositionText& Start() const { return Host.Start; }
    double WhiteTime() const { return Host.WhiteTime; }
    double BlackTime() const { return Host.BlackTime; }
    bool BoardRotated() const { return Host.BoardRotated; }
    // A demonstration file asks for its moves to be replayed.
    bool DemoRequested() const { return Model.GameMode() == gmReplay; }

    // The game as the writers take it.
    GameToSave Saved() const {
        return GameToSave{Model.Record(), Model.Info(),   Host.Start,       Model.StartIsStandard(),
                          Host.WhiteTime, Host.BlackTime, Host.BoardRotated};
    }
};

} // namespace velmor
