// The window's commands: the menu structure, keys and typed characters, the caption, the
// fonts, speech in play and from the Speak menu, help and the web page.
#include "help/help.h"
#include "help/helpwindow.h"
#include "tests/commands/commandsfixture.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <set>

namespace velmor {

namespace {

// Names come in menu order and include separators and submenus, which are actions too; an action
// without a name gives an empty string.
std::vector<std::string> ItemNames(const QMenu* menu) {
    std::vector<std::string> names;
    for (const QAction* action : menu->actions())
        names.push_back(action->objectName().toStdString());
    return names;
}

// Builds the file names of a sentence in the male voice: "Pawn" becomes "MPawn.wav".
TSentence MaleWords(std::initializer_list<const char*> words) {
    TSentence files;
    for (const char* w : words) files.push_back(std::string("M") + w + ".wav");
    return files;
}

} // namespace

TEST_F(CommandsTest, MenusHoldTheirItemsSeparatorsAndSpeakSubmenu) {
    OpenWith();
    const QMenu* file = form->findChild<QMenu*>("FileMenu1");
    const QMenu* play = form->findChild<QMenu*>("PlayMenu1");
    const QMenu* moves = form->findChild<QMenu*>("MoveMenu1");
    const QMenu* help = form->findChild<QMenu*>("HelpMenu1");
    ASSERT_TRUE(file && play && moves && help);
    EXPECT_EQ(ItemNames(file),
              (std::vector<std::string>{"FileNew1", "FileOpen1", "FileReopen1", "FileSave1",
                                        "FileSaveAs1", "PrintMoves1", "BoardPrint1", "PrintSetup1",
                                        "N1", "FileExit1"}));
    const std::vector<std::string> playItems = ItemNames(play);
    // A name that is not in the menu gives the item count, one past the last index. Two absent
    // names therefore do not pass as neighbours, since count + 1 differs from count.
    auto at = [&](const char* name) {
        return std::find(playItems.begin(), playItems.end(), name) - playItems.begin();
    };
    EXPECT_EQ(at("N2") + 1, at("AutoPlay1"));
    EXPECT_EQ(at("N5") + 1, at("Rotate1"));
    EXPECT_LT(at("Rotate1"), at("Speak1"));
    EXPECT_EQ(ItemNames(help)[4], "N3");
    EXPECT_EQ(ItemNames(help)[5], "BeginnersInfo1");
    const std::vector<std::string> moveItems = ItemNames(moves);
    EXPECT_EQ(moveItems, (std::vector<std::string>{
                             "Undo1", "Redo1", "UndoAll1", "RedoAll1", "N4", "Hint1", "EnterMove1",
                             "ComputerMove1", "Stop1", "Replay1", "Resign1", "OfferDraw1",
                             "PromoteVariation1", "DeleteVariation1", "Comment1"}));

    const QMenu* speak = form->findChild<QMenu*>("Speak1");
    ASSERT_NE(speak, nullptr);
    const std::vector<std::string> speakItems = ItemNames(speak);
    // One item for the move, eight ranks, eight files and the status make 18. Ranks therefore take
    // places 1 to 8 and files begin at 9. The count is asserted first because the lines below
    // index into the list.
    ASSERT_EQ(speakItems.size(), 18u);
    EXPECT_EQ(speakItems.front(), "SpeakMove1");
    EXPECT_EQ(speakItems[8], "SpeakRank81");
    EXPECT_EQ(speakItems[9], "SpeakFilea1");
    EXPECT_EQ(speakItems.back(), "SpeakStatus1");
    // Ranks are on Alt with their number and files on Ctrl, counted from a as 1; Alt+9 is free for
    // the status because ranks end at 8.
    EXPECT_EQ(form->Action("SpeakRank31")->shortcut(), QKeySequence("Alt+3"));
    EXPECT_EQ(form->Action("SpeakFilea1")->shortcut(), QKeySequence("Ctrl+1"));
    EXPECT_EQ(form->Action("SpeakStatus1")->shortcut(), QKeySequence("Alt+9"));
    EXPECT_EQ(form->Action("EnterMove1")->shortcuts().size(), 2);

    // The arrangements hold one button down at most; rotation and freezing toggle alone.
    for (const char* name : {"AutoPlay1", "PlayWhite1", "Analyse1", "BoardSetup1"})
        EXPECT_EQ(form->Action(name)->actionGroup(), form->Action("PlayBlack1")->actionGroup());
    // Two actions without a group would compare equal here, so at least one of them must belong to
    // a group.
    EXPECT_NE(form->Action("Rotate1")->actionGroup(), form->Action("Freeze1")->actionGroup());
    for (const char* name : {"Freeze1", "Stop1"})
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    EXPECT_FALSE(form->Action("SpeakMove1")->isEnabled()) << "no move to speak yet";
    // A click turned away while another command runs leaves no button down.
    ++form->BusyCount();
    // The raised busy count stands in for a running command. Triggering a checkable action checks
    // it before its handler runs, so the refusal has to undo that.
    form->Action("PlayWhite1")->trigger();
    --form->BusyCount();
    EXPECT_FALSE(form->Action("PlayWhite1")->isChecked());
    EXPECT_EQ(form->findChild<QWidget*>("HelpButton")->toolTip(), QStringLiteral("Help"));
}

TEST_F(CommandsTest, MainMenuOffHidesTheMenuBarButKeepsTheCommands) {
    OpenWith();
    SettingsRecord.MainMenu = false;
    // The changed setting reaches the open window through ShowMenus, in both directions.
    form->ShowMenus();
    for (const char* name : {"FileMenu1", "PlayMenu1", "MoveMenu1", "HelpMenu1"})
        EXPECT_FALSE(form->findChild<QMenu*>(name)->menuAction()->isVisible()) << name;
    // The action has to belong to the window itself, because Qt does not fire the shortcut of an
    // action found only in a hidden menu.
    EXPECT_TRUE(form->actions().contains(form->Action("AutoPlay1")));
    SettingsRecord.MainMenu = true;
    form->ShowMenus();
    EXPECT_TRUE(form->findChild<QMenu*>("PlayMenu1")->menuAction()->isVisible());
}

TEST_F(CommandsTest, TypedCharactersOpenTheDialogForTheMode) {
    OpenWith();
    // The answer is laid in before the key is sent, because the dialog opens later, from the event
    // loop.
    typedAnswers = {"e4"};
    // The dialog opens once the keys typed behind the first have come in.
    QTest::keyClicks(form.get(), "e");
    // Asserted rather than expected: the next lines read element 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogTexts.size() == 1u; }));
    EXPECT_EQ(dialogTexts[0], "e");
    EXPECT_EQ(dialogCaptions[0], MessageText(1031));
    // The engine's reply may have come in the same turn of the event loop.
    ASSERT_GE(form->Model().Record().EndPly, 1) << "the typed move was played";
    EXPECT_EQ(CoordinateText(form->Model().Record().GameEntries[0].Move), "e2e4");

    // A character that starts no move is left alone.
    QTest::keyClicks(form.get(), "z");
    // Nothing should happen here, so the wait runs its full 300 ms. A shorter one could end before
    // a wrongly opened dialog appeared.
    EXPECT_FALSE(QTest::qWaitFor([&] { return dialogTexts.size() > 1u; }, 300));

    // Clearing the board enters setup mode, where a typed letter opens the dialog with caption
    // 1033 instead of 1031. The recorded captions carry on from the first dialog, so this one is
    // the second, at index 1.
    form->Clear1Click();
    ASSERT_EQ(form->Model().GameMode(), gmSetup);
    typedAnswers = {""};
    QTest::keyClicks(form.get(), "N");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogCaptions.size() == 2u; }));
    EXPECT_EQ(dialogCaptions[1], MessageText(1033));
    EXPECT_EQ(dialogTexts[1], "N");
}

