// Whole games through the main window: auto play to the end, the user against the engine,
// analysis, hints, draw offers, resignations and the drawing rules.
#include "fixture.h"

#include "notation/movelist.h"

#include <QKeyEvent>
#include <QtCore/qtestsupport_core.h>

namespace velmor {

namespace {

// Plays games through the window's own commands, with a helper that tells the states that end a
// game from those that do not. A command or a typed move changes the model, the engine works in
// the slices that IdleUntil gives it, and the tests then read the model, the moves list and the
// message boxes. Text for the Enter Move dialog has to be queued in typedAnswers before the dialog
// opens, since the fixture cancels a dialog it has no answer for. Plies count from 0, so EndPly is
// the number of entries played, and a resignation takes up one as well.
bool EndsTheGame(uint8_t state) {
    return state == gsCheckmate || state == gsStalemate || state == gsLost ||
           state == gsFiftyMoves || state == gsRepetition || state == gsNoMaterial;
}

} // namespace

TEST_F(ControlTest, AutoPlayPlaysAWholeGameToItsEnd) {
    Open();
    form->AutoPlay1Click();
    EXPECT_EQ(form->Model().GameMode(), gmPlay);
    EXPECT_EQ(form->Model().Players(), plAutoPlay);
    // A whole game needs far more idle slices than the default 20000, which is meant for a move or
    // two.
    ASSERT_TRUE(IdleUntil([&] { return form->Model().GameOver(); }, 400000));

    const GameRecord& game = form->Model().Record();
    // The shortest possible mate takes four plies, so the game must have gone beyond that.
    EXPECT_GT(game.EndPly, 4);
    EXPECT_EQ(game.CurrentPly, game.EndPly - 1);
    // The way the game ended is kept in the state of its last move, not apart from the moves.
    EXPECT_TRUE(EndsTheGame(game.GameEntries.back().Move.State));
    EXPECT_EQ(form->Model().GameMode(), gmStopped);
    EXPECT_EQ(form->Model().Players(), plTwoPlayer) << "a finished auto play leaves two players";
    // The state message was shown in an information box and in the message memo.
    ASSERT_FALSE(form->Model().StateMessage().empty());
    EXPECT_EQ(LastBox(), form->Model().StateMessage());
    EXPECT_EQ(boxes.Shown.back().Kind, mtInformation);
    EXPECT_TRUE(form->Status().MessageMemo->toPlainText().endsWith(
        QString::fromStdString(form->Model().StateMessage())));
    // Every move is listed, and both clocks have been on move.
    EXPECT_GE(form->Status().DrawGrid->RowCount(), (game.EndPly + 1) / 2);
    // Column 1 of a row holds White's move and column 2 Black's reply.
    EXPECT_FALSE(form->Status().DrawGrid->CellText(0, 1).isEmpty());
    EXPECT_FALSE(form->Status().DrawGrid->CellText(0, 2).isEmpty());
    EXPECT_NE(form->Clocks().ActiveClock(), nullptr);
    EXPECT_FALSE(form->Action("AutoPlay1")->isEnabled());
    EXPECT_FALSE(form->Action("Resign1")->isEnabled());
}

TEST_F(ControlTest, PlayWhiteWithTypedMovesGetsTheEnginesReplies) {
    Open();
    form->PlayWhite1Click();
    EXPECT_EQ(form->Model().Players(), plPlayWhite);
    EXPECT_FALSE(form->Model().ComputersTurn());

    typedAnswers = {"e4"};
    EXPECT_TRUE(form->FormKeyPress(QLatin1Char('e')));
    // The key press returns before the dialog has run, so the event loop must turn until the
    // fixture has recorded it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogTexts.size() == 1u; }));
    EXPECT_EQ(dialogTexts[0], "e") << "the key typed stands in the edit box";
    EXPECT_EQ(dialogCaptions[0], MessageText(1031));
    // The turn went to the engine, which may have replied in the same turn of the event loop.
    EXPECT_TRUE(form->Model().ComputersTurn() || form->Model().Record().EndPly == 2);
    ASSERT_GE(form->Model().Record().EndPly, 1);
    EXPECT_EQ(CoordinateText(form->Model().Record().GameEntries[0].Move), "e2e4");
    // The condition is tested before the first slice, so a reply that has already come in costs no
    // idle pass.
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 2; }));
    EXPECT_FALSE(form->Model().ComputersTurn());
    EXPECT_TRUE(form->Status().DrawGrid->CellText(0, 1).trimmed().endsWith(QStringLiteral("e4")))
        << form->Status().DrawGrid->CellText(0, 1).trimmed().toStdString();
    EXPECT_FALSE(form->Status().DrawGrid->CellText(0, 2).isEmpty());

    typedAnswers = {"Nf3"};
    form->EnterMove1Click();
    // Unlike a key press, the menu command runs the dialog before it returns, so there is nothing
    // to wait for. Its edit box starts empty.
    ASSERT_EQ(dialogTexts.size(), 2u);
    EXPECT_EQ(dialogTexts[1], "");
    // Four plies: e4 and Nf3 by the user, each with a reply by the engine.
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 4; }));
    EXPECT_TRUE(form->Status().DrawGrid->CellText(1, 1).trimmed().endsWith(QStringLiteral("f3")))
        << form->Status().DrawGrid->CellText(1, 1).trimmed().toStdString();
    EXPECT_EQ(form->Model().GameMode(), gmPlay);
    EXPECT_FALSE(form->Model().GameOver());
}

