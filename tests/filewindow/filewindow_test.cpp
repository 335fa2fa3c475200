// The window's games in files and on the clipboard: a played game saved and opened again in
// each format, the select dialog over a library, Copy Game and Paste Game, replacing one
// game of a library, the game information dialog, and the file dialogs' preparation.
#include "tests/window/fixture.h"

#include "dialogs/infodlg.h"
#include "dialogs/selectdlg.h"
#include "notation/movetext.h"
#include "platform/files.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QListView>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>

namespace velmor {
namespace {

// These tests drive the main window through its menu handlers, with real files in a scratch
// folder, and check the game record, the dialogs and the message boxes. SetUp routes the window's
// modal dialogs to Answer, which replies from fields of the fixture and notes what the dialog
// showed. Message boxes take their answers from the separate queue in boxes. Both kinds of answer
// must therefore be in place before the handler is called. The fields keep their values between
// calls, so a later dialog in the same test gets the same reply unless the test changes it.
std::string Fixture(const std::string& name) {
    return std::string(VELMOR_TEST_DATA_DIR) + "/" + name;
}

// Hands the content back without reporting a failed read, so callers notice one through their own
// comparisons of the text.
std::string ReadAll(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

class FileWindowTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The process id keeps parallel runs apart and the test's name keeps the tests of one
        // process apart, so a file left by one cannot raise an overwrite question in another.
        folder = std::filesystem::temp_directory_path() /
                 ("velmor-filewindow-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        Open();
        // The lambda holds this fixture's address and Answer writes to its fields, so the runner
        // must not be called after the fixture is gone.
        form->ModalDialogRunner = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        // The base class tears down first, so the files are still there while it does; the folder
        // goes last.
        ControlTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Builds the name without creating anything, so a test can also use it for a file that must
    // not exist.
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // The dialogs are answered from what the test queued: a file name for the file dialogs,
    // an item (and the keep box) for the select dialog, edits for the information dialog.
    int Answer(QDialog& dialog) {
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
            fileFilters.push_back(files->selectedNameFilter().toStdString());
            fileSuffixes.push_back(files->defaultSuffix().toStdString());
            // The save asks about an existing file itself; the dialog must not ask first.
            if (files->acceptMode() == QFileDialog::AcceptSave) {
                EXPECT_TRUE(files->testOption(QFileDialog::DontConfirmOverwrite));
            }
            if (fileAnswer.empty()) return QDialog::Rejected;
            files->selectFile(QString::fromStdString(fileAnswer));
            return QDialog::Accepted;
        }
        if (auto* select = dynamic_cast<TSelectDlg*>(&dialog)) {
            const QAbstractItemModel* list = select->ListBox1->model();
            selectItems.clear();
            for (int row = 0; row < list->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < list->columnCount(); ++column)
                    cells.push_back(list->index(row, column).data().toString());
                selectItems.push_back(cells.join(QLatin1Char('\t')).toStdString());
            }
            select->KeepBox->setChecked(keep);
            if (pick < 0) return QDialog::Rejected;
            select->Select(pick);
            return QDialog::Accepted;
        }
        if (auto* info = dynamic_cast<TInfoDlg*>(&dialog)) {
            shownEvent = info->EventEdit->text().toStdString();
            for (const auto& [tag, text] : infoEdits)
                info->Edit(tag)->setText(QString::fromStdString(text));
            return infoAccepted ? QDialog::Accepted : QDialog::Rejected;
        }
        return QDialog::Rejected;
    }

    void Type(const char* move) { ASSERT_TRUE(form->EnterMove(move)) << move; }
    void Comment(const char* text) {
        form->Status().CommentMemo->setPlainText(QString::fromUtf8(text));
    }
    std::string Moves() const {
        std::string moves;
        const GameRecord& record = form->Model().Record();
        for (int ply = record.FirstPly; ply < record.EndPly; ++ply)
            moves += (moves.empty() ? "" : " ") + PlyText(record, nmStandard, ply);
        return moves;
    }
    void SaveAs(const std::string& path) {
        fileAnswer = path;
        form->FileCommands().SaveAs();
    }
    void OpenFile(const std::string& path) {
        fileAnswer = path;
        form->FileCommands().Open();
    }

