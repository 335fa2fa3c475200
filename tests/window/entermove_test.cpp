// Typed moves entered into the game: set-up mode, the words that end a game, and the Enter
// Move dialog's two forms.
#include "fixture.h"

namespace velmor {

// Feeds typed text to the window and checks the game, the moves list, the menus and the dialog
// that takes the text. A move typed while the game is stopped starts play with the typist as
// White, and the computer is then on move. Its reply comes only when a test runs the idle handler,
// so the state in between can be checked at leisure. Most tests open a window first; the dialog
// test needs only the messages that SetUp makes available.
TEST_F(ControlTest, EnteredMovesTakeTheGameIntoPlayForTheFirstMover) {
    Open();
    EXPECT_EQ(form->Model().GameMode(), gmStopped);
    form->StartupAndEnterMove("e2-e4");
    EXPECT_EQ(form->Model().GameMode(), gmPlay);
    EXPECT_EQ(form->Model().Players(), plPlayWhite);
    EXPECT_TRUE(form->Model().ComputersTurn());
    EXPECT_TRUE(form->Model().GameModified());
    EXPECT_TRUE(form->Status().DrawGrid->CellText(0, 1).trimmed().endsWith(QStringLiteral("e4")))
        << form->Status().DrawGrid->CellText(0, 1).trimmed().toStdString();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with "1. ".
    EXPECT_EQ(form->Model().LastMoveLine().rfind("1. ", 0), 0u) << form->Model().LastMoveLine();
    EXPECT_NE(form->Model().LastMoveLine().find("e4"), std::string::npos)
        << form->Model().LastMoveLine();
    EXPECT_TRUE(form->EnterMove("   ")) << "nothing typed is nothing to do";
    EXPECT_EQ(form->Model().Record().EndPly, 1);
}

// A typed result counts as a resignation by the side to move, so only the result that loses for
// that side is accepted. With White to move, "0-1" ends the game for Black, and the resignation is
// stored as an entry of its own, here entry 0.
TEST_F(ControlTest, ResultWordsFollowTheSideToMove) {
    Open();
    form->TwoPlayer1Click();
    EXPECT_FALSE(form->EnterMove("1-0")) << "White to move cannot concede with 1-0";
    EXPECT_EQ(LastBox(), MessageTextFormatted(1014, "1-0"));
    EXPECT_TRUE(form->EnterMove("0-1"));
    EXPECT_TRUE(form->Model().GameOver());
    EXPECT_EQ(form->Model().Winner(), Black);
    EXPECT_TRUE(IsResignationEntry(form->Model().Record().GameEntries[0].Move));
}

TEST_F(ControlTest, TheEnterMoveDialogHasItsTwoForms) {
    TEnterMoveDlg dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), MessageText(1031));
    EXPECT_EQ(dialog.Heading->text().toStdString(), MessageText(1032));
    EXPECT_EQ(dialog.HelpContext, 5700);
    dialog.SetTyped(QStringLiteral("K"));
    // The cursor stands behind the letter, so that further typing continues the move instead of
    // going in front of it.
    EXPECT_EQ(dialog.Edit1->cursorPosition(), 1);
    dialog.SetPositionForm();
    EXPECT_EQ(dialog.windowTitle().toStdString(), MessageText(1033));
    EXPECT_EQ(dialog.HelpContext, 5750);
    EXPECT_TRUE(dialog.OKBtn->isDefault());
}

// Actions and widgets are looked up by these strings, so renaming one in the window breaks the
// lookup without a compile error.
TEST_F(ControlTest, WidgetsCarryTheirComponentNames) {
    Open();
    for (const char* name : {"FileNew1", "FileExit1", "AutoPlay1", "PlayWhite1", "PlayBlack1",
                             "TwoPlayer1", "Analyse1", "ComputerMove1", "Hint1", "EnterMove1",
                             "Stop1", "Resign1", "OfferDraw1", "Freeze1"})
        EXPECT_NE(form->Action(name), nullptr) << name;
    for (const char* name : {"TurnPanel", "ModeLabel", "DrawGrid", "WhiteClockFace",
                             "BlackClockFace", "GameClockFace", "StopButton", "FreezeButton",
                             "AutoplayButton", "FreezePanel", "MessageMemo", "CommentMemo"})
        EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form->Action("AutoPlay1")->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
    EXPECT_FALSE(form->Action("Stop1")->isEnabled());
    EXPECT_FALSE(form->Action("Freeze1")->isEnabled());
    EXPECT_EQ(form->windowTitle().toStdString(), ApplicationTitle());
}

TEST_F(ControlTest, MenusFollowTheGame) {
    Open();
    EXPECT_TRUE(form->Action("EnterMove1")->isEnabled());
    EXPECT_TRUE(form->Action("Resign1")->isEnabled());
    form->PlayBlack1Click();
    // The computer plays White and is on move.
    EXPECT_TRUE(form->Model().ComputersTurn());
    EXPECT_FALSE(form->Action("EnterMove1")->isEnabled());
    EXPECT_FALSE(form->Action("Hint1")->isEnabled());
    EXPECT_TRUE(form->Action("Stop1")->isEnabled());
    EXPECT_TRUE(form->Action("PlayBlack1")->isChecked());
    EXPECT_FALSE(form->Action("AutoPlay1")->isChecked());
    // No idle pass has run until here, which is why the checks above still find the computer on
    // move. Its first move makes EndPly 1 and hands the menus back to the user.
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 1; }));
    EXPECT_TRUE(form->Action("EnterMove1")->isEnabled());
    EXPECT_FALSE(form->Action("Stop1")->isEnabled());
    EXPECT_EQ(form->Status().ModeLabel->text().toStdString(),
              MessageText(2083) + " - " + MessageText(2075));
    // One ply has been played, so Black is to move and the move number is still 1.
    EXPECT_EQ(form->Status().TurnPanel->text().toStdString(),
              MessageTextFormatted(2076, 1) + " - " +
                  MessageTextFormatted(2077, ColourName(Black)));
    // The caption marks the changed game.
    EXPECT_EQ(form->windowTitle().toStdString(), ApplicationTitle() + " *");
}

} // namespace velmor