TEST_F(CommandsTest, TypingIntoTheCommentMemoStaysInTheMemo) {
    OpenWith();
    QPlainTextEdit* memo = form->Status().CommentMemo;
    form->show();
    memo->show();
    memo->setFocus();
    QApplication::processEvents();
    // Without focus the test would prove nothing about where typed keys go, so it is skipped
    // rather than failed.
    if (!memo->hasFocus()) GTEST_SKIP() << "the offscreen platform gave the memo no focus";
    typedAnswers = {"e4"};
    QTest::keyClicks(memo, "e4");
    EXPECT_TRUE(dialogTexts.empty());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("e4"));
}

TEST_F(CommandsTest, ArrowsHomeAndEndWalkTheRecordOrTheMoveCursor) {
    OpenWith();
    form->TwoPlayer1Click();
    for (const char* move : {"e4", "e5", "Nf3", "Nc6"}) ASSERT_TRUE(form->EnterMove(move));
    // Plies count from 0, and -1 is the position before the first move. Four moves give EndPly 4
    // and last 3.
    const int last = form->Model().Record().EndPly - 1;
    // With the move cursor hidden the keys walk the record: one ply, two plies, all of it.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Left, last - 1}, {Qt::Key_Right, last},
                                            {Qt::Key_Up, last - 2},   {Qt::Key_Down, last},
                                            {Qt::Key_Home, -1},       {Qt::Key_End, last}};
    // Each key starts from where the one before it stopped, so the order of the table matters:
    // from 3 the plies go 2, 3, 1, 3, -1, 3.
    for (const auto& [key, ply] : keys) {
        EXPECT_TRUE(form->FormKeyDown(key, Qt::NoModifier));
        EXPECT_EQ(form->Model().Record().CurrentPly, ply) << "after key " << key;
    }
    // With the move cursor shown the arrows move it, and Home and End leave the record alone.
    SettingsRecord.MoveCursor = true;
    // The space bar brings up the move cursor once the setting allows it.
    form->FormKeyPress(QLatin1Char(' '));
    ASSERT_TRUE(form->BoardView().MoveCursorVisible());
    // The keys still count as handled although the record stays put. The first loop ended on last,
    // so any step through the record would show in the check below.
    for (const auto& [key, ply] : keys) EXPECT_TRUE(form->FormKeyDown(key, Qt::NoModifier));
    EXPECT_EQ(form->Model().Record().CurrentPly, last);
    // Shortcuts are the menus'.
    EXPECT_FALSE(form->FormKeyDown(Qt::Key_Left, Qt::AltModifier));
    // False means the key was not used here and may go on to other handlers.
    EXPECT_FALSE(form->FormKeyDown(Qt::Key_F12, Qt::NoModifier)) << "F12 goes on";
}