    std::filesystem::path folder;
    std::string fileAnswer;
    std::vector<std::string> fileFilters;
    std::vector<std::string> fileSuffixes;
    // Counted from 0, while the texts of the list are numbered from 1; a negative value cancels
    // the select dialog.
    int pick = 0;
    bool keep = false;
    std::vector<std::string> selectItems;
    // Typed into the information dialog each time it opens, until the test replaces them.
    std::vector<std::pair<TGameInfoTag, std::string>> infoEdits;
    bool infoAccepted = true;
    std::string shownEvent;
};

TEST_F(FileWindowTest, APlayedGameSavesAndOpensAgainWithItsComments) {
    SettingsRecord.OpenToEnd = false;
    for (const char* name : {"played.pgn", "played.VMR"}) {
        SCOPED_TRACE(name);
        form->FileCommands().New();
        form->TwoPlayer1Click();
        Type("e4");
        Comment("The king's pawn.");
        Type("e5");
        Type("Nf3");
        Comment("Developing.");
        SaveAs(Path(name));
        EXPECT_FALSE(form->Model().GameModified());
        EXPECT_EQ(form->FileCommands().GameFileName(), Path(name));

        form->FileCommands().New();
        ASSERT_EQ(form->Model().Record().EndPly, 0);
        OpenFile(Path(name));
        EXPECT_EQ(Moves(), "e4 e5 Nf3");
        ASSERT_EQ(form->Model().Record().GameEntries.size(), 3u);
        EXPECT_EQ(form->Model().Record().GameEntries[0].Comment, "The king's pawn.");
        EXPECT_EQ(form->Model().Record().GameEntries[2].Comment, "Developing.");
        // Opened silently, the game stands at its start, stopped and unmodified.
        EXPECT_EQ(form->Model().Record().CurrentPly, -1);
        EXPECT_EQ(form->Model().GameMode(), gmStopped);
        EXPECT_FALSE(form->Model().GameModified());
        EXPECT_EQ(form->Model().PositionFEN(),
                  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    }
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
}

// A game that brings settings of its own puts them in force; the next new game asks whether
// to go back to the stored ones (No keeps the game's).
TEST_F(FileWindowTest, AGamesOwnSettingsAreAskedAboutAtTheNextNewGame) {
    SettingsRecord.StoreStrength = true;
    SettingsRecord.SearchDepth = 5;
    form->TwoPlayer1Click();
    Type("e4");
    SaveAs(Path("strength.vmr"));
    SettingsRecord.SearchDepth = 2;
    form->FileCommands().New();
    EXPECT_TRUE(boxes.Shown.empty()) << "a game without settings asks nothing";
    OpenFile(Path("strength.vmr"));
    EXPECT_EQ(SettingsRecord.SearchDepth, 5);
    boxes.QueueAnswer(mrNo);
    form->FileCommands().New();
    EXPECT_EQ(LastBox(), MessageText(1027));
    EXPECT_EQ(SettingsRecord.SearchDepth, 5);
    boxes.Shown.clear();
    form->FileCommands().New();
    EXPECT_TRUE(boxes.Shown.empty()) << "asked once";
}

TEST_F(FileWindowTest, TheSelectDialogListsALibraryAndTheChosenGameLoads) {
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    const std::string library = Path("library.pgn");
    std::filesystem::copy_file(Fixture("library.pgn"), library);
    pick = 2;
    keep = true;
    form->FileCommands().LoadGame(library);
    ASSERT_EQ(selectItems.size(), 3u);
    EXPECT_EQ(selectItems[2], "3\tCole\tDane\t1-0\t2022.05.??\tBlitz\t\t4");
    EXPECT_EQ(Moves(), "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#");
    EXPECT_TRUE(form->Model().GameOver());
    EXPECT_EQ(form->PlayerName(White), "Cole");
    EXPECT_EQ(form->PlayerName(Black), "Dane");
    EXPECT_EQ(form->FileCommands().GameExt(), ".PGN");

    // Kept in memory, the library is listed as it was read even after the file changed; a
    // cancelled pick leaves the game as it is.
    std::ofstream(library, std::ios::app) << "\n[Event \"Later\"]\n[Site \"?\"]\n\n1. d4 *\n";
    pick = -1;
    form->FileCommands().LoadGame(library);
    EXPECT_EQ(selectItems.size(), 3u);
    EXPECT_EQ(Moves(), "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#");
    // Not kept, it is read afresh.
    keep = false;
    form->FileCommands().LoadGame(library);
    pick = 3;
    form->FileCommands().LoadGame(library);
    EXPECT_EQ(selectItems.size(), 4u);
    EXPECT_EQ(Moves(), "d4");
}

TEST_F(FileWindowTest, TheCommentOfADecidedGameIsShownInABox) {
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    const std::string mate = Path("mate.pgn");
    std::ofstream(mate) << "[Event \"Mate\"]\n[Site \"?\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 "
                           "4. Qxf7# {Scholar's mate.} 1-0\n";
    form->FileCommands().LoadGame(mate);
    EXPECT_TRUE(form->Model().GameOver());
    EXPECT_EQ(LastBox(), "Scholar's mate.");
    EXPECT_EQ(form->Status().CommentMemo->toPlainText(), "Scholar's mate.");
    // A game that goes on keeps its comment to the comment box.
    boxes.Shown.clear();
    std::ofstream(mate) << "[Event \"Open\"]\n[Site \"?\"]\n\n1. e4 {Open.} *\n";
    form->FileCommands().LoadGame(mate);
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
    EXPECT_EQ(form->Status().CommentMemo->toPlainText(), "Open.");
}

TEST_F(FileWindowTest, TheSelectDialogTakesThousandsOfItemsAndADoubleClick) {
    std::vector<std::string> items;
    for (int i = 1; i <= 5000; ++i)
        items.push_back(std::to_string(i) + ". Game " + std::to_string(i));
    TSelectDlg dialog(form.get());
    dialog.SetItems(items);
    EXPECT_EQ(dialog.ListBox1->model()->rowCount(), 5000);
    EXPECT_EQ(dialog.Selected(), 0);
    // Unlike exec, open returns at once, so the test can go on to send the double click itself.
    dialog.open();
    dialog.Select(4321);
    // The signal carries the current index, so Select has to come first. Index 4321 is the item
    // with the text "4322. Game 4322".
    emit dialog.ListBox1->doubleClicked(dialog.ListBox1->currentIndex());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Selected(), 4321);
}

TEST_F(FileWindowTest, CopyGameThenPasteGameRoundTrips) {
    form->TwoPlayer1Click();
    Comment("Before any move.");
    Type("d4");
    Type("d5");
    Comment("Symmetry.");
    Type("c4");
    infoEdits = {{giEvent, "Club night"}, {giWhite, "Ada"}, {giBlack, "Ben"}};
    form->FileCommands().GameInfo();
    form->FileCommands().CopyGame();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("[Event \"Club night\"]")))
        << copied.toStdString();

    form->FileCommands().New();
    EXPECT_EQ(form->Model().Info()[giWhite], "");
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    form->FileCommands().PasteGame();
    EXPECT_EQ(Moves(), "d4 d5 c4");
    EXPECT_EQ(form->Model().Record().GameComment, "Before any move.");
    EXPECT_EQ(form->Model().Record().GameEntries[1].Comment, "Symmetry.");
    EXPECT_EQ(form->Model().Info()[giEvent], "Club night");
    EXPECT_EQ(form->PlayerName(White), "Ada");
    EXPECT_EQ(form->FileCommands().GameFileName(), "");
}

