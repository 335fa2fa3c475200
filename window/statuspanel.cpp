// The status column's widgets and their layout.
#include "window/statuspanel.h"

#include "settings/settingsrecord.h"
#include "window/statusaccess.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace velmor {

namespace {

// The new frame belongs to parent, so Qt deletes it along with the panel. This holds for the other
// widgets made here with new as well.
QFrame* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

// A memo that only shows text: without focus it takes no keys from the window. It gets no layout,
// so whoever makes it must set its geometry, as Arrange does for the narration and the layout.
QPlainTextEdit* NewMemo(QFrame* bevel, const char* name) {
    auto* memo = new QPlainTextEdit(bevel);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    return memo;
}

// The left column starts 8 pixels in; the message panel's height holds three rows.
constexpr int Inset = 8;
// RowHeight is 24 * 4 / 5 = 19 in whole numbers, so this comes to 3 * 19 + 12 = 69 pixels and
// WorkingHeight to 4 * 19 + 12 = 88.
constexpr int MessageHeight = 3 * TStatusPanel::RowHeight + 12;
constexpr int WorkingHeight = 4 * TStatusPanel::RowHeight + 12;

// Plain text is set because a QLabel otherwise guesses the format and could take text with angle
// brackets for markup.
QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

// The callback is tested first, since calling an empty std::function throws. Qt delivers a
// double-click as press, release, double-click, release, so OnClick runs both before and after
// OnDblClick.
void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
    QLabel::mouseReleaseEvent(event);
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick();
    QLabel::mouseDoubleClickEvent(event);
}

// ClockPanel is declared ahead of Clocks in the class and so exists when Clocks is built on it;
// swapping the two members would hand over an unset pointer. The remaining widgets are made in the
// body, and all of them must exist before Arrange runs at its end.
TStatusPanel::TStatusPanel(const GameRecord& record, QWidget* parent)
    : QFrame(parent), ClockPanel(new QWidget(this)), Clocks(ClockPanel) {
    setObjectName(QStringLiteral("StatusPanel"));

    TurnPanel = new TClickLabel(this);
    TurnPanel->setObjectName(QStringLiteral("TurnPanel"));
    TurnPanel->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour that SetTurnColours puts in its
    // palette.
    TurnPanel->setAutoFillBackground(true);
    TurnPanel->setFrameShape(QFrame::Panel);
    TurnPanel->setFrameShadow(QFrame::Raised);

    ModeBevel = NewPanel(this, "ModeBevel");
    auto* modeLayout = new QVBoxLayout(ModeBevel);
    modeLayout->setContentsMargins(2, 2, 2, 2);
    ModeLabel = new TClickLabel(ModeBevel);
    ModeLabel->setObjectName(QStringLiteral("ModeLabel"));
    ModeLabel->setAlignment(Qt::AlignCenter);
    modeLayout->addWidget(ModeLabel);

    ClockPanel->setObjectName(QStringLiteral("ClockPanel"));

    MovesPanel = NewPanel(this, "MovesPanel");
    auto* movesLayout = new QVBoxLayout(MovesPanel);
    movesLayout->setContentsMargins(0, 0, 0, 0);
    DrawGrid = new TMoveListGrid(record, MovesPanel);
    // 24 * 16 / 5 - 1 = 75 pixels for each of the two move columns; column 0 then gets 232 - 4 -
    // 150 - 16 = 62.
    const int columnWidth = TurnHeight * 16 / 5 - 1;
    DrawGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    DrawGrid->horizontalHeader()->setDefaultSectionSize(columnWidth);
    DrawGrid->setColumnWidth(0, TurnWidth - 4 - 2 * columnWidth - 16);
    DrawGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid->setColumnWidth(1, columnWidth);
    DrawGrid->setColumnWidth(2, columnWidth);
    movesLayout->addWidget(DrawGrid);
    EvalGraph = new TEvalGraph(this);
    EvalGraph->hide();

    WorkingPanel = NewPanel(this, "WorkingPanel");
    auto* workingLayout = new QVBoxLayout(WorkingPanel);
    workingLayout->setContentsMargins(4, 2, 4, 2);
    workingLayout->setSpacing(1);
    SearchLabel = NewLabel(WorkingPanel, "SearchLabel");
    ValueLabel = NewLabel(WorkingPanel, "ValueLabel");
    BestLineLabel = NewLabel(WorkingPanel, "BestLineLabel");
    BestLineLabel->setWordWrap(true);
    // Shares the place of BestLineLabel in the layout: a hidden widget takes no room there, so
    // whichever is shown closes up the gap.
    AnalysisLines = new TAnalysisLines(WorkingPanel);
    AnalysisLines->hide();
    LinesLabel = NewLabel(WorkingPanel, "LinesLabel");
    LinesBox = new QSpinBox(WorkingPanel);
    LinesBox->setObjectName(QStringLiteral("LinesBox"));
    LinesBox->setRange(1, 10);
    LinesBox->setFocusPolicy(Qt::ClickFocus);
    LinesLabel->setBuddy(LinesBox);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the search text all spare width and keeps the line count at the right
    // edge.
    searchRow->addWidget(SearchLabel, 1);
    searchRow->addWidget(LinesLabel);
    searchRow->addWidget(LinesBox);
    workingLayout->addLayout(searchRow);
    // Left editable and able to take the focus, unlike the other memos: the comment is typed here,
    // and Variation1Click reads it back into the model.
    CommentMemo = new QPlainTextEdit(WorkingPanel);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->hide();
    // The casts give the list one element type; from mixed pointer types it could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(ValueLabel), static_cast<QWidget*>(BestLineLabel),
                       static_cast<QWidget*>(AnalysisLines), static_cast<QWidget*>(CommentMemo)})
        workingLayout->addWidget(w);

    MessagePanel = NewPanel(this, "MessagePanel");
    auto* messageLayout = new QVBoxLayout(MessagePanel);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    MessageMemo = new QPlainTextEdit(MessagePanel);
    MessageMemo->setObjectName(QStringLiteral("MessageMemo"));
    MessageMemo->setReadOnly(true);
    MessageMemo->setFocusPolicy(Qt::NoFocus);
    messageLayout->addWidget(MessageMemo);

    NarrationBevel = NewPanel(this, "NarrationBevel");
    NarrationMemo = NewMemo(NarrationBevel, "NarrationMemo");
    LayoutBevel = NewPanel(this, "LayoutBevel");
    LayoutMemo = NewMemo(LayoutBevel, "LayoutMemo");

    resize(TurnWidth + 16, 400);
    // Called directly because Qt holds back the resize event of a widget that is not yet shown.
    Arrange();
    // Comes last, as it names the memos and connects to MessageMemo. The announcer it returns is a
    // child of this panel, so the pointer need not be kept.
    ExposeStatusTexts(*this);
}