TEST_F(CommandsTest, EscInAStoppedGameLeavesTheBoardPlayable) {
    OpenWith();
    ASSERT_EQ(form->Model().GameMode(), gmStopped);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    // Esc must not move a stopped game into another mode, or the move entered next could be
    // refused.
    EXPECT_EQ(form->Model().GameMode(), gmStopped);
    ASSERT_TRUE(form->EnterMove("e4"));
    EXPECT_EQ(form->Model().Record().EndPly, 1);
}

TEST_F(CommandsTest, EscStopsTheEngine) {
    OpenWith();
    // With the user on Black the engine has White's first move to make, so it is thinking as soon
    // as the command returns and Stop1 is enabled.
    form->PlayBlack1Click();
    ASSERT_TRUE(form->Action("Stop1")->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    // The limit is kept small so that a search ending by itself is not taken for one that Esc
    // stopped.
    EXPECT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 1; }, 5))
        << "the engine played the move it had";
    EXPECT_FALSE(form->Action("Stop1")->isEnabled());
}

TEST_F(CommandsTest, CaptionNamesTheGameItsStateAndChanges) {
    // Each row opens a new window and gives the text expected after the application title. The
    // same mate is played with and without the status panel: with it the title adds just " *",
    // without it the state message comes before the star.
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        bool ShowStatus;
        std::vector<const char*> Moves;
        std::string FileName;
        // What follows the title, read once the window has its language file.
        std::function<std::string(const TChessForm&)> Expected;
    };
    // In the variation row a file name is set as well, yet message 2022 is expected in its place.
    const std::vector<Case> cases = {
        {"fresh", {}, true, {}, "", [](auto&) { return ""; }},
        {"named", {}, true, {}, "game.pgn", [](auto&) { return " - game.pgn"; }},
        {"modified", {}, true, {"e4"}, "", [](auto&) { return " *"; }},
        {"variation",
         {"/V"},
         true,
         {},
         "game.pgn",
         [](auto&) { return " - " + MessageText(2022); }},
        {"state shown with the status panel",
         {},
         true,
         {"f3", "e5", "g4", "Qh4"},
         "",
         [](auto&) { return " *"; }},
        {"state without the status panel",
         {},
         false,
         {"f3", "e5", "g4", "Qh4"},
         "",
         [](const TChessForm& f) { return " - " + f.Model().StateMessage() + " *"; }},
    };
    for (const Case& c : cases) {
        SettingsRecord.ShowStatus = c.ShowStatus;
        OpenWith(c.Arguments);
        if (!c.FileName.empty()) form->FileCommands().SetGameName(c.FileName);
        form->TwoPlayer1Click();
        // An answer stands ready in case the end of the game brings up a message box.
        boxes.Answers = {mrOk};
        for (const char* move : c.Moves) ASSERT_TRUE(form->EnterMove(move)) << c.Name;
        if (form->Model().GameOver()) {
            // An empty message would appear on both sides of the comparison below, and the last
            // row would pass without showing any state.
            ASSERT_FALSE(form->Model().StateMessage().empty()) << c.Name;
        }
        EXPECT_EQ(form->windowTitle().toStdString(), ApplicationTitle() + c.Expected(*form))
            << c.Name;
    }
}