TEST_F(FileWindowTest, ReplacingALibraryGameKeepsTheOtherGamesWhenAsked) {
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    // The library as written on Linux, and as written elsewhere: a byte-order mark and
    // carriage returns before the line feeds.
    const std::string plain = ReadAll(Fixture("library.pgn"));
    std::string windows = "\xEF\xBB\xBF";
    for (const char c : plain) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        const std::string& Original;
        bool Keep;
        size_t GamesAfter;
    };
    for (const Case c : {Case{plain, true, 3}, Case{windows, true, 3}, Case{plain, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Keep << " " << c.Original.size());
        const std::string& original = c.Original;
        const std::string library = Path("replace.pgn");
        std::ofstream(library, std::ios::binary | std::ios::trunc) << original;
        pick = 1;
        form->FileCommands().New();
        form->FileCommands().LoadGame(library);
        ASSERT_EQ(form->Model().Record().FirstPly, 59);
        ASSERT_EQ(form->FileCommands().GameFileName(), library);
        infoEdits = {{giSite, "Changed"}};
        form->FileCommands().GameInfo();
        boxes.QueueAnswer(mrRetry); // Replace
        boxes.QueueAnswer(c.Keep ? mrYes : mrNo);
        form->FileCommands().Save();
        ASSERT_GE(boxes.Shown.size(), 2u);
        EXPECT_EQ(boxes.Shown[boxes.Shown.size() - 2].Text, MessageTextFormatted(1019, library));
        EXPECT_EQ(boxes.Shown.back().Text, MessageTextFormatted(1030, library));
        const std::string after = ReadAll(library);
        EXPECT_NE(after.find("[Site \"Changed\"]"), std::string::npos);
        if (c.Keep) {
            // Everything around the game is as it was, byte for byte.
            const size_t second = original.find("[Event \"Endgame study\"]");
            const std::string tail = original.substr(original.find("[Event \"Blitz\"]"));
            EXPECT_EQ(after.substr(0, second), original.substr(0, second));
            ASSERT_GE(after.size(), tail.size());
            EXPECT_EQ(after.substr(after.size() - tail.size()), tail);
            // The new game has the file's line ends.
            const std::string game = after.substr(second, after.size() - tail.size() - second);
            const bool crlf = original.find("\r\n") != std::string::npos;
            EXPECT_EQ(std::count(game.begin(), game.end(), '\r') > 0, crlf);
            EXPECT_EQ(game.find(crlf ? "\r\n\r\n" : "\n\n") != std::string::npos, true);
        }
        size_t games = 0;
        for (size_t at = after.find("[Event "); at != std::string::npos;
             at = after.find("[Event ", at + 1))
            ++games;
        EXPECT_EQ(games, c.GamesAfter);
        boxes.Shown.clear();
    }
}