// The order matters: ClocksTop reads the mode bevel's geometry, and ResetWorkingPanel reads the
// positions of the message and working panels and the height of the clock band. The panel's own
// size is never changed here, so resizeEvent can call this without looping.
void TStatusPanel::Arrange() {
    const TSettingsRecord& s = SettingsRecord;
    const int w = TurnWidth, h = height();
    // 1. The turn panel and the mode bevel at the top of the left column.
    TurnPanel->setGeometry(Inset, Inset, w, TurnHeight);
    ModeBevel->setGeometry(Inset, Inset + TurnHeight + 4, w, TurnHeight);
    // 2. The message panel 8 pixels above the bottom, the working panel 12 above it; the
    //    moves list between the clocks and them.
    MessagePanel->setGeometry(Inset, h - 8 - MessageHeight, w, MessageHeight);
    WorkingPanel->setGeometry(Inset, MessagePanel->y() - 12 - WorkingHeight, w, WorkingHeight);
    RedrawClocks();
    ResetWorkingPanel();
    // 3. With the narration, its memo and the layout memo beside the column.
    const bool narration = s.ShowNarration;
    NarrationBevel->setVisible(narration);
    LayoutBevel->setVisible(narration);
    if (narration) {
        // A panel 600 wide gives 600 - 232 - 24 = 344 pixels from x = 248, ending 8 short of the
        // edge. At the initial width of 248 the result would be negative, hence the limit at 0.
        const int left = w + 16, width = std::max(this->width() - w - 24, 0);
        LayoutBevel->setGeometry(left, h - 8 - MessageHeight, width, MessageHeight);
        NarrationBevel->setGeometry(left, 8, width, std::max(LayoutBevel->y() - 12 - 8, 0));
        for (QFrame* bevel : {NarrationBevel, LayoutBevel}) {
            auto* memo = bevel->findChild<QPlainTextEdit*>();
            // The 2 pixels on each side keep the memo off the bevel's sunken frame.
            memo->setGeometry(bevel->rect().adjusted(2, 2, -2, -2));
        }
    }
}

