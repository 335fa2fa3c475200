// The caption after saving, and Paste Game with what users paste besides a full PGN game: a
// PGN without tags and a FEN, good or refused.
#include "notation/movetext.h"
#include "tests/platform/tempfolder.h"
#include "tests/window/fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <filesystem>

namespace velmor {
namespace {

// Drives a real window through saving and pasting, and checks what it then shows: the caption, the
// moves and the position. The fixture opens the window before each test and answers its file
// dialogs from a path the test sets beforehand. The paste tests first save a short game under a
// name, so that a paste has a file name and a move either to replace or to leave alone.
class FilesTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Open();
        // With no path set, or for a dialog of another kind, the answer is a rejection, so a test
        // has to fill fileAnswer before it calls SaveAs.
        form->ModalDialogRunner = [this](QDialog& dialog) {
            auto* files = dynamic_cast<QFileDialog*>(&dialog);
            if (!files || fileAnswer.empty()) return int(QDialog::Rejected);
            files->selectFile(QString::fromStdString(fileAnswer));
            return int(QDialog::Accepted);
        };
    }

    std::string Path(const std::string& name) const { return folder.File(name); }
    std::string Caption() const { return form->windowTitle().toStdString(); }
    // The moves from FirstPly up to but not including EndPly, parted by single spaces and without
    // move numbers. A record with no moves gives an empty string, which the FEN case expects.
    std::string Moves() const {
        std::string moves;
        const GameRecord& record = form->Model().Record();
        for (int ply = record.FirstPly; ply < record.EndPly; ++ply)
            moves += (moves.empty() ? "" : " ") + PlyText(record, nmStandard, ply);
        return moves;
    }
    // A two-player game of 1. d4 saved under that name.
    void SavedGame(const std::string& name) {
        form->FileCommands().New();
        form->TwoPlayer1Click();
        ASSERT_TRUE(form->EnterMove("d4"));
        fileAnswer = Path(name);
        form->FileCommands().SaveAs();
        // An ASSERT here ends only this helper, not the test that called it.
        ASSERT_FALSE(form->Model().GameModified());
    }

    testing::TempFolder folder;
    std::string fileAnswer;
};

TEST_F(FilesTest, SavingTakesTheModifiedMarkFromTheCaption) {
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    ASSERT_EQ(Caption(), ApplicationTitle() + " *");
    fileAnswer = Path("first.vmr");
    form->FileCommands().SaveAs();
    EXPECT_EQ(Caption(), ApplicationTitle() + " - " + Path("first.vmr"));

    // Save under the game's own name does the same after another move.
    ASSERT_TRUE(form->EnterMove("e5"));
    ASSERT_EQ(Caption(), ApplicationTitle() + " - " + Path("first.vmr") + " *");
    form->FileCommands().Save();
    EXPECT_EQ(Caption(), ApplicationTitle() + " - " + Path("first.vmr"));
}

TEST_F(FilesTest, PastedTaglessGamesAndPositionsAreLoaded) {
    struct Case {
        const char* Name;
        const char* Clipboard;
        std::string Moves;
        std::string Fen;
    };
    // In the first case the comment in braces is no move, so four moves are left. Its FEN ends in
    // "2 3": two plies, Nf3 and Nc6, since the last pawn move, and move 3 next.
    const Case cases[] = {
        {"tagless PGN", "1. e4 e5 2. Nf3 {Development.} Nc6 *\n", "e4 e5 Nf3 Nc6",
         "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"},
        {"FEN", "4k3/8/8/8/8/8/4P3/4K2R b K - 0 40\n", "", "4k3/8/8/8/8/8/4P3/4K2R b K - 0 40"},
    };
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    for (const Case& c : cases) {
        SavedGame(std::string(c.Name) + ".vmr");
        QApplication::clipboard()->setText(QString::fromLatin1(c.Clipboard));
        // Emptied after the save, so that only a box from the paste itself can fail the check.
        boxes.Shown.clear();
        form->FileCommands().PasteGame();
        EXPECT_TRUE(boxes.Shown.empty()) << c.Name << ": " << LastBox();
        EXPECT_EQ(Moves(), c.Moves) << c.Name;
        EXPECT_EQ(form->Model().PositionFEN(), c.Fen) << c.Name;
        // The pasted game has no file; the caption says so and marks it only if it changed.
        EXPECT_EQ(form->FileCommands().GameFileName(), "") << c.Name;
        EXPECT_EQ(Caption(), ApplicationTitle() + (form->Model().GameModified() ? " *" : ""))
            << c.Name;
    }
}

TEST_F(FilesTest, ARefusedPastedPositionLeavesTheGameAsItWas) {
    SavedGame("named.vmr");
    // Taken after the save, so it holds the file name and no modified mark; the refused paste must
    // change neither.
    const std::string caption = Caption();
    const std::string fen = form->Model().PositionFEN();
    // Two white kings.
    QApplication::clipboard()->setText(QStringLiteral("4k3/8/8/8/8/8/8/3KK3 w - - 0 1"));
    form->FileCommands().PasteGame();
    EXPECT_EQ(LastBox(), MessageText(1001));
    EXPECT_EQ(Moves(), "d4");
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    EXPECT_EQ(form->FileCommands().GameFileName(), Path("named.vmr"));
    EXPECT_EQ(Caption(), caption);
}

} // namespace
} // namespace velmor