TEST_F(FileWindowTest, GameInformationEditsReachTheSavedFile) {
    form->TwoPlayer1Click();
    Type("e4");
    // A cancelled dialog changes nothing.
    infoEdits = {{giWhite, "Nobody"}};
    infoAccepted = false;
    form->FileCommands().GameInfo();
    EXPECT_EQ(form->Model().Info()[giWhite], "?");
    infoAccepted = true;
    infoEdits = {{giEvent, "Open"},         {giWhite, "Carla"},    {giBlack, "Dora"},
                 {giDate, "2025.01.02"},    {giWhiteELO, "21000"}, {giTime, ""},
                 {giWhiteCountry, "NORWAY"}};
    form->FileCommands().GameInfo();
    EXPECT_EQ(form->PlayerName(White), "Carla");
    EXPECT_EQ(form->PlayerName(Black), "Dora");
    form->FileCommands().GameInfo();
    EXPECT_EQ(shownEvent, "Open") << "the dialog shows the game's texts";
    SaveAs(Path("info.pgn"));
    const std::string saved = ReadAll(Path("info.pgn"));
    for (const char* tag :
         {"[Event \"Open\"]", "[White \"Carla\"]", "[Black \"Dora\"]", "[Date \"2025.01.02\"]",
          "[WhiteElo \"2100\"]", "[WhiteCountry \"NOR\"]"})
        EXPECT_NE(saved.find(tag), std::string::npos) << tag << "\n" << saved;
    // A masked box left empty gives no tag of separators.
    EXPECT_EQ(saved.find("[Time "), std::string::npos) << saved;
    // A new game forgets the information.
    form->FileCommands().New();
    EXPECT_EQ(form->Model().Info()[giEvent], "");
}

