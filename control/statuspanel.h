// The status column of the main window: the turn panel, the mode label, the clocks, the
// moves list, the engine's working display with the comment memo, and the message memo.
#pragma once

#include "control/gameclocks.h"
#include "control/movelistgrid.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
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

    TClickLabel* TurnPanel;
    QFrame* ModeBevel;
    TClickLabel* ModeLabel;
    QWidget* ClockPanel;
    TGameClocks Clocks;
    QFrame* MovesPanel;
    TMoveListGrid* DrawGrid;
    QFrame* WorkingPanel;
    QLabel* SearchLabel;
    QLabel* ValueLabel;
    QLabel* BestLineLabel;
    QPlainTextEdit* CommentMemo;
    QFrame* MessagePanel;
    QPlainTextEdit* MessageMemo;

    // White or Black to move: the turn panel's colours.
    void SetTurnColours(uint8_t side);
    // Places the clocks under the mode label and makes room for them.
    void RedrawClocks();
    // Shows the working display when the settings ask for it or a comment is shown.
    void ResetWorkingPanel();

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace velmor
