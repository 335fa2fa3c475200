// A main window on the offscreen platform with scripted message boxes and settings chosen by
// the test, and helpers that drive its idle handler and its dialogs without waiting.
#pragma once

#include "dialogs/entermovedlg.h"
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "window/chessform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language file is among the program's data files.
        const char* bin = std::getenv("VELMOR_BIN");
        SetProgramFolderForTesting(
            bin ? std::string(bin) + "/"
                : (QCoreApplication::applicationDirPath() + "/../bin/").toStdString());
        ResetSettings(SettingsRecord);
        SettingsRecord.Notation = 0;
        SettingsRecord.SearchDepth = 1;
        SettingsRecord.UseOpeningLib = false;
        SettingsRecord.TimeLimitType = 0;
        SettingsRecord.AllowThinkAhead = false;
        SettingsRecord.RefreshRate = 0;
    }

    void TearDown() override {
        form.reset();
        SetProgramFolderForTesting("");
    }

    void Open() {
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        form.reset();
        form = std::make_unique<TChessForm>(start);
        form->ModalDialogRunner = [this](QDialog& dialog) { return AnswerDialog(dialog); };
    }

    // The Enter Move dialog is answered with the next queued text; it records what it
    // showed when it opened.
    int AnswerDialog(QDialog& dialog) {
        auto* enter = dynamic_cast<TEnterMoveDlg*>(&dialog);
        if (!enter || typedAnswers.empty()) return QDialog::Rejected;
        dialogCaptions.push_back(enter->windowTitle().toStdString());
        dialogTexts.push_back(enter->Text().toStdString());
        enter->Edit1->setText(QString::fromStdString(typedAnswers.front()));
        typedAnswers.erase(typedAnswers.begin());
        return QDialog::Accepted;
    }

    // Runs the idle handler until the condition holds, at most a bounded number of slices.
    template <typename Condition> bool IdleUntil(Condition condition, int slices = 20000) {
        for (int i = 0; i < slices; ++i) {
            if (condition()) return true;
            bool done = true;
            form->AppIdle(done);
        }
        return condition();
    }

    // Plays from a FEN position with an empty game.
    void StartFrom(const std::string& fen) {
        PositionText position = StandardPosition();
        FENBoard(fen, position);
        form->RestartGame(position.FirstPly);
        form->InitAndRedrawGame(&position.Board, &position.Info);
    }

    bool Shown(const std::string& text) const {
        for (const MessageBoxRequest& box : boxes.Shown)
            if (box.Text == text) return true;
        return false;
    }

    std::string LastBox() const { return boxes.Shown.empty() ? "" : boxes.Shown.back().Text; }

    ScriptedMessageBoxes boxes;
    ScopedMessageBoxBackend boxGuard{boxes};
    std::unique_ptr<TChessForm> form;
    std::vector<std::string> typedAnswers;
    std::vector<std::string> dialogCaptions;
    std::vector<std::string> dialogTexts;
};

} // namespace velmor
