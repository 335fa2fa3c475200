// A library too large to read at a glance, opened in the window: its games are read off the
// window's thread with a progress dialog, Cancel there leaves the game in play as it was, and
// a game far into the file opens from the select dialog.
#include "tests/game/biglibraryfile.h"
#include "tests/window/fixture.h"

#include "dialogs/selectdlg.h"
#include "game/gamelibrary.h"
#include "window/longworkdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace velmor {
namespace {

class LibraryWindowTest : public ControlTest {
protected:
    static void SetUpTestSuite() {
        path = (std::filesystem::temp_directory_path() /
                ("velmor-librarywindow-" + std::to_string(getpid()) + ".pgn"))
                   .string();
        games = WriteBigLibrary(path, 120u << 20);
    }
    static void TearDownTestSuite() { std::filesystem::remove(path); }

    void SetUp() override {
        ControlTest::SetUp();
        SettingsRecord.OpenToEnd = true;
        SettingsRecord.FastOpen = true;
        TWindowLongWork::ShowAfterMs = 0;
        Open();
        form->ModalDialogRunner = [this](QDialog& dialog) {
            auto* select = dynamic_cast<TSelectDlg*>(&dialog);
            if (select == nullptr) return static_cast<int>(QDialog::Rejected);
            listed = select->ListBox1->model()->rowCount();
            firstColumn =
                select->ListBox1->model()->headerData(1, Qt::Horizontal).toString().toStdString();
            select->Select(pick);
            select->KeepBox->setChecked(keep);
            return static_cast<int>(QDialog::Accepted);
        };
    }
    void TearDown() override {
        TWindowLongWork::ShowAfterMs = 500;
        ControlTest::TearDown();
    }

    static inline std::string path;
    static inline size_t games = 0;
    // Clicks Cancel on the first progress dialog that shows while the test runs.
    void CancelTheProgress() {
        QObject::connect(&press, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                if (progress == nullptr || !progress->isVisible() || cancelled) continue;
                auto* cancel = progress->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                cancel->click();
                cancelled = true;
            }
        });
        press.start(1);
    }

    int pick = 0;
    bool keep = false;
    int listed = -1;
    std::string firstColumn;
    QTimer press;
    bool cancelled = false;
};

TEST_F(LibraryWindowTest, CancelWhileReadingLeavesTheGameInPlay) {
    // 1. A game in play, opened from a file of its own.
    const std::string small = path + ".small.pgn";
    std::ofstream(small) << "[Event \"Small\"]\n[White \"Before\"]\n\n1. e4 c5 *\n";
    form->FileCommands().LoadGame(small);
    std::filesystem::remove(small);
    const std::string fen = form->Model().PositionFEN();
    ASSERT_EQ(form->Model().Info()[giWhite], "Before");
    // 2. The library is opened; its progress dialog comes up and is cancelled.
    CancelTheProgress();
    form->FileCommands().LoadGame(path);
    press.stop();
    EXPECT_TRUE(cancelled);
    // 3. No list, and the game as it was.
    EXPECT_EQ(listed, -1);
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    EXPECT_EQ(form->Model().Record().EndPly - form->Model().Record().FirstPly, 2);
    EXPECT_EQ(form->Model().Info()[giWhite], "Before");
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
}

TEST_F(LibraryWindowTest, TheProgressShowsOnlyOnceThePassHasTakenItsTime) {
    // A pass shorter than the time before the dialog shows never shows it.
    TWindowLongWork::ShowAfterMs = 60000;
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(widget) != nullptr && widget->isVisible())
                shown = true;
    });
    watch.start(1);
    form->FileCommands().LoadGame(path);
    watch.stop();
    EXPECT_FALSE(shown);
    EXPECT_EQ(listed, static_cast<int>(games));
}

TEST_F(LibraryWindowTest, FindPositionRunsOffTheWindowAndCancels) {
    // A game of the library, which is kept: Find Position searches it for the position.
    pick = 10;
    keep = true;
    form->FileCommands().LoadGame(path);
    ASSERT_EQ(form->Model().Info()[giWhite], "Player 10");
    const std::string fen = form->Model().PositionFEN();
    listed = -1;
    boxes.Shown.clear();
    CancelTheProgress();
    form->FindPosition1Click();
    press.stop();
    EXPECT_TRUE(cancelled);
    // No games found are listed, nothing is told, and the game stays.
    EXPECT_EQ(listed, -1);
    EXPECT_TRUE(boxes.Shown.empty()) << LastBox();
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    EXPECT_EQ(form->Model().Info()[giWhite], "Player 10");
}