// Both arguments are kept so that the overload without arguments can repeat the placing once
// evaluations appear or go.
void TStatusPanel::PlaceColumn(const QRect& column, int roomBelow) {
    columnRect = column;
    spareBelow = std::max(roomBelow, 0);
    const QRect placed = column.adjusted(0, 0, 0, EvalGraph->HasEvaluations() ? spareBelow : 0);
    setGeometry(placed);
    // Needed even after setGeometry: an unchanged size brings no resize event, yet the graph may
    // have come or gone.
    Arrange();
}

// The sum mirrors Arrange and the test in ResetWorkingPanel, and must change with them. With the
// clocks hidden it is 64 + 57 + 6 + 12 + 88 + 8 + 69 = 304; at that height the working panel
// starts at y = 127, exactly the least that ResetWorkingPanel accepts.
int TStatusPanel::WorkingPanelRoom() const {
    const int movesTop = ClocksTop() + (ClockPanel->isVisibleTo(this) ? ClockPanel->height() : 0);
    return movesTop + 3 * RowHeight + 6 + 12 + WorkingHeight + 8 + MessageHeight;
}

int TStatusPanel::ClocksTop() const {
    // QRect::bottom() is the last row inside the rectangle, hence the 1: the bevel covers 36 to
    // 59, and the result is 64.
    return ModeBevel->geometry().bottom() + 1 + 4;
}

// Side 0 gets black text on white, any other value white on black.
void TStatusPanel::SetTurnColours(uint8_t side) {
    QPalette palette = TurnPanel->palette();
    palette.setColor(QPalette::Window, side == 0 ? Qt::white : Qt::black);
    palette.setColor(QPalette::WindowText, side == 0 ? Qt::black : Qt::white);
    TurnPanel->setPalette(palette);
}

void TStatusPanel::RedrawClocks() {
    // The faces stand 2 pixels into their band, so that the analogue game clock can reach 2
    // pixels above them: the band starts that much above ClocksTop.
    const int room = Clocks.Layout(0, 2, TurnWidth, TurnHeight);
    // Layout answers with the height the clocks take up, and 0 hides the band. ResetWorkingPanel
    // starts the moves list from this height, so it has to run afterwards.
    ClockPanel->setGeometry(Inset, ClocksTop() - 2, TurnWidth, room);
    ClockPanel->setVisible(room > 0);
}

void TStatusPanel::ResetWorkingPanel() {
    const TSettingsRecord& s = SettingsRecord;
    // isVisibleTo asks whether the band would show along with this panel; isVisible would be false
    // until the window itself is shown, and the list would then start on top of the clocks.
    const int movesTop = ClocksTop() + (ClockPanel->isVisibleTo(this) ? ClockPanel->height() : 0);
    const bool room = WorkingPanel->y() >= movesTop + 3 * RowHeight + 6;
    const bool shown = (s.ShowWorking || s.ShowComment) && room;
    WorkingPanel->setVisible(shown);
    // The space above ends 4 pixels over the working panel, or over the message panel when the
    // working panel is hidden.
    int bottom = (shown ? WorkingPanel->y() : MessagePanel->y()) - 4;
    // The graph takes its room from the moves list (grown by the room beside the taken
    // pieces), which keeps five rows; it shrinks to what is left down to a height where it
    // still says something.
    const int graphHeight =
        std::min<int>(TEvalGraph::GraphHeight, bottom - movesTop - 5 * RowHeight - 4);
    // At a height of 400 with no clocks and the working panel shown, bottom is 219 and the graph
    // may take 219 - 64 - 95 - 4 = 56 pixels, if that is not above GraphHeight nor below
    // LeastHeight.
    const bool graph = EvalGraph->HasEvaluations() && graphHeight >= TEvalGraph::LeastHeight;
    EvalGraph->setVisible(graph);
    if (graph) {
        // Takes off the graph and a gap of 4, so that the moves list ends 4 pixels above it.
        bottom -= graphHeight + 4;
        EvalGraph->setGeometry(Inset, bottom + 4, TurnWidth, graphHeight);
    }
    // In a very short panel bottom can lie above movesTop; the list then gets height 0 rather than
    // a negative one.
    MovesPanel->setGeometry(Inset, movesTop, TurnWidth, std::max(bottom - movesTop, 0));
}

void TStatusPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Arrange();
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
    QFrame::mouseReleaseEvent(event);
}

} // namespace velmor
