// The status column of the main window: the turn panel, the mode label, the clocks, the
// moves list, the engine's working display with the comment memo, the message memo, and,
// beside them, the narration and layout memos.
#pragma once

#include "widgets/analysislines.h"
#include "widgets/evalgraph.h"
#include "window/gameclocks.h"
#include "window/movelistgrid.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <functional>

namespace velmor {

// A label that reports clicks and double-clicks.
class TClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit TClickLabel(QWidget* parent = nullptr);
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TStatusPanel : public QFrame {
    Q_OBJECT

public:
    TStatusPanel(const GameRecord& record, QWidget* parent);

    // The turn indicator's size, by which the board geometry measures the column.
    static constexpr int TurnWidth = 232;
    static constexpr int TurnHeight = 24;
    // The moves list's row height.
    static constexpr int RowHeight = TurnHeight * 4 / 5;

    TClickLabel* TurnPanel;
    QFrame* ModeBevel;
    TClickLabel* ModeLabel;
    QWidget* ClockPanel;
    TGameClocks Clocks;
    QFrame* MovesPanel;
    TMoveListGrid* DrawGrid;
    // Under the moves list while the game has evaluations and the list keeps three rows.
    TEvalGraph* EvalGraph;
    QFrame* WorkingPanel;
    QLabel* SearchLabel;
    QLabel* ValueLabel;
    QLabel* BestLineLabel;
    // The best lines of an analysis in place of the best line, and how many to look for.
    TAnalysisLines* AnalysisLines;
    QLabel* LinesLabel;
    QSpinBox* LinesBox;
    QPlainTextEdit* CommentMemo;
    QFrame* MessagePanel;
    QPlainTextEdit* MessageMemo;
    QFrame* NarrationBevel;
    QPlainTextEdit* NarrationMemo;
    QFrame* LayoutBevel;
    QPlainTextEdit* LayoutMemo;

    // Places the controls in the panel's present size: the turn panel and mode bevel at the
    // top, the clocks below them, the message panel 8 pixels above the bottom, the working
    // panel 12 above that, the moves list between; with the narration the two memos beside.
    void Arrange();
    // The clock band: from 4 pixels below the mode bevel, clocksHeight high (0: hidden).
    int ClocksTop() const;
    // The least height of the panel at which the working panel, with the comment, has room
    // below three rows of moves.
    int WorkingPanelRoom() const;

    // White or Black to move: the turn panel's colours.
    void SetTurnColours(uint8_t side);
    // Places the clocks in their band under the mode bevel.
    void RedrawClocks();
    // Shows the working display when the settings ask for it or a comment is shown and the
    // moves list keeps three rows above it; the moves list reaches down to what follows it.
    void ResetWorkingPanel();

    std::function<void()> OnClick;
    // Places the panel in its column, which the evaluation graph, while it shows, lengthens
    // by the room below (beside the taken pieces, where the window has nothing else).
    void PlaceColumn(const QRect& column, int roomBelow);
    // Again after the graph came or went.
    void PlaceColumn() { PlaceColumn(columnRect, spareBelow); }

private:
    QRect columnRect;
    int spareBelow = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace velmor