TEST_F(LibraryWindowTest, AGameFarIntoTheFileOpensFromTheList) {
    pick = static_cast<int>(games - 3);
    form->FileCommands().LoadGame(path);
    EXPECT_EQ(listed, static_cast<int>(games));
    EXPECT_EQ(form->Model().Info()[giWhite], "Player " + std::to_string(games - 3));
    // Eighty moves and the agreed draw, which is told.
    EXPECT_EQ(form->Model().Record().EndPly - form->Model().Record().FirstPly, 81);
    ASSERT_EQ(boxes.Shown.size(), 1u) << LastBox();
    EXPECT_EQ(LastBox(), "Draw agreed.");
}

TEST_F(LibraryWindowTest, ReplacingOneGameStreamsTheRestOfTheFile) {
    // A library of its own, since this one changes.
    const std::string library = path + ".replace.pgn";
    const size_t count = WriteBigLibrary(library, 120u << 20);
    const auto size = std::filesystem::file_size(library);
    pick = static_cast<int>(count - 5);
    form->FileCommands().LoadGame(library);
    ASSERT_EQ(form->Model().Info()[giWhite], "Player " + std::to_string(count - 5));
    // The game is changed and saved over its own place in the file.
    form->Model().Info()[giSite] = "Changed";
    boxes.QueueAnswer(mrRetry); // Replace
    boxes.QueueAnswer(mrYes);   // just this game
    const long before = PeakKilobytes();
    form->FileCommands().Save();
    const long grown = PeakKilobytes() - before;
    if (!Sanitized) {
        EXPECT_LT(grown * 1024, static_cast<long>(size / 3)) << grown << " kB";
    }
    // The file has all its games, the one saved changed in its place.
    TGameLibrary after;
    ASSERT_EQ(after.Open(library), loLoaded);
    EXPECT_EQ(after.GameCount(), count);
    GameText game;
    ASSERT_TRUE(after.ReadGame(count - 5, game));
    EXPECT_EQ(TagValue(game.Line(1)), "Changed");
    EXPECT_EQ(TagValue(game.Line(4)), "Player " + std::to_string(count - 5));
    ASSERT_TRUE(after.ReadGame(count - 6, game));
    EXPECT_EQ(TagValue(game.Line(1)), "Here");
    std::filesystem::remove(library);
}

TEST_F(LibraryWindowTest, AppendingToALibraryStreamsTheFile) {
    const std::string library = path + ".append.pgn";
    const size_t count = WriteBigLibrary(library, 120u << 20);
    const auto size = std::filesystem::file_size(library);
    const std::string small = path + ".alone.pgn";
    std::ofstream(small) << "[Event \"Alone\"]\n[White \"Appended\"]\n\n1. d4 d5 *\n";
    form->FileCommands().LoadGame(small);
    std::filesystem::remove(small);
    // Saved under the library's name, appended.
    boxes.QueueAnswer(mrAbort); // Append
    const long before = PeakKilobytes();
    ASSERT_TRUE(form->FileCommands().SaveGame(library));
    const long grown = PeakKilobytes() - before;
    if (!Sanitized) {
        EXPECT_LT(grown * 1024, static_cast<long>(size / 3)) << grown << " kB";
    }
    // The file as it was, byte for byte, and the game after it.
    EXPECT_GT(std::filesystem::file_size(library), size);
    TGameLibrary after;
    ASSERT_EQ(after.Open(library), loLoaded);
    ASSERT_EQ(after.GameCount(), count + 1);
    EXPECT_EQ(after.Index()->Offset(count), size);
    EXPECT_EQ(after.Table().Cell(count, lcWhite), "Appended");
    EXPECT_EQ(after.Table().Cell(count - 1, lcWhite), "Player " + std::to_string(count - 1));
    std::filesystem::remove(library);
}

// A test suite of positions as large: its lines are listed with what they say, and one far
// into the file opens at its position with its comment.
TEST_F(LibraryWindowTest, APositionFarIntoALargeTestSuiteOpensFromTheList) {
    const std::string suite = path + ".suite.epd";
    const size_t lines = WriteBigPositionFile(suite, 40u << 20);
    pick = static_cast<int>(lines - 2);
    form->FileCommands().LoadGame(suite);
    EXPECT_EQ(listed, static_cast<int>(lines));
    EXPECT_EQ(firstColumn, "Id");
    EXPECT_EQ(form->Model().PositionFEN(),
              "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1");
    EXPECT_TRUE(form->Model().CurrentComment().starts_with("The queen and the bishop"))
        << form->Model().CurrentComment();
    std::filesystem::remove(suite);
}

} // namespace
} // namespace velmor