TEST_F(FileWindowTest, PlayFromAStoppedGameFillsTheInformationDefaults) {
    // The information of a loaded game stays; only the empty texts take defaults.
    form->Model().Info()[giSite] = "Home";
    // The user takes White, so White gets the unknown name "?" and Black the title of the
    // application.
    form->PlayWhite1Click();
    // A reference to the model's own record, so the check after the later move sees the current
    // texts and not a copy from this point.
    const TGameInfo& info = form->Model().Info();
    EXPECT_EQ(info[giEvent], "Casual Game");
    EXPECT_EQ(info[giSite], "Home");
    EXPECT_EQ(info[giRound], "-");
    EXPECT_EQ(info[giWhite], "?");
    EXPECT_EQ(info[giBlack], ApplicationTitle());
    // An assertion that ends the test, because the next line indexes into the text. Ten characters
    // fit a date written as 2025.01.02.
    ASSERT_EQ(info[giDate].size(), 10u);
    EXPECT_EQ(info[giDate][4], '.');
    EXPECT_EQ(form->PlayerName(Black), ApplicationTitle());
    // Later moves of the game in play leave the information alone.
    form->Model().Info()[giEvent] = "";
    Type("e4");
    EXPECT_EQ(info[giEvent], "");
}

TEST_F(FileWindowTest, ALibraryGameWithoutAnEventTagIsReplacedWhereItStands) {
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    // The second game of this export starts at its Termination tag.
    const std::string original = ReadAll(Fixture("pgn/site-first.pgn"));
    const std::string library = Path("exported.pgn");
    std::ofstream(library, std::ios::binary) << original;
    pick = 1;
    form->FileCommands().LoadGame(library);
    ASSERT_EQ(form->Model().Info()[giWhite], "carl");
    infoEdits = {{giWhite, "Carla"}};
    form->FileCommands().GameInfo();
    boxes.QueueAnswer(mrRetry); // Replace
    boxes.QueueAnswer(mrYes);   // just this game
    form->FileCommands().Save();
    const std::string after = ReadAll(library);
    const size_t second = original.find("[Termination \"Time forfeit\"]");
    EXPECT_EQ(after.substr(0, second), original.substr(0, second));
    EXPECT_NE(after.find("[White \"Carla\"]", second), std::string::npos) << after;
    EXPECT_EQ(after.find("carl\""), std::string::npos) << after;
    EXPECT_EQ(after.find("[White \"Carla\"]"), after.rfind("[White \"Carla\"]")) << after;
}

TEST_F(FileWindowTest, TheFileDialogsFollowTheGamesExtension) {
    struct Case {
        const char* Name;
        const char* OpenFilter;
        const char* SaveFilter;
        const char* Suffix;
        const char* SaveSuffix;
    };
    // Saving proposes PGN unless the game is kept in another exchange format.
    const char* pgn = "Portable Game files (*.PGN *.pgn)";
    const Case cases[] = {
        {"a.fen", "FEN files (*.FEN *.fen)", "FEN files (*.FEN *.fen)", "FEN", "FEN"},
        {"a.PGN", pgn, pgn, "PGN", "PGN"},
        {"a.vmr", "Velmor files (*.VMR *.vmr)", pgn, "VMR", "PGN"},
        {"a.chs", "Rapid Chess files (*.CHS *.chs)", pgn, "CHS", "PGN"},
        {"a.txt", "All files (*.*)", pgn, "TXT", "PGN"},
    };
    form->TwoPlayer1Click();
    Type("e4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveAs(Path(c.Name));
        fileFilters.clear();
        fileSuffixes.clear();
        fileAnswer.clear();
        form->FileCommands().Open();
        form->FileCommands().SaveAs();
        ASSERT_EQ(fileFilters.size(), 2u);
        EXPECT_EQ(fileFilters[0], c.OpenFilter);
        EXPECT_EQ(fileFilters[1], c.SaveFilter);
        EXPECT_EQ(fileSuffixes[0], c.Suffix);
        EXPECT_EQ(fileSuffixes[1], c.SaveSuffix);
    }
}

