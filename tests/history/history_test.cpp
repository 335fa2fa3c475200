// Walking the game from the window: undo and redo against the computer and between two
// players, jumps with pauses and Stop, clicks on the moves list, comments, the replayed move
// and the variation window's command line.
#include "historyfixture.h"

#include "game/history.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace velmor {

TEST_F(HistoryTest, UndoTakesBackATurnAgainstTheComputerAndAPlyBetweenTwoPlayers) {
    OpenWith({});
    form->show();
    form->PlayWhite1Click();
    Play({"e4"});
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().CurrentPly == 1; }))
        << "the computer replies";
    form->HistoryCommands().Undo();
    EXPECT_EQ(form->Model().Record().CurrentPly, -1) << "the reply and the user's move";
    EXPECT_EQ(form->Model().Record().EndPly, 2) << "both stay for redo";

    form->TwoPlayer1Click();
    Play({"e4", "e5"});
    form->HistoryCommands().Undo();
    EXPECT_EQ(form->Model().Record().CurrentPly, 0);
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(HistoryTest, RedoAgainstTheComputerTakesTwoPliesOrTheLastOne) {
    OpenWith({});
    form->show();
    form->TwoPlayer1Click();
    Play({"e4", "e5", "Nf3"});
    form->HistoryCommands().UndoAll();
    ASSERT_EQ(form->Model().Record().CurrentPly, -1);
    form->PlayWhite1Click();
    form->HistoryCommands().Redo();
    EXPECT_EQ(form->Model().Record().CurrentPly, 1) << "the user's move and the computer's reply";
    form->HistoryCommands().Redo();
    EXPECT_EQ(form->Model().Record().CurrentPly, 2) << "the one ply left";
    EXPECT_EQ(form->Model().Record().EndPly, 3);
    EXPECT_FALSE(form->Action("Redo1")->isEnabled());
    EXPECT_TRUE(form->Action("Undo1")->isEnabled());
}