TEST_F(CommandsTest, MovesListTakesAFixedFontWhenAsked) {
    SettingsRecord.BoardFixed = true;
    OpenWith();
    // QFontInfo describes the font really in use after matching, whereas the QFont itself holds
    // just what was asked for.
    EXPECT_TRUE(QFontInfo(form->Status().DrawGrid->font()).fixedPitch());
    SettingsRecord.BoardFixed = false;
    SettingsRecord.BoardFont = "DejaVu Sans";
    // An open window takes up changed font settings when its text is redrawn.
    form->RedrawText();
    // family() returns the requested name, so this holds on a machine that does not have the font.
    EXPECT_EQ(form->Status().DrawGrid->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form->Status().TurnPanel->font().family(), QStringLiteral("DejaVu Sans"));
}

TEST_F(CommandsTest, AMoveInTheWindowIsSpokenAndSpeakMenuRepeatsIt) {
    SettingsRecord.AudioType = 3;
    SettingsRecord.WhiteVoice = 0;
    OpenWith();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("Nf3"));
    const TSentence move = MaleWords({"White", "Knight", "On", "g", "1", "To", "f", "3"});
    ASSERT_FALSE(sounds->Sounds.empty());
    // The last sound is compared because setting the piece down is recorded too. The sentence
    // names the side, the piece and both squares, digits and letters as separate words.
    EXPECT_EQ(sounds->Sounds.back().Files, move);
    EXPECT_TRUE(form->Action("SpeakMove1")->isEnabled());

    // The record is emptied before each command, so that the count of 1 covers that command alone.
    sounds->Sounds.clear();
    form->Action("SpeakMove1")->trigger();
    ASSERT_EQ(sounds->Sounds.size(), 1u);
    EXPECT_EQ(sounds->Sounds[0].Files, move);

    sounds->Sounds.clear();
    form->Action("SpeakRank11")->trigger();
    ASSERT_EQ(sounds->Sounds.size(), 1u);
    // The rank number comes first, then the squares from a to h: a piece is said as colour and
    // kind without its square, an empty square as its file letter alone. After Nf3 that is g.
    EXPECT_EQ(sounds->Sounds[0].Files,
              MaleWords({"1", "White", "Rook", "White", "Knight", "White", "Bishop", "White",
                         "Queen", "White", "King", "White", "Bishop", "g", "White", "Rook"}));

    sounds->Sounds.clear();
    form->Action("SpeakStatus1")->trigger();
    ASSERT_EQ(sounds->Sounds.size(), 1u);
    // With the game still running, the status is just the side to move.
    EXPECT_EQ(sounds->Sounds[0].Files, MaleWords({"Black"}));
}