TEST_F(FileWindowTest, SavingAsksBeforeAnExistingFileIsLost) {
    form->TwoPlayer1Click();
    Type("e4");
    // A native file other than the game's own asks 1018; Cancel leaves it alone.
    const std::string other = Path("other.vmr");
    std::ofstream(other) << "keep me\n";
    boxes.QueueAnswer(mrCancel);
    SaveAs(other);
    EXPECT_EQ(LastBox(), MessageTextFormatted(1018, other));
    EXPECT_EQ(ReadAll(other), "keep me\n");
    // Saving the game's own native file again does not ask.
    const std::string own = Path("own.vmr");
    SaveAs(own);
    boxes.Shown.clear();
    form->FileCommands().Save();
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
    // A PGN file is appended to when asked: the old game stays in front.
    const std::string pgn = Path("append.pgn");
    std::filesystem::copy_file(Fixture("library.pgn"), pgn);
    boxes.QueueAnswer(mrAbort); // Append
    SaveAs(pgn);
    const std::string appended = ReadAll(pgn);
    EXPECT_EQ(appended.find("[Event \"Club Championship\"]"), 0u);
    EXPECT_EQ(appended.find("[Event \"?\"]") > appended.find("[Event \"Blitz\"]"), true);
    // A file that cannot be read as a game is reported.
    form->FileCommands().LoadGame(Path("missing.pgn"));
    EXPECT_EQ(LastBox(), MessageTextFormatted(1017, Path("missing.pgn")));
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

// The first four fields of a FEN: the position without its move counts.
std::string PositionFields(const std::string& fen) {
    size_t cut = 0;
    for (int field = 0; field < 4 && cut != std::string::npos; ++field)
        cut = fen.find(' ', cut + (field > 0));
    return fen.substr(0, cut);
}

TEST_F(FileWindowTest, FindPositionOpensTheChosenGameAtThePlyWhereThePositionStands) {
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    const std::string sought = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -";
    form->TwoPlayer1Click();
    for (const char* move : {"Nf3", "Nc6", "e4", "e5"}) Type(move);
    // The game played came from no library: the user chooses one, and the game in progress
    // may be given up.
    boxes.QueueAnswer(mrOk);
    fileAnswer = Fixture("transpositions.pgn");
    pick = 6;
    form->FindPosition1Click();
    ASSERT_EQ(selectItems.size(), 4u);
    EXPECT_EQ(selectItems[2], "7\tMann\tNash\t0-1\t\tKnights out and back\t\t5\t8");
    EXPECT_EQ(form->PlayerName(White), "Mann");
    EXPECT_EQ(PositionFields(form->Model().PositionFEN()), sought);
    EXPECT_EQ(Moves(), "Nf3 Nc6 Ng1 Nb8 e4 e5 Nf3 Nc6 Bc4");

    // Now the library is the file the game came from; a game set up in the position opens at
    // its start.
    fileAnswer.clear();
    pick = 7;
    form->FindPosition1Click();
    EXPECT_EQ(form->PlayerName(White), "Orr");
    EXPECT_EQ(PositionFields(form->Model().PositionFEN()), sought);
    EXPECT_EQ(form->Model().Record().CurrentPly, form->Model().Record().FirstPly - 1);
}

} // namespace
} // namespace velmor