TEST_F(HistoryTest, ClicksOnTheMovesListShowThePositionBeforeTheMove) {
    OpenWith({});
    form->show();
    form->TwoPlayer1Click();
    Play({"e4", "e5", "Nf3"});
    const struct {
        int row, column, current;
    } clicks[] = {
        {0, 1, -1}, // White's first move: the start position
        {1, 2, 2},  // the empty cell after the last move: the final position
        {0, 2, 0},  // Black's first move: after 1. e4
        {2, 1, 0},  // beyond the end: nothing
        {0, 0, 0},  // the move numbers: nothing
    };
    for (const auto& c : clicks) {
        form->HistoryCommands().GridMouseUp(c.row, c.column);
        EXPECT_EQ(form->Model().Record().CurrentPly, c.current) << c.row << "," << c.column;
    }
    EXPECT_TRUE(form->HistoryCommands().GridSelectCell(2, 1));
    EXPECT_FALSE(form->HistoryCommands().GridSelectCell(1, 2))
        << "cells after the one past the last move";
    EXPECT_FALSE(form->HistoryCommands().GridSelectCell(0, 0));

    // A real click on the grid goes the same way.
    TMoveListGrid& grid = *form->Status().DrawGrid;
    const QPoint cell = grid.visualRect(grid.QTableView::model()->index(0, 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, cell, grid.viewport()->mapToGlobal(cell),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, cell, grid.viewport()->mapToGlobal(cell),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &press);
    QCoreApplication::sendEvent(grid.viewport(), &release);
    EXPECT_EQ(form->Model().Record().CurrentPly, -1);
    // The cell of the ply to be played next is the one marked, whether or not the list holds
    // the focus (only then is it the current cell too).
    EXPECT_EQ(grid.selectionModel()->selectedIndexes(),
              QModelIndexList{grid.QTableView::model()->index(0, 1)});
}

TEST_F(HistoryTest, UndoAllPausesBetweenPliesAndStopFinishesAtOnce) {
    SettingsRecord.MoveDelay = 2;
    const std::string file = WriteFile("short.pgn", ShortGame);
    const struct {
        bool fastUndo, stop;
        int pauses;
    } cases[] = {{false, false, 7}, {false, true, 1}, {true, false, 0}};
    for (const auto& c : cases) {
        SettingsRecord.FastUndo = c.fastUndo;
        OpenWith({});
        form->show();
        Drop({file});
        ASSERT_EQ(form->Model().Record().CurrentPly, 7);
        ASSERT_EQ(form->Model().GameMode(), gmStopped);
        onPause = c.stop ? std::function<void()>([this] { form->Stop1Click(); }) : nullptr;
        form->HistoryCommands().UndoAll();
        EXPECT_EQ(form->Model().Record().CurrentPly, -1) << c.fastUndo << c.stop;
        EXPECT_EQ(pauses, c.pauses) << c.fastUndo << c.stop;
        EXPECT_EQ(form->Model().GameMode(), gmStopped) << "the jump ends in the mode it began in";
        pauses = 0;
    }
}

TEST_F(HistoryTest, CommentsLandOnThePlyTheyWereTypedFor) {
    OpenWith({});
    form->show();
    form->TwoPlayer1Click();
    QPlainTextEdit& memo = *form->Status().CommentMemo;
    memo.setPlainText("Before the first move");
    Play({"e4"});
    memo.setPlainText("A good start");
    form->CommentCommands().Add("indeed");
    Play({"e5"});
    EXPECT_EQ(form->Model().Record().GameComment, "Before the first move");
    EXPECT_EQ(form->Model().Record().GameEntries[0].Comment, "A good start indeed");
    EXPECT_EQ(form->Model().Record().GameEntries[1].Comment, "");
    EXPECT_EQ(form->CommentCommands().Text(), std::nullopt)
        << "the memo holds the ply's own comment";

    // Walking back shows each ply's comment in the memo.
    form->HistoryCommands().Undo();
    EXPECT_EQ(memo.toPlainText().toStdString(), "A good start indeed");
    form->HistoryCommands().UndoAll();
    EXPECT_EQ(memo.toPlainText().toStdString(), "Before the first move");
    memo.setPlainText("Changed at the start");
    form->CommentCommands().Store();
    EXPECT_EQ(form->Model().Record().GameComment, "Changed at the start");
    EXPECT_EQ(form->CommentCommands().Text(), std::nullopt);
}

TEST_F(HistoryTest, ACommentWithoutRoomToShowItIsReported) {
    SettingsRecord.ShowComment = false;
    const std::string file = WriteFile("comments.pgn", ShortGame);
    OpenWith({});
    form->show();
    Drop({file});
    // The Comment command turns the comments on and opens the memo.
    ASSERT_FALSE(form->Status().CommentMemo->isVisible());
    form->CommentCommands().Comment();
    EXPECT_TRUE(SettingsRecord.ShowComment);
    EXPECT_TRUE(form->Status().CommentMemo->isVisible());
    // With room the comment shows in the working panel.
    // Nc6 stands on a row of its own, under the comment on Nf3 (the comment before the
    // first move has the top row).
    form->HistoryCommands().GridMouseUp(4, 2);
    EXPECT_EQ(form->Model().Record().CurrentPly, 2);
    EXPECT_TRUE(form->Status().CommentMemo->isVisible());
    EXPECT_FALSE(Shown(MessageText(1008)));
    // A board of the smallest squares leaves no room for it.
    SettingsRecord.SquareSize = 20;
    form->ResizeForm();
    ASSERT_FALSE(form->Status().WorkingPanel->isVisible());
    boxes.Shown.clear();
    form->HistoryCommands().GridMouseUp(1, 1);
    form->HistoryCommands().GridMouseUp(4, 2);
    EXPECT_EQ(form->Model().Record().CurrentPly, 2);
    EXPECT_EQ(LastBox(), MessageText(1008));
}

TEST_F(HistoryTest, ACommentReadDuringAReplayIsShownInABoxThatCancelsThePauses) {
    OpenWith({});
    form->show();
    form->CommentCommands().Add("Read from a file");
    form->Model().SetGameMode(gmReplay);
    boxes.QueueAnswer(mrCancel);
    form->CommentCommands().Show();
    ASSERT_FALSE(boxes.Shown.empty());
    EXPECT_EQ(boxes.Shown.back().Text, "Read from a file");
    EXPECT_EQ(boxes.Shown.back().Caption, MessageText(2021));
    EXPECT_EQ(form->Model().GameMode(), gmQuiet);
}

TEST_F(HistoryTest, ReplayShowsTheLastMoveAgain) {
    OpenWith({});
    form->show();
    form->TwoPlayer1Click();
    Play({"e4", "e5"});
    const std::string fen = form->Model().PositionFEN();
    form->HistoryCommands().Replay();
    EXPECT_EQ(form->Model().Record().CurrentPly, 1);
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    EXPECT_EQ(form->Model().Record().EndPly, 2);
}

TEST_F(HistoryTest, AVariationStartsTheProgramOnTheGameFromTheClipboard) {
    const std::pair<int, const char*> sizes[] = {{36, "/B28"}, {60, "/B40"}};
    for (const auto& [square, board] : sizes) {
        SettingsRecord.SquareSize = square;
        OpenWith({});
        form->show();
        form->TwoPlayer1Click();
        Play({"e4", "e5", "Nf3"});
        form->HistoryCommands().Undo();
        form->VariationCommand().Open();
        EXPECT_EQ(startedProgram, QCoreApplication::applicationFilePath());
        EXPECT_EQ(startedArguments, (QStringList{"/V2", board}));
        const QString pgn = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(pgn.contains("1. e4 e5 2. Nf3")) << pgn.toStdString();
    }
}

} // namespace velmor
