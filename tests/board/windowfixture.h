// The main window with the sprite board on the offscreen platform: scripted message boxes
// and dialogs, settings chosen by the test, and helpers that drive the idle handler.
#pragma once

#include "board/chessboard.h"
#include "board/dragdrop.h"
#include "board/tags.h"
#include "control/chessform.h"
#include "dialogs/boardsetdlg.h"
#include "dialogs/entermovedlg.h"
#include "engine/interface.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/widgets/languageobjects.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace velmor {

// Runs a real chess window for each test on fixed settings and answers its dialogs without a user.
// SetUp fills the global SettingsRecord and then calls Open; a test that changes settings can call
// Open again to replace the window. Dialogs the form runs reach Answer, which records the caption
// and starting text of the move entry dialog and puts the test's own text into it. IdleUntil calls
// the form's idle handler directly, so the test decides how far the program advances.
class BoardWindow : public testing::Test {
protected:
    void SetUp() override {
        SetProgramFolderForTesting(std::string(VELMOR_BIN_DIR) + "/");
        ResetSettings(SettingsRecord);
        SettingsRecord.SearchDepth = 1;
        SettingsRecord.UseOpeningLib = false;
        SettingsRecord.TimeLimitType = 0;
        SettingsRecord.AllowThinkAhead = false;
        SettingsRecord.RefreshRate = 0;
        SettingsRecord.MoveSpeed = 1;
        SettingsRecord.ScalePieces = true;
        Open();
    }
    // A new window on the settings as they stand.
    void Open() {
        // The pointer refers to the old form's board view, so it is cleared before that form is
        // destroyed.
        board = nullptr;
        form.reset();
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        start.MeasureDelay = false;
        form = std::make_unique<TChessForm>(start);
        form->ModalDialogRunner = [this](QDialog& dialog) { return Answer(dialog); };
        form->show();
        board = dynamic_cast<TChessBoard*>(&form->BoardView());
        ASSERT_NE(board, nullptr);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        SetProgramFolderForTesting("");
    }
    int Answer(QDialog& dialog) {
        if (auto enter = dynamic_cast<TEnterMoveDlg*>(&dialog)) {
            captions.push_back(enter->windowTitle().toStdString());
            startTexts.push_back(enter->Text().toStdString());
            enter->Edit1->setText(QString::fromStdString(typed));
            return QDialog::Accepted;
        }
        if (auto settings = dynamic_cast<TBoardSetDlg*>(&dialog)) {
            settings->FirstBlack->setChecked(true);
            settings->FirstMoveEdit->setText("20");
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
    TChessBoard& Board() { return *board; }
    QPoint Centre(SquarePair q) const {
        const TSettingsRecord& s = SettingsRecord;
        return {SquareLeft(s, q.File) + s.SquareSize / 2, SquareTop(s, q.Rank) + s.SquareSize / 2};
    }
    // Tests the condition before each idle call and once more after the last, so a condition that
    // stays false ends with false after 20000 calls instead of hanging the test.
    template <typename Condition> bool IdleUntil(Condition condition) {
        for (int i = 0; i < 20000; ++i) {
            if (condition()) return true;
            bool done = true;
            form->AppIdle(done);
        }
        return condition();
    }
    void Trigger(const char* name) {
        QAction* action = form->Action(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // The low four bits of the sprite's Tag, 0 to 15, so -1 for a square without a sprite cannot
    // be mistaken for one.
    int PieceOn(SquarePair q) {
        TTransparentImage* sprite = Board().PieceAt(q);
        return sprite ? sprite->Tag & 15 : -1;
    }

    ScriptedMessageBoxes boxes;
    // Declared after boxes, which it uses, and before form: members are destroyed in reverse, so
    // the guard outlasts the form and boxes outlasts the guard.
    ScopedMessageBoxBackend guard{boxes};
    std::unique_ptr<TChessForm> form;
    TChessBoard* board = nullptr;
    std::string typed;
    std::vector<std::string> captions;
    std::vector<std::string> startTexts;
};

} // namespace velmor
