// The main window laid out around the sprite board: the window fits the board and the status
// column for any square size, the square size follows a window the user resizes, the
// panels stand where the board geometry puts them, and the keys reach the move cursor
// whatever control has the focus.
#include "tests/board/boardfixture.h"

#include <QTest>
#include <fstream>

namespace velmor::testing {
namespace {

class FormLayout : public BoardWindow {
protected:
    // What the main panel measures when it fits the board and the status column.
    QSize Fitted() const {
        const TSettingsRecord& s = SettingsRecord;
        return {BoardAreaWidth(s) + StatusWidth(s, Form->FrameSizes()),
                BoardAreaHeight(s) + TakenTrayHeight(s)};
    }
    // Resizes the window so that its main panel gets the size asked for.
    void ResizeMainPanel(QSize panel) {
        Form->resize(Form->size() + panel - Form->MainPanel()->size());
        QCoreApplication::processEvents();
    }
};

TEST_F(FormLayout, WindowFitsTheBoardAndPlacesThePanels) {
    struct Case {
        int SquareSize, EdgeSize;
        bool ShowStatus, ShowNarration, ShowTaken, ShowPlayers, ScaleSquares;
    };
    const Case cases[] = {
        {40, 16, true, false, true, true, true},  {24, 16, true, true, true, true, false},
        {48, 8, false, false, true, false, true}, {60, 0, true, true, false, false, false},
        {12, 4, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        TSettingsRecord& s = SettingsRecord;
        s.SquareSize = c.SquareSize;
        s.EdgeSize = c.EdgeSize;
        s.ShowStatus = c.ShowStatus;
        s.ShowNarration = c.ShowNarration;
        s.ShowTaken = c.ShowTaken;
        s.ShowPlayers = c.ShowPlayers;
        s.ScaleSquares = c.ScaleSquares;
        MakeBoard();
        SCOPED_TRACE(c.SquareSize);
        const int S = s.SquareSize;
        EXPECT_EQ(S, std::max(c.SquareSize, 20));
        // The board panel holds the board area and the tray; the status column stands right
        // against it, as high as the board area.
        EXPECT_EQ(Form->MainPanel()->size(), Fitted());
        EXPECT_EQ(Form->BoardPanel()->geometry(),
                  QRect(0, 0, BoardAreaWidth(s), BoardAreaHeight(s) + TakenTrayHeight(s)));
        EXPECT_EQ(Board->SquareShapeAt({8, 8})->geometry().right() + 1, c.EdgeSize + 8 * S);
        TStatusPanel& status = Form->Status();
        EXPECT_EQ(status.isVisibleTo(Form.get()), c.ShowStatus);
        if (c.ShowStatus) {
            EXPECT_EQ(status.geometry(),
                      StatusPanelRect(s, Form->FrameSizes(), false, Form->MainPanel()->width()));
            EXPECT_EQ(status.x(), BoardAreaWidth(s));
            // The message panel 8 pixels above the bottom, the moves list under the clocks.
            EXPECT_EQ(status.MessagePanel->geometry().bottom() + 1, status.height() - 8);
            EXPECT_EQ(status.MovesPanel->y(), Form->Status().ClocksTop() + Form->ClocksHeight());
            EXPECT_EQ(status.NarrationBevel->isVisibleTo(&status), c.ShowNarration);
        }
        EXPECT_EQ(Form->FreezePanel()->geometry(), FreezePanelRect(s));
    }
}

TEST_F(FormLayout, SquaresFollowTheWindowAndTheWindowSnapsToThem) {
    TSettingsRecord& s = SettingsRecord;
    s.ShowTaken = false;
    s.ShowNarration = false; // the window stays within the offscreen screen
    s.ScaleSquares = true;
    s.SquareSize = 24;
    MakeBoard();
    ASSERT_EQ(s.SquareSize, 24);
    // Room of 400 × 300 for the squares once the edges and the status column have theirs.
    const int statusWidth = StatusWidth(s, Form->FrameSizes());
    ResizeMainPanel({400 + statusWidth + 2 * BoardLeft(s), 300 + 2 * BoardTop(s)});
    EXPECT_EQ(s.SquareSize, 40);
    EXPECT_EQ(Form->MainPanel()->size(), Fitted());
    EXPECT_EQ(Board->SquareShapeAt({8, 1})->geometry(),
              QRect(BoardLeft(s) + 7 * 40, BoardTop(s) + 7 * 40, 40, 40));
    // A window that is only a little larger keeps its squares and snaps back.
    ResizeMainPanel(Fitted() + QSize(20, 10));
    EXPECT_EQ(s.SquareSize, 40);
    EXPECT_EQ(Form->MainPanel()->size(), Fitted());
}

TEST_F(FormLayout, AMaximisedWindowFitsTheBoardInItsSmallerDirection) {
    TSettingsRecord& s = SettingsRecord;
    s.ShowTaken = false;
    s.ScaleSquares = true;
    MakeBoard();
    Form->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Form->isMaximized());
    const QSize panel = Form->MainPanel()->size();
    const TFrameSizes f = Form->FrameSizes();
    const int w = panel.width() - StatusWidth(s, f) - 2 * BoardLeft(s);
    const int h = panel.height() - 2 * BoardTop(s);
    EXPECT_EQ(s.SquareSize, std::min(w, h) / 32 * 4);
    // The window keeps its size; the narration column takes what is left beside the board.
    EXPECT_EQ(Form->MainPanel()->size(), panel);
    EXPECT_EQ(Form->Status().geometry(),
              QRect(BoardAreaWidth(s), 0, panel.width() - BoardAreaWidth(s), BoardAreaHeight(s)));
}

TEST_F(FormLayout, FixedSquaresKeepTheirSize) {
    SettingsRecord.ScaleSquares = false;
    SettingsRecord.SquareSize = 32;
    MakeBoard();
    const QSize fitted = Fitted();
    ResizeMainPanel(fitted + QSize(200, 200));
    EXPECT_EQ(SettingsRecord.SquareSize, 32);
    EXPECT_EQ(Form->MainPanel()->size(), fitted);
}

TEST_F(FormLayout, ReloadedSettingsLayTheWindowOutAgain) {
    // A game that brought its own settings; the user goes back to the stored ones.
    const std::string file = ::testing::TempDir() + "relayout.ini";
    std::ofstream(file) << "[Board]\nSquareSize=48\n";
    LoadSettings(SettingsRecord, file);
    SettingsRecord.SquareSize = 24;
    GameSettingsActive = true;
    MakeBoard();
    ASSERT_EQ(SettingsRecord.SquareSize, 24);
    Boxes.QueueAnswer(mrYes);
    Form->FileCommands().New();
    QCoreApplication::processEvents();
    EXPECT_EQ(SettingsRecord.SquareSize, 48);
    EXPECT_EQ(Board->SquareShapeAt({1, 1})->width(), 48);
    EXPECT_EQ(Form->MainPanel()->size(), Fitted());
}

TEST_F(FormLayout, ClockFacesStandWhereTheLayoutSaysAndBlackReadsWhite) {
    for (bool digital : {false, true}) {
        SettingsRecord.ShowDigital = digital;
        SettingsRecord.ShowAnalogue = !digital;
        MakeBoard();
        SCOPED_TRACE(digital);
        TStatusPanel& status = Form->Status();
        TGameClocks& clocks = Form->Clocks();
        const int top = Form->Status().ClocksTop();
        auto topOf = [&](QWidget* face) { return face->mapTo(&status, QPoint(0, 0)).y(); };
        // Analogue: the players' faces at the top of the band, the game clock 2 above it;
        // digital: the game clock at the top, the players' clocks a turn panel and 4 below.
        EXPECT_EQ(topOf(clocks.GameClockFace), digital ? top : top - 2);
        EXPECT_EQ(topOf(clocks.WhiteClockFace), digital ? top + TStatusPanel::TurnHeight + 4 : top);
        EXPECT_EQ(topOf(clocks.BlackClockFace), topOf(clocks.WhiteClockFace));
    }
    // Black's figures are white on its black face, brighter than its silver hands.
    TClockFace* black = Form->Clocks().BlackClockFace;
    ASSERT_TRUE(black->Digital());
    const QImage face = black->grab().toImage();
    int brightest = 0;
    for (int y = 2; y < face.height() - 2; ++y)
        for (int x = 2; x < face.width() - 2; ++x)
            brightest = std::max(brightest, qGray(face.pixel(x, y)));
    EXPECT_EQ(brightest, 255);
}

TEST_F(FormLayout, ArrowKeysWalkTheCursorWhereverTheFocusIs) {
    QWidget* grid = Form->Status().DrawGrid;
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Space);
    ASSERT_TRUE(Board->MoveCursorVisible());
    EXPECT_EQ(Board->MoveCursorSquare(), (SquarePair{5, 2}));
    const std::pair<Qt::Key, SquarePair> steps[] = {
        {Qt::Key_Up, {5, 3}},    {Qt::Key_Left, {4, 3}}, {Qt::Key_Down, {4, 2}},
        {Qt::Key_Down, {4, 1}},  {Qt::Key_Down, {4, 8}}, // wraps to the far edge
        {Qt::Key_Right, {5, 8}}, {Qt::Key_Home, {5, 8}},
    };
    for (const auto& [key, square] : steps) {
        QTest::keyClick(grid, key);
        EXPECT_EQ(Board->MoveCursorSquare(), square) << key;
    }
    // The space bar picks up the piece under the cursor and drops it where the cursor goes.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                        Qt::Key_Down, Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space})
        QTest::keyClick(grid, key);
    EXPECT_EQ(Form->Model().Record().CurrentPly, 0);
    EXPECT_EQ(Form->Model().CurrentBoard().At(5, 4).Piece, Pawn);
}

} // namespace
} // namespace velmor::testing