// The same mate is played at each audio type. Type 0 is silent, 1 beeps for the final state, 2
// says the state, and 3 says the four moves as well, which makes 4 + 1 = 5 sounds.
TEST_F(CommandsTest, ReportLevelsAndAudioTypesDecideWhatIsHeard) {
    struct Case {
        int AudioType;
        std::vector<const char*> Moves;
        TSoundCall LastCall;
        size_t Count;
    };
    // Fool's mate ends in White's king mated: the state after the last move.
    const std::vector<const char*> mate = {"f3", "e5", "g4", "Qh4"};
    // LastCall in the first row is not compared, since its count is 0.
    const Case cases[] = {
        {0, mate, TSoundCall::Wait, 0},
        {1, mate, TSoundCall::BeepInformation, 1},
        {2, mate, TSoundCall::Async, 1},
        {3, mate, TSoundCall::Async, 5},
    };
    for (const Case& c : cases) {
        SettingsRecord.AudioType = c.AudioType;
        OpenWith();
        form->TwoPlayer1Click();
        boxes.Answers = {mrOk};
        for (const char* move : c.Moves) ASSERT_TRUE(form->EnterMove(move));
        ASSERT_TRUE(form->Model().GameOver());
        // Every piece set down sounds too, from memory, whenever there is sound.
        std::vector<TRecordedSound> heard;
        size_t placed = 0;
        // Piece sounds are counted apart from the rest; mixed in, they would add four to the count
        // of each row that has sound.
        for (const TRecordedSound& sound : sounds->Sounds)
            if (sound.Call == TSoundCall::Memory)
                ++placed;
            else
                heard.push_back(sound);
        // Four moves set down four pieces; the capture-free mate has no other piece to place.
        EXPECT_EQ(placed, c.AudioType > 0 ? c.Moves.size() : 0u) << c.AudioType;
        EXPECT_EQ(heard.size(), c.Count) << c.AudioType;
        // The guard keeps back() from being called on an empty vector.
        if (c.Count > 0) {
            EXPECT_EQ(heard.back().Call, c.LastCall) << c.AudioType;
        }
        // Type 1 gives a plain beep for the state, so a file name is compared from type 2 up.
        if (c.AudioType >= 2) {
            EXPECT_EQ(heard.back().Files, TSentence{"Mmate.wav"});
        }
    }
}

TEST_F(CommandsTest, ClockPressClicks) {
    SettingsRecord.AudioType = 1;
    SettingsRecord.AutoPress = false;
    OpenWith();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    // Drops the sounds of the move itself, leaving the press as the one sound recorded.
    sounds->Sounds.clear();
    form->ClockCommands().Click();
    ASSERT_EQ(sounds->Sounds.size(), 1u);
    // The click is a sound file even at type 1, where the game's state gets just a beep, and its
    // name carries no voice letter.
    EXPECT_EQ(sounds->Sounds[0], (TRecordedSound{TSoundCall::Async, {"click.wav"}}));
}