TEST_F(ControlTest, KeysThatCannotStartAMoveOpenNoDialog) {
    Open();
    // An answer is queued although no dialog is expected yet: without one, the fixture would
    // cancel a wrongly opened dialog and leave no trace of it.
    typedAnswers = {"e4"};
    EXPECT_FALSE(form->FormKeyPress(QLatin1Char('x')));
    EXPECT_FALSE(form->FormKeyPress(QLatin1Char('9')));
    EXPECT_TRUE(dialogTexts.empty());
    EXPECT_TRUE(form->FormKeyPress(QLatin1Char('N')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogTexts.empty(); }));
    // There is a single answer, so a late dialog for 'x' or '9' would have used it up and stood
    // here in place of "N".
    EXPECT_EQ(dialogTexts, std::vector<std::string>{"N"});
}

TEST_F(ControlTest, ATypedMoveThatCannotBeReadOrPlayedChangesNothing) {
    Open();
    form->PlayWhite1Click();
    const std::string fen = form->Model().PositionFEN();
    // From the starting position no pawn reaches e5 in one move, and the pawn on d2 blocks Nd2;
    // both get the same message as the unreadable "xyz". Castling is understood but not possible,
    // and has a message of its own.
    const struct {
        const char* text;
        int message;
    } cases[] = {{"xyz", 1014}, {"e5", 1014}, {"Nd2", 1014}, {"O-O", 1013}};
    for (const auto& c : cases) {
        typedAnswers = {c.text};
        form->EnterMove1Click();
        EXPECT_EQ(LastBox(), MessageTextFormatted(c.message, c.text)) << c.text;
        EXPECT_EQ(form->Model().Record().EndPly, 0) << c.text;
        EXPECT_EQ(form->Model().PositionFEN(), fen) << c.text;
        EXPECT_FALSE(form->Model().ComputersTurn()) << c.text;
    }
}

TEST_F(ControlTest, AnalysisReportsAMateWithoutEndingTheGame) {
    Open();
    StartFrom("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    form->Analyse1Click();
    EXPECT_EQ(form->Model().GameMode(), gmAnalyse);
    // The condition never holds, so this simply runs five idle slices, enough for a wrongly ended
    // game to show.
    IdleUntil([] { return false; }, 5);
    EXPECT_EQ(form->Model().StateMessage(), MessageTextFormatted(2032, ColourName(White)));
    EXPECT_FALSE(form->Model().GameOver());
    EXPECT_EQ(form->Model().GameMode(), gmAnalyse);
    // In analysis the mate appears only as the state message, without a box to dismiss.
    EXPECT_TRUE(boxes.Shown.empty());

    // The same mate made in a game ends it.
    StartFrom("7k/Q7/6K1/8/8/8/8/8 w - - 0 1");
    form->TwoPlayer1Click();
    // The queen goes along the seventh rank to g7, guarded by the king on g6, which gives the
    // position analysed above.
    EXPECT_TRUE(form->EnterMove("Qg7"));
    EXPECT_TRUE(form->Model().GameOver());
    EXPECT_EQ(LastBox(), MessageTextFormatted(2032, ColourName(White)));
}

TEST_F(ControlTest, AHintIsShownTakenBackAndKeptForRedo) {
    Open();
    form->PlayWhite1Click();
    const std::string fen = form->Model().PositionFEN();
    form->Hint1Click();
    // The move alone is not enough: the hint is over once it is recorded and the game is back in
    // play mode.
    ASSERT_TRUE(IdleUntil(
        [&] { return form->Model().GameMode() == gmPlay && form->Model().Record().EndPly == 1; }));
    const GameRecord& game = form->Model().Record();
    // No move is current although one entry exists: the hint was taken back but stays in the
    // record, ready for redo.
    EXPECT_EQ(game.CurrentPly, -1);
    ASSERT_EQ(game.EntryCount(), 1);
    EXPECT_NE(game.GameEntries[0].Move.Piece, Empty);
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    EXPECT_EQ(form->Model().Players(), plPlayWhite);
    EXPECT_FALSE(form->Model().ComputersTurn());
    // The board view shows the position again.
    typedAnswers = {"d4"};
    form->EnterMove1Click();
    // The new move takes the place of entry 0, so the count stays at 1. The engine's reply is not
    // in it, as no idle slice has run since.
    EXPECT_EQ(form->Model().Record().EndPly, 1) << "a different move replaces the hint";
    EXPECT_TRUE(form->Status().DrawGrid->CellText(0, 1).trimmed().endsWith(QStringLiteral("d4")))
        << form->Status().DrawGrid->CellText(0, 1).trimmed().toStdString();
}

TEST_F(ControlTest, ARefusedDrawOfferIsShownAndAnAcceptedOneEndsTheGame) {
    Open();
    form->PlayWhite1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 2; }));
    form->OfferDraw1Click();
    EXPECT_EQ(LastBox(), MessageText(1024));
    EXPECT_FALSE(form->Model().GameOver());

    // With two players there is no engine to refuse, so the same command ends the game at once.
    form->TwoPlayer1Click();
    form->OfferDraw1Click();
    EXPECT_TRUE(form->Model().GameOver());
    EXPECT_EQ(LastBox(), MessageText(2038));
}

