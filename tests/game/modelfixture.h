// A game model (with engines of its own) and settings chosen by the test, plain clocks on a
// time the test moves by hand, and a listener that keeps what the model told it.
#pragma once

#include "engine/interface.h"
#include "game/gamemodel.h"
#include "gamefiles/fen.h"
#include "settings/settingsrecord.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmor {

// What the model told its host.
struct THeard : TGameListener {
    void Reported(const TGameReport& report) override { Reports.push_back(report); }
    void Error(int number, const std::string& text) override {
        Errors.push_back(number);
        ErrorTexts.push_back(text);
    }
    void NewMoveRecorded() override { ++NewMoves; }
    int LastMessage() const { return Reports.empty() ? 0 : Reports.back().Verdict.Message; }

    std::vector<TGameReport> Reports;
    std::vector<int> Errors;
    std::vector<std::string> ErrorTexts;
    int NewMoves = 0;
};

class ModelTest : public testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineTables(); }

    void SetUp() override {
        ResetSettings(settings);
        settings.SearchDepth = 1;
        settings.UseOpeningLib = false;
        settings.TimeLimitType = 0;
        settings.AllowThinkAhead = false;
        settings.RefreshRate = 0;
        model.SeedEngine(7);
        model.SetListener(&heard);
        model.UseClocks(clocks);
        model.Start();
    }

    // An empty game from a FEN position.
    void StartFrom(const std::string& fen) {
        PositionText position = StandardPosition();
        FENBoard(fen, position);
        model.Restart(position.FirstPly);
        model.InitGame(&position.Board, &position.Info);
    }

    // Runs idle slices until the condition holds, at most a bounded number of them.
    template <typename Condition> bool IdleUntil(Condition condition, int slices = 20000) {
        for (int i = 0; i < slices; ++i) {
            if (condition()) return true;
            model.Idle(5);
        }
        return condition();
    }

    void Enter(const char* text) {
        ASSERT_EQ(model.EnterMoveText(text), TEntryResult::erEntered) << text;
    }

    static constexpr int64_t Second = 1000;
    int64_t now = 1000;
    TTickClocks clocks{[this] { return now; }};
    THeard heard;
    // The model's own settings: the tests change them under it, as the options do.
    TSettingsRecord settings;
    TGameModel model{settings};
};

} // namespace velmor
