// Starting the window: a variation window on the clipboard's game, files named on the
// command line and dropped on the window, the recent-games menu, the run-time switch, the
// closing question and the screen saver's way of ending.
#include "historyfixture.h"

#include "dialogs/optionsdlg.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <filesystem>

namespace velmor {

namespace {

// Lets the window's first activation run.
void Settle() {
    // Work that one pass sets going, such as a timer due at once, may need another pass to be
    // served, hence more than one.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

} // namespace

// Plies count from 0 here, so the fourteen half-moves are plies 0 to 13 and EndPly, one past the
// last, is 14. Ply 12 is 7. Bb3; the window stands before it, with 6... b5 (ply 11) as the last
// move made.
TEST_F(HistoryTest, AVariationWindowShowsTheClipboardGameAtItsPly) {
    // Set to something other than 0, so that the 0 found below must come from opening the
    // variation window.
    SettingsRecord.TimeLimitType = 3;
    QGuiApplication::clipboard()->setText(
        "[Event \"V\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 "
        "7. Bb3 d6 *\n");
    OpenWith({"/V12", "/B40"});
    form->show();
    Settle();
    EXPECT_EQ(form->RunMode(), rmVariation);
    EXPECT_EQ(SettingsRecord.SquareSize, 40);
    EXPECT_EQ(SettingsRecord.TimeLimitType, 0);
    EXPECT_EQ(form->Model().Record().EndPly, 14);
    EXPECT_EQ(form->Model().Record().CurrentPly, 11) << "the position before ply 12";
    EXPECT_TRUE(boxes.Shown.empty());
}

// The files open in the order given, so the last one stays loaded and heads the recent games. The
// bare "A" between them leaves no entry in the list.
TEST_F(HistoryTest, CommandLineFilesOpenAndGoIntoTheRecentGames) {
    const std::string first = WriteFile("first.pgn", ShortGame);
    const std::string second = WriteFile("second.pgn", "[Event \"Second\"]\n\n1. d4 d5 *\n");
    OpenWith({first, "A", second});
    form->show();
    Settle();
    EXPECT_EQ(form->FileCommands().GameFileName(), second);
    EXPECT_EQ(form->Model().Record().CurrentPly, 1);
    EXPECT_EQ(form->RecentGames().Games()[0], second);
    EXPECT_EQ(form->RecentGames().Games()[1], first);
    // The first file names White as Ann, so an empty name here shows that loading a game clears
    // the names of the one before.
    EXPECT_EQ(form->PlayerName(White), "") << "the second game has no players";

    // The File menu lists them, the most recent first; an item opens its game.
    QAction* item = form->findChild<QAction*>("GameHistory2");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&2 first.pgn");
    // Opening from the menu moves an entry instead of adding one: second, first becomes first,
    // second, and the third place stays empty.
    item->trigger();
    EXPECT_EQ(form->FileCommands().GameFileName(), first);
    EXPECT_EQ(form->Model().Record().CurrentPly, 7);
    EXPECT_EQ(form->PlayerName(White), "Ann");
    EXPECT_EQ(form->Model().Record().GameComment, "Before it all");
    EXPECT_EQ(form->RecentGames().Games()[0], first);
    EXPECT_EQ(form->RecentGames().Games()[1], second);
    EXPECT_EQ(form->RecentGames().Games()[2], "") << "no second copy";

    // Reopen goes back to the file as saved.
    form->TwoPlayer1Click();
    // With every move taken back, only reading the file again can bring the game to ply 7.
    form->HistoryCommands().UndoAll();
    form->FileCommands().Reopen();
    EXPECT_EQ(form->Model().Record().CurrentPly, 7);

    // A missing file says so.
    Drop({::testing::TempDir() + "missing.pgn"});
    EXPECT_EQ(LastBox(), MessageTextFormatted(1017, ::testing::TempDir() + "missing.pgn"));
    // A failed open leaves the current game and its file name as they were.
    EXPECT_EQ(form->FileCommands().GameFileName(), first);
}

// Taking moves back changes only where the game stands, not its moves, so there is nothing to ask
// about. A move added after the file's last one does bring the question.
TEST_F(HistoryTest, ALoadedGameNobodyPlaysClosesWithoutAsking) {
    const std::string file = WriteFile("closing.pgn", ShortGame);
    OpenWith({});
    form->show();
    Drop({file});
    form->HistoryCommands().UndoAll();
    // Drops whatever was shown during loading, so that the check below concerns closing alone.
    boxes.Shown.clear();
    form->close();
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_FALSE(form->isVisible());

    // Played on, with a move of its own, it asks.
    OpenWith({});
    form->show();
    Drop({file});
    form->TwoPlayer1Click();
    Play({"O-O"});
    // The answer has to be queued first, because the question comes up inside close().
    boxes.QueueAnswer(mrOk);
    form->close();
    EXPECT_EQ(LastBox(), MessageText(1020));
    EXPECT_FALSE(form->isVisible());
}

// The ticks are made by hand, so the test waits for no clock: the first brings the warning and
// leaves the window open, the second brings the final message and closes it.
TEST_F(HistoryTest, TheRunTimeSwitchWarnsAMinuteAheadThenClosesWithoutAsking) {
    OpenWith({"-T1"});
    form->show();
    form->TwoPlayer1Click();
    // A move of the user's own would make an ordinary close ask, which gives the count of two
    // boxes at the end its meaning.
    Play({"e4"});
    form->RunTimeLimit().Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(LastBox(), MessageText(1021));
    EXPECT_TRUE(form->isVisible());
    form->RunTimeLimit().Tick();
    EXPECT_EQ(LastBox(), MessageText(1022));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(boxes.Shown.size(), 2u) << "no closing question";
}

TEST_F(HistoryTest, StartingClearsOurTemporaryFolderButFollowsNoLink) {
    namespace fs = std::filesystem;
    const fs::path temp = fs::path(::testing::TempDir()) / "history-temp";
    const fs::path ours = temp / "vmrtemp";
    const fs::path elsewhere = fs::path(::testing::TempDir()) / "history-elsewhere";
    // An earlier run that broke off may have left these folders behind.
    fs::remove_all(temp);
    fs::remove_all(elsewhere);
    fs::create_directories(ours / "inner");
    std::ofstream(ours / "inner" / "left.pgn") << "old";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "keep.txt") << "keep";
    const QByteArray saved = qgetenv("TMPDIR");
    // Must be set before the window opens, since the clearing happens during the start.
    qputenv("TMPDIR", QByteArray::fromStdString(temp.string()));
    OpenWith({});
    EXPECT_FALSE(fs::exists(ours));
    // A link in its place is not followed.
    fs::create_directory_symlink(elsewhere, ours);
    OpenWith({});
    // An expectation, not an assertion: a failure here must still reach the lines that restore
    // TMPDIR for the tests that follow.
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
    // An unset variable reads as empty, and is unset again so that it doesn't stay behind as an
    // empty value.
    if (saved.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", saved);
    // Removing the tree deletes the link itself and not what it points to, so the other folder
    // needs its own removal.
    fs::remove_all(temp);
    fs::remove_all(elsewhere);
}

// The setting decides only whether minimising freezes; after restoring, the game must run in both
// rounds.
TEST_F(HistoryTest, MinimisingFreezesAGameInPlayAndRestoringThawsIt) {
    for (const bool freezeOnMinimize : {true, false}) {
        SettingsRecord.FreezeOnMinimize = freezeOnMinimize;
        OpenWith({});
        form->show();
        form->TwoPlayer1Click();
        Play({"e4"});
        form->setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(form->Model().Frozen(), freezeOnMinimize);
        form->setWindowState(Qt::WindowNoState);
        EXPECT_FALSE(form->Model().Frozen());
    }
}

TEST_F(HistoryTest, TheScreenSaverStartsANewGameWhenOneEnds) {
    OpenWith({"/S"});
    form->show();
    Settle();
    // White mates in one with Ra8, as Black's own pawns shut the king in. The start is
    // deliberately not the standard one: StartIsStandard turning true is then the sign that a new
    // game has begun.
    StartFrom("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    ASSERT_FALSE(form->Model().StartIsStandard());
    form->AutoPlay1Click();
    ASSERT_TRUE(IdleUntil([&] { return form->Model().GameOver(); })) << "Ra8 mates";
    // The next game follows by itself, from the standard position, and nothing asks.
    QElapsedTimer waited;
    waited.start();
    // Events must keep running for the next game to start; after ten seconds the loop gives up and
    // the check below fails.
    while (!form->Model().StartIsStandard() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_TRUE(form->Model().StartIsStandard());
    EXPECT_FALSE(form->Model().GameOver());
    EXPECT_EQ(form->Model().Players(), plAutoPlay);
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(HistoryTest, TheScreenSaverEndsOnAKeyOrASecondMouseMoveElsewhere) {
    // sendEvent delivers the event before it returns, so each check can follow its move directly.
    auto move = [this](QPoint at) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &event);
    };
    OpenWith({"s"});
    form->show();
    Settle();
    EXPECT_EQ(form->RunMode(), rmScreenSaver);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_FALSE(form->Action("FileNew1")->isVisible() && SettingsRecord.MainMenu);
    EXPECT_EQ(form->Model().Players(), plAutoPlay) << "the computer plays itself";
    move({40, 40});
    EXPECT_TRUE(form->isVisible()) << "the first move only records where the pointer is";
    move({40, 40});
    EXPECT_TRUE(form->isVisible()) << "a move to the same place";
    // One pixel is enough to end the saver; there is no tolerance for small movements.
    move({41, 40});
    EXPECT_FALSE(form->isVisible());

    OpenWith({"/S"});
    form->show();
    Settle();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(form.get(), &key);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(boxes.Shown.empty()) << "no closing question";

    // The saver's set-up shows the options dialog, then closes the window.
    OpenWith({"-c"});
    bool optionsShown = false;
    // Installed before the window is shown, because the options dialog comes up on showing and
    // would otherwise wait for a user.
    form->ModalDialogRunner = [&optionsShown](QDialog& dialog) {
        // Once true the flag stays true, even if another kind of dialog runs afterwards.
        optionsShown = optionsShown || dynamic_cast<TOptionsDlg*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    form->show();
    Settle();
    EXPECT_EQ(form->RunMode(), rmSaverSetup);
    EXPECT_TRUE(optionsShown);
    EXPECT_FALSE(form->isVisible());
}

} // namespace velmor
