// The world of one board test: the program's data files from the build, default settings
// with fixed sizes and a quick engine, scripted message boxes and dialogs, and the main
// window on the offscreen platform, whose sprite board the tests drive with real input.
#pragma once

#include "board/chessboard.h"
#include "board/dragdrop.h"
#include "board/tags.h"
#include "dialogs/boardsetdlg.h"
#include "dialogs/entermovedlg.h"
#include "dialogs/promotedlg.h"
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "window/chessform.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace velmor::testing {

// The build's folder of binaries and data files.
inline std::string BinFolder() {
    return std::string(VELMOR_BIN_DIR) + "/";
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolderForTesting(BinFolder());
        SetAssociatedFolderForTesting(BinFolder() + "none/");
        ResetSettings(SettingsRecord);
        // A quick engine without book or clocks.
        SettingsRecord.SearchDepth = 1;
        SettingsRecord.UseOpeningLib = false;
        SettingsRecord.TimeLimitType = 0;
        SettingsRecord.AllowThinkAhead = false;
        SettingsRecord.RefreshRate = 0;
        // Fixed sizes and no pauses, so positions are easy to work out.
        SettingsRecord.SquareSize = 40;
        SettingsRecord.EdgeSize = 16;
        SettingsRecord.ShowPlayers = false;
        SettingsRecord.MoveSpeed = 1;
        SettingsRecord.ScalePieces = true;
        SettingsRecord.Texture = 0;
    }
    void TearDown() override {
        Board = nullptr;
        Form.reset();
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
    }
    // A new main window on the settings as they stand, showing a position (empty: the
    // standard one) with an empty game.
    TChessBoard& MakeBoard(const std::string& fen = "") {
        Board = nullptr;
        Form.reset();
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        Form = std::make_unique<TChessForm>(start);
        Form->ModalDialogRunner = [this](QDialog& dialog) { return AnswerDialog(dialog); };
        Form->show();
        Board = dynamic_cast<TChessBoard*>(&Form->BoardView());
        if (!fen.empty()) {
            PositionText position = StandardPosition();
            FENBoard(fen, position);
            Form->RestartGame(position.FirstPly);
            Form->InitAndRedrawGame(&position.Board, &position.Info);
        }
        QCoreApplication::processEvents();
        return *Board;
    }
    // The user plays both sides, so the engine never answers.
    void TwoPlayer() { Form->TwoPlayer1Click(); }
    // The moves recorded in the game.
    int Moves() const {
        return Form->Model().Record().CurrentPly - Form->Model().Record().FirstPly + 1;
    }
    // The dialogs answer without waiting: the promotion with PromotionAnswer, the Enter
    // Move and Enter Position dialog with Typed (recording what it showed when it opened),
    // the board settings with Black moving first at move 20 (resigned with
    // ResignInBoardSettings).
    int AnswerDialog(QDialog& dialog) {
        if (dynamic_cast<TPromoteDlg*>(&dialog)) {
            ++PromotionAsked;
            return PromotionAnswer;
        }
        if (auto enter = dynamic_cast<TEnterMoveDlg*>(&dialog)) {
            Captions.push_back(enter->windowTitle().toStdString());
            StartTexts.push_back(enter->Text().toStdString());
            enter->Edit1->setText(QString::fromStdString(Typed));
            return QDialog::Accepted;
        }
        if (auto settings = dynamic_cast<TBoardSetDlg*>(&dialog)) {
            settings->FirstBlack->setChecked(true);
            settings->FirstMoveEdit->setText("20");
            if (ResignInBoardSettings) settings->StatusResigned->setChecked(true);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
    // A menu command or tool button, by its component name.
    void Trigger(const char* name) {
        QAction* action = Form->Action(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // Runs the idle handler until the condition holds, at most a bounded number of slices.
    template <typename Condition> bool IdleUntil(Condition condition) {
        for (int i = 0; i < 20000; ++i) {
            if (condition()) return true;
            bool done = true;
            Form->AppIdle(done);
        }
        return condition();
    }
    // A tray with nothing in it, as at the start of a game from any position.
    void EmptyTray() {
        Board->Taken().Clear();
        Board->RedrawTaken(false);
    }
    static SquarePair Sq(const char* name) {
        return {uint8_t(name[0] - 'a' + 1), uint8_t(name[1] - '0')};
    }
    // The piece code on a square as the sprites show it; -1 for none.
    int SpriteAt(SquarePair square) const {
        TTransparentImage* sprite = Board->PieceAt(square);
        return sprite ? (sprite->Tag & 15) : -1;
    }
    int SpriteAt(const char* square) const { return SpriteAt(Sq(square)); }
    // Panel point at the centre of a square.
    QPoint Centre(SquarePair q) const {
        const TSettingsRecord& s = SettingsRecord;
        return {SquareLeft(s, q.File) + s.SquareSize / 2, SquareTop(s, q.Rank) + s.SquareSize / 2};
    }
    QPoint Centre(const char* square) const { return Centre(Sq(square)); }
    // A real mouse drag from one square to another: press on the sprite, move, release.
    void DragWithMouse(const char* from, const char* to) {
        TTransparentImage* sprite = Board->PieceAt(Sq(from));
        ASSERT_NE(sprite, nullptr) << from;
        QPoint start = Centre(from) - sprite->pos();
        QTest::mousePress(sprite, Qt::LeftButton, {}, start);
        QTest::mouseMove(Board, Centre(to));
        QTest::mouseRelease(Board, Qt::LeftButton, {}, Centre(to));
    }
    // A click at the centre of a square, on whatever control lies on top there.
    void ClickAt(const char* square) {
        QPoint p = Centre(square);
        QWidget* target = Board->childAt(p);
        if (!target) target = Board;
        QPoint local = target->mapFrom(Board, p);
        QTest::mousePress(target, Qt::LeftButton, {}, local);
        QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : Boxes.Shown) texts.push_back(r.Text);
        return texts;
    }

    ScriptedMessageBoxes Boxes;
    ScopedMessageBoxBackend Scope{Boxes};
    std::unique_ptr<TChessForm> Form;
    TChessBoard* Board = nullptr;
    int PromotionAnswer = Knight;
    int PromotionAsked = 0;
    std::string Typed;
    bool ResignInBoardSettings = false;
    std::vector<std::string> Captions;
    std::vector<std::string> StartTexts;
};

// The main window as it opens, for tests of the window around the board.
class BoardWindow : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        MakeBoard();
    }
};

} // namespace velmor::testing
