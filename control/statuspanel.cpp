// The status column's widgets and their layout.
#include "control/statuspanel.h"

#include "settings/settingsrecord.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Builds the status column as one vertical stack of fixed width and keeps its variable parts up to
// date. The constructor creates the child widgets under Qt parents, which delete them, and ends
// with RedrawClocks and ResetWorkingPanel to set the first size and visibility of those two areas.
// Mouse events go out through std::function callbacks that may be left unset. Row heights, column
// widths and minimum heights derive from the two constants here.
constexpr int PanelWidth = 248;
constexpr int TurnHeight = 24;

QFrame* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text keeps Qt from guessing at rich text, so characters such as < appear literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // OnClick is tested first because calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
    QLabel::mouseReleaseEvent(event);
}

// Qt delivers press, release, double-click, release, so a double-click also runs OnClick, once
// before OnDblClick and once after it.
void TClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick();
    QLabel::mouseDoubleClickEvent(event);
}

// Members initialise in declaration order, so ClockPanel must stay declared before Clocks, which
// receives it. The other widget pointers are unset until the body assigns them.
TStatusPanel::TStatusPanel(const GameRecord& record, QWidget* parent)
    : QFrame(parent), ClockPanel(new QWidget(this)), Clocks(ClockPanel) {
    setObjectName(QStringLiteral("StatusPanel"));
    setFixedWidth(PanelWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    TurnPanel = new TClickLabel(this);
    TurnPanel->setObjectName(QStringLiteral("TurnPanel"));
    TurnPanel->setAlignment(Qt::AlignCenter);
    TurnPanel->setFixedHeight(TurnHeight);
    // Without this the label would not paint the background colour that SetTurnColours puts in the
    // palette.
    TurnPanel->setAutoFillBackground(true);
    TurnPanel->setFrameShape(QFrame::Panel);
    TurnPanel->setFrameShadow(QFrame::Raised);
    layout->addWidget(TurnPanel);

    ModeBevel = NewPanel(this, "ModeBevel");
    auto* modeLayout = new QVBoxLayout(ModeBevel);
    modeLayout->setContentsMargins(2, 2, 2, 2);
    ModeLabel = new TClickLabel(ModeBevel);
    ModeLabel->setObjectName(QStringLiteral("ModeLabel"));
    ModeLabel->setAlignment(Qt::AlignCenter);
    modeLayout->addWidget(ModeLabel);
    layout->addWidget(ModeBevel);

    ClockPanel->setObjectName(QStringLiteral("ClockPanel"));
    layout->addWidget(ClockPanel);

    MovesPanel = NewPanel(this, "MovesPanel");
    auto* movesLayout = new QVBoxLayout(MovesPanel);
    movesLayout->setContentsMargins(0, 0, 0, 0);
    DrawGrid = new TMoveListGrid(record, MovesPanel);
    // Integer arithmetic: 24 * 4 / 5 gives 19 for a row, and 24 * 16 / 5 - 1 gives 75 for a
    // column.
    const int rowHeight = TurnHeight * 4 / 5;
    const int columnWidth = TurnHeight * 16 / 5 - 1;
    DrawGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    DrawGrid->horizontalHeader()->setDefaultSectionSize(columnWidth);
    // Column 0 gets what the other two leave: 248 - 12 - 150 - 16 = 70 pixels.
    DrawGrid->setColumnWidth(0, PanelWidth - 12 - 2 * columnWidth - 16);
    DrawGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid->setColumnWidth(1, columnWidth);
    DrawGrid->setColumnWidth(2, columnWidth);
    movesLayout->addWidget(DrawGrid);
    // The only stretch factor in the column, so the moves list takes the spare height when the
    // window grows.
    layout->addWidget(MovesPanel, 1);

    WorkingPanel = NewPanel(this, "WorkingPanel");
    auto* workingLayout = new QVBoxLayout(WorkingPanel);
    workingLayout->setContentsMargins(4, 2, 4, 2);
    workingLayout->setSpacing(1);
    SearchLabel = NewLabel(WorkingPanel, "SearchLabel");
    ValueLabel = NewLabel(WorkingPanel, "ValueLabel");
    BestLineLabel = NewLabel(WorkingPanel, "BestLineLabel");
    BestLineLabel->setWordWrap(true);
    CommentMemo = new QPlainTextEdit(WorkingPanel);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->hide();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(SearchLabel), static_cast<QWidget*>(ValueLabel),
                       static_cast<QWidget*>(BestLineLabel), static_cast<QWidget*>(CommentMemo)})
        workingLayout->addWidget(w);
    // Room for four rows: 4 * 19 + 12 = 88 pixels.
    WorkingPanel->setMinimumHeight(4 * rowHeight + 12);
    layout->addWidget(WorkingPanel);

    MessagePanel = NewPanel(this, "MessagePanel");
    auto* messageLayout = new QVBoxLayout(MessagePanel);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    MessageMemo = new QPlainTextEdit(MessagePanel);
    MessageMemo->setObjectName(QStringLiteral("MessageMemo"));
    MessageMemo->setReadOnly(true);
    // The memo only displays text, so clicking it or tabbing must not take the keyboard focus.
    MessageMemo->setFocusPolicy(Qt::NoFocus);
    MessageMemo->setFixedHeight(3 * rowHeight + 8);
    messageLayout->addWidget(MessageMemo);
    layout->addWidget(MessagePanel);

    // Both calls use widgets made above, so they must stay after them.
    RedrawClocks();
    ResetWorkingPanel();
}

void TStatusPanel::SetTurnColours(uint8_t side) {
    QPalette palette = TurnPanel->palette();
    palette.setColor(QPalette::Window, side == 0 ? Qt::white : Qt::black);
    palette.setColor(QPalette::WindowText, side == 0 ? Qt::black : Qt::white);
    TurnPanel->setPalette(palette);
}

void TStatusPanel::RedrawClocks() {
    // The clocks stand 4 pixels below the mode bevel, across the turn panel's width.
    const int top = 4;
    // The width is the panel's 248 less the layout's 4-pixel margin on either side, 240.
    const int room = Clocks.Layout(0, top, PanelWidth - 8, TurnHeight);
    // With no room needed the panel shrinks to nothing and is hidden; a result of 40 makes it 44
    // high, the top gap included.
    ClockPanel->setFixedHeight(room > 0 ? room + top : 0);
    ClockPanel->setVisible(room > 0);
}

void TStatusPanel::ResetWorkingPanel() {
    // Either setting is enough to show the panel, which holds both the search labels and the
    // comment memo.
    WorkingPanel->setVisible(SettingsRecord.ShowWorking || SettingsRecord.ShowComment);
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
    QFrame::mouseReleaseEvent(event);
}

} // namespace velmor
