// Laying the main window out around the board: the square size that follows the window, the
// tool bar, the board panel, the status column with its clocks, and a normal window fitted
// to the board, with squares small enough for it to fit the screen.
#include "window/chessform.h"

#include "settings/settingsrecord.h"

#include <QLabel>
#include <QLayout>
#include <QToolBar>

namespace velmor {

TFrameSizes TChessForm::FrameSizes() const {
    TFrameSizes f;
    // The bar lies outside the main panel; its thickness is what it takes from the window.
    const QSize bar = buttonPanel->isVisibleTo(this) ? buttonPanel->size() : QSize(0, 0);
    f.Button = bar;
    f.TurnIndicator = QSize(TStatusPanel::TurnWidth, TStatusPanel::TurnHeight);
    return f;
}

void TChessForm::FormResize() {
    if (busyCount > 0 || !resizeAttached) return;
    TSettingsRecord& s = SettingsRecord;
    const TFrameSizes f = FrameSizes();
    const bool maximised = isMaximized() || isFullScreen();
    const int oldSize = s.SquareSize;
    if (s.ScaleSquares) {
        // The client area holds the tool bar as well as the main panel.
        const QSize client =
            MainPanel()->size() + QSize(ButtonBarWidth(s, f), ButtonBarHeight(s, f));
        s.SquareSize = ScaledSquareSize(s, f, client, maximised);
    }
    // A window that already fits its board has nothing to lay out again.
    const QSize fitted(BoardAreaWidth(s) + StatusWidth(s, f),
                       BoardAreaHeight(s) + TakenTrayHeight(s));
    if (s.SquareSize == oldSize && !maximised && MainPanel()->size() == fitted) return;
    fitFromCorner = true;
    ResizeForm();
    fitFromCorner = false;
}

void TChessForm::ResizeForm() {
    if (busyCount > 0) return;
    ++busyCount;
    resizeAttached = false;
    TSettingsRecord& s = SettingsRecord;
    // 1. No square below 20 pixels.
    if (s.SquareSize < 20) s.SquareSize = 20;
    // 2. to 14. The window is laid out for the squares, and again with smaller ones while it
    //    would pass the screen's edge; then it is brought onto the screen, unless the user is
    //    sizing it from where it stands.
    LayoutWindow();
    for (int fitting = SquareSizeToFitScreen(); fitting != s.SquareSize;
         fitting = SquareSizeToFitScreen()) {
        s.SquareSize = fitting;
        LayoutWindow();
    }
    if (!fitFromCorner) KeepOnScreen();
    // 15. The current move stays in sight.
    status->DrawGrid->FocusGrid();
    SetFormBorder();
    resizeAttached = true;
    --busyCount;
}

void TChessForm::LayoutWindow() {
    TSettingsRecord& s = SettingsRecord;
    // 3. The tool bar at its side.
    ResetButtonBar();
    // 2. and 4. to 12. The board panel: squares, labels, pieces, texture, tray, arrow, bevels.
    boardView->LayoutBoard();
    const TFrameSizes f = FrameSizes();
    const QSize boardPanel(BoardAreaWidth(s), BoardAreaHeight(s) + TakenTrayHeight(s));
    boardArea->setGeometry(QRect(QPoint(0, 0), boardPanel));
    boardView->Widget()->setGeometry(boardArea->rect());
    freezePanel->setGeometry(FreezePanelRect(s));
    // 13. A normal window fits the board and the status column; a maximised one keeps its
    //     size and gives the status column what is left beside the board.
    const bool maximised = isMaximized() || isFullScreen();
    if (!maximised) {
        const QSize client(FormClientWidth(s, f) - ButtonBarWidth(s, f),
                           FormClientHeight(s, f) - ButtonBarHeight(s, f));
        // The frame's own layout tells the window size that gives the main panel exactly
        // the client size, menu bar and tool bar included; a fixed border from the last
        // layout must not hold it back.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        MainPanel()->setFixedSize(client);
        if (QLayout* frame = layout()) {
            frame->invalidate();
            resize(frame->totalMinimumSize());
        }
        // Squares that follow the window let the user size it again.
        if (s.ScaleSquares) {
            MainPanel()->setMinimumSize(0, 0);
            MainPanel()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
    status->setVisible(s.ShowStatus);
    if (s.ShowStatus) {
        // While the graph shows, the column reaches down beside the taken pieces.
        const QRect column = StatusPanelRect(s, f, maximised, MainPanel()->width());
        status->PlaceColumn(column, MainPanel()->height() - column.height());
        // 14. The clocks, the moves list, the working and message panels, the narration.
        status->Arrange();
    }
}

void TChessForm::ResetButtonBar() {
    const uint8_t where = SettingsRecord.ShowButtons;
    buttonPanel->setVisible(where == 1 || where == 2);
    if (where == 1 && toolBarArea(buttonPanel) != Qt::LeftToolBarArea)
        addToolBar(Qt::LeftToolBarArea, buttonPanel);
    if (where == 2 && toolBarArea(buttonPanel) != Qt::TopToolBarArea)
        addToolBar(Qt::TopToolBarArea, buttonPanel);
    buttonPanel->setOrientation(where == 1 ? Qt::Vertical : Qt::Horizontal);
}

int TChessForm::ClocksHeight() const {
    return velmor::ClocksHeight(SettingsRecord, FrameSizes());
}

void TChessForm::SetPlayerNames(const std::string& white, const std::string& black) {
    playerNames[White] = white;
    playerNames[Black] = black;
    boardView->CaptionPlayerLabels();
}

} // namespace velmor