TEST_F(ControlTest, AFinishedGameDisablesAndRefusesHintAndComputerMove) {
    Open();
    form->PlayWhite1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 2; }));
    EXPECT_TRUE(form->Action("Hint1")->isEnabled());
    form->Resign1Click();
    ASSERT_TRUE(form->Model().GameOver());
    for (const char* name : {"Hint1", "ComputerMove1", "EnterMove1", "Resign1", "OfferDraw1"})
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    const std::string fen = form->Model().PositionFEN();
    // Calling the handlers directly gets past the disabled menu items, so the commands themselves
    // have to refuse.
    form->Hint1Click();
    form->ComputerMove1Click();
    IdleUntil([] { return false; }, 50);
    // The three entries are e4, the engine's reply and the resignation; a hint or computer move
    // would have changed the count.
    EXPECT_EQ(form->Model().Record().EndPly, 3);
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    EXPECT_NE(form->Model().EngineStatus(), esThinking) << "no search was started";
}

TEST_F(ControlTest, NewGameForgetsThePlayersOfTheGameBefore) {
    Open();
    form->SetPlayerNames("Ann", "Bob");
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    // The game has a move in it, so an answer is laid ready for a box that New may show.
    boxes.Answers = {mrOk};
    form->FileCommands().New();
    EXPECT_EQ(form->Model().Record().EndPly, 0);
    EXPECT_EQ(form->PlayerName(White), "");
    EXPECT_EQ(form->PlayerName(Black), "");
}

TEST_F(ControlTest, ResignCommandEndsTheGameForTheSideToMove) {
    Open();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    form->Resign1Click();
    EXPECT_TRUE(form->Model().GameOver());
    // After e4 Black is on move, so Black resigns and White wins. The message takes the loser
    // first, then the winner.
    EXPECT_EQ(form->Model().Winner(), White);
    EXPECT_EQ(form->Model().StateMessage(),
              MessageTextFormatted(2034, ColourName(Black), ColourName(White)));
    EXPECT_TRUE(IsResignationEntry(form->Model().Record().GameEntries.back().Move));
}

TEST_F(ControlTest, TheWindowSeesTypedKeysBeforeItsControls) {
    Open();
    form->show();
    typedAnswers = {"d4"};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    // The key goes to the moves list, not to the form, yet it must still open the dialog with the
    // letter typed.
    QCoreApplication::sendEvent(form->Status().DrawGrid, &press);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogTexts.empty(); }));
    EXPECT_EQ(dialogTexts, std::vector<std::string>{"d"});
    // The move takes the game into play, and the engine's reply may already have come in
    // the same turn of the event loop that opened the dialog.
    const GameRecord& game = form->Model().Record();
    ASSERT_GE(game.EndPly, 1);
    EXPECT_LE(game.EndPly, 2);
    EXPECT_EQ(CoordinateText(game.GameEntries[0].Move), "d2d4");
}

} // namespace velmor