TEST_F(CommandsTest, EveryHelpContextHasAPage) {
    OpenWith();
    // These contexts are listed by hand; the loop below adds those found on the window's objects.
    std::set<int> contexts = {3100, 4000, 4100, 4200, 4300, 4400, 5000,
                              5100, 5200, 5400, 5700, 5750, 5900, 5950};
    // An object without the property gives 0 and is left out by the condition.
    for (const QObject* object : form->findChildren<QObject*>())
        if (const int context = object->property("HelpContext").toInt()) contexts.insert(context);
    // findChildren does not return the form itself, so its context is added separately. It must
    // not be 0, or a page 0 would be demanded.
    contexts.insert(form->property("HelpContext").toInt());
    std::set<int> pages;
    for (const THelpTopic& topic : HelpTopics()) {
        pages.insert(topic.Context);
        // A title equal to the context number marks a page that was given no title.
        EXPECT_NE(topic.Title, QString::number(topic.Context)) << "untitled page " << topic.Context;
    }
    for (const int context : contexts) EXPECT_TRUE(pages.count(context)) << context;
    // The Help menu's own topics and the action items' contexts were among them.
    EXPECT_TRUE(contexts.count(1) && contexts.count(200) && contexts.count(1345));
}

TEST_F(CommandsTest, HelpCommandsAndF1ShowTheirTopics) {
    OpenWith();
    form->HelpCommands().Rules();
    // The help window is a child of the form and is looked up once; the same window is then
    // expected to follow the later topic changes.
    auto* help = form->findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Topic(), RulesTopic);
    EXPECT_TRUE(help->Page->toPlainText().contains(QStringLiteral("Castling")));

    form->Status().DrawGrid->setFocus();
    form->FreezePanel()->setFocusPolicy(Qt::StrongFocus);
    form->FreezePanel()->show();
    form->FreezePanel()->setFocus();
    form->ShowContextHelp();
    // The platform may not hand over the focus, so the panel's topic is checked just when the
    // panel really has it.
    if (QApplication::focusWidget() == form->FreezePanel()) {
        EXPECT_EQ(help->Topic(), 3100);
    }
    QTest::keyClick(form.get(), Qt::Key_F1);
    // Which widget has the focus is not certain here, so F1 is held to showing some page: topic 0
    // means none.
    EXPECT_NE(help->Topic(), 0);

    // The search narrows the index to the pages with the word.
    help->Search(QStringLiteral("en passant"));
    // Checked together with the next line: a search that found nothing would also give a shorter
    // index.
    ASSERT_GT(help->IndexList->count(), 0);
    EXPECT_LT(help->IndexList->count(), static_cast<int>(HelpTopics().size()));
    // A topic without a page says so rather than showing another.
    EXPECT_FALSE(help->ShowTopic(9999));
    // After a failed lookup the topic is 0, not the one shown before.
    EXPECT_EQ(help->Topic(), 0);
}

TEST_F(CommandsTest, WebSiteOpensOnlyWebAddresses) {
    OpenWith();
    const std::pair<const char*, bool> addresses[] = {
        {"https://velmor.org/", true}, {"http://example.net/velmor", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"https://", false},           {"", false},
    };
    for (const auto& [address, opens] : addresses) {
        // Emptied for each address, so that the count is 1 or 0 for this address alone. The
        // fixture's recorder takes the address, and no browser starts.
        openedUrls.clear();
        SettingsRecord.WebSite = address;
        form->HelpCommands().WebSite();
        EXPECT_EQ(openedUrls.size(), opens ? 1u : 0u) << address;
    }
}

TEST_F(CommandsTest, AboutBoxOpensModally) {
    OpenWith();
    form->Action("HelpAbout1")->trigger();
    // The fixture's dialog runner notes the name of each dialog run modally, so the list shows
    // that the box went through it and that no second dialog followed.
    EXPECT_EQ(openedDialogs, std::vector<std::string>{"AboutBox"});
}

} // namespace velmor
