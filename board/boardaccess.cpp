// The board for screen readers: the accessible table of the board panel and its cells, the
// cells' actions, and the focus and selection events that follow the move cursor and the
// picked piece.
#include "board/boardaccess.h"

#include "board/chessboard.h"
#include "board/tags.h"
#include "settings/language.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace velmor {

namespace {

constexpr int Files = 8;
constexpr int Cells = Files * Files;

// The board panel: a table whose rows and columns are those the user sees, so that a screen
// reader's table navigation walks the board the way the arrow keys walk the cursor.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(TChessBoard* board) : QAccessibleWidget(board, QAccessible::Table) {}

    TChessBoard* Board() const { return static_cast<TChessBoard*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Only the squares are children: the pieces, labels and cursor are told by the cells.
    int childCount() const override { return Cells; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < Cells ? cellAt(index / Files, index % Files) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->object() == nullptr || child->object()->parent() != Board()) return -1;
        auto* shape = qobject_cast<const TSquareShape*>(child->object());
        if (!shape || shape == Board()->MoveCursor) return -1;
        QPoint cell = Board()->ViewCell(Board()->SquareOfControl(shape));
        return cell.x() < 0 ? -1 : cell.y() * Files + cell.x();
    }
    QAccessibleInterface* focusChild() const override {
        TChessBoard* board = Board();
        if (board->hasFocus() && board->MoveCursorVisible())
            if (TSquareShape* shape = board->SquareShapeAt(board->MoveCursorSquare()))
                return QAccessible::queryAccessibleInterface(shape);
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Files || column < 0 || column >= Files) return nullptr;
        TSquareShape* shape = Board()->SquareShapeAt(Board()->ViewSquare(row, column));
        return shape ? QAccessible::queryAccessibleInterface(shape) : nullptr;
    }
    // The one selected cell is the square of the piece picked up.
    int selectedCellCount() const override { return Board()->FlashSquare() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (TSquareShape* shape = Board()->FlashSquare())
            return {QAccessible::queryAccessibleInterface(shape)};
        return {};
    }
    QString columnDescription(int column) const override {
        SquarePair square = Board()->ViewSquare(0, column);
        return IsBoardSquare(square) ? QString(QChar('a' + square.File - 1)) : QString();
    }
    QString rowDescription(int row) const override {
        SquarePair square = Board()->ViewSquare(row, 0);
        return IsBoardSquare(square) ? QString::number(square.Rank) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Files; }
    int rowCount() const override { return Files; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// One square of the board: named by TChessBoard::UpdateAccessibleTexts, focused under the
// move cursor, selected while its piece is picked up.
class TSquareAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit TSquareAccessible(TSquareShape* shape) : QAccessibleWidget(shape, QAccessible::Cell) {}

    TChessBoard* Board() const { return static_cast<TChessBoard*>(widget()->parentWidget()); }
    SquarePair Square() const { return Board()->SquareOfControl(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        TChessBoard* board = Board();
        state.focusable = true;
        state.focused = board->hasFocus() && board->MoveCursorVisible() &&
                        board->MoveCursorSquare() == Square();
        state.selectable = true;
        state.selected = board->FlashSquare() == widget();
        return state;
    }

    // The blank key on this square, and the cursor moved here without picking or dropping.
    // Both wait for the event loop: an assistive program's call returns at once, and a move
    // that follows (with its animation and perhaps the promotion dialog) runs as a key's would.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        TChessBoard* board = Board();
        SquarePair square = Square();
        if (name == pressAction())
            QTimer::singleShot(0, board, [board, square] { board->PressSquare(square); });
        else if (name == setFocusAction())
            QTimer::singleShot(0, board, [board, square] { board->FocusSquare(square); });
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) return {QStringLiteral("Space")};
        return {};
    }

    bool isSelected() const override { return Board()->FlashSquare() == widget(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Board()->ViewCell(Square()).x(); }
    int rowIndex() const override { return Board()->ViewCell(Square()).y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(Board());
    }
};

QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TChessBoard*>(object)) return new TBoardAccessible(board);
    // The move cursor is not a cell: it is the focus of one.
    if (auto* shape = qobject_cast<TSquareShape*>(object))
        if (auto* board = qobject_cast<TChessBoard*>(shape->parentWidget());
            board && shape != board->MoveCursor)
            return new TSquareAccessible(shape);
    return nullptr;
}

} // namespace

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString SquareAccessibleName(SquarePair square, int pieceCode) {
    std::string what = pieceCode & 7 ? ColouredPieceName(pieceCode & 15) : MessageText(2003);
    return QString::fromStdString(SquareName(square) + ", " + what);
}

void NotifyAccessibleFocus(QWidget* control) {
    if (!control || !QAccessible::isActive()) return;
    QAccessibleEvent event(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleSelection(QWidget* control) {
    if (!control || !QAccessible::isActive()) return;
    QAccessibleEvent event(control, QAccessible::Selection);
    QAccessible::updateAccessibility(&event);
}

SquarePair TChessBoard::ViewSquare(int row, int column) const {
    const TSettingsRecord& s = settings;
    const int size = s.SquareSize;
    return SquareAtPoint(s, BoardLeft(s) + column * size + size / 2,
                         BoardTop(s) + row * size + size / 2);
}

QPoint TChessBoard::ViewCell(SquarePair square) const {
    const TSettingsRecord& s = settings;
    if (!IsBoardSquare(square) || s.SquareSize <= 0) return {-1, -1};
    return {(SquareLeft(s, square.File) - BoardLeft(s)) / s.SquareSize,
            (SquareTop(s, square.Rank) - BoardTop(s)) / s.SquareSize};
}

bool TChessBoard::FocusSquare(SquarePair square) {
    TSquareShape* shape = SquareShapeAt(square);
    if (!shape || !settings.MoveCursor || Frozen() || host.BoardBusy()) return false;
    MoveCursor->move(shape->pos());
    ShowMoveCursor();
    return true;
}

void TChessBoard::PressSquare(SquarePair square) {
    if (FocusSquare(square)) PressCursorSquare();
}

void TChessBoard::ShowMoveCursor(bool tellFocus) {
    MoveCursor->show();
    MoveCursor->raise();
    UpdateAccessibleTexts();
    // The keys now work the board, so it takes the keyboard focus, and the screen reader's
    // focus moves on from the board to the cell.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    if (tellFocus) NotifyCursorFocus();
}

void TChessBoard::NotifyCursorFocus() {
    if (MoveCursorVisible() && hasFocus()) NotifyAccessibleFocus(SquareShapeAt(MoveCursorSquare()));
}

void TChessBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt tells of the board's own focus after this handler; the cell's follows it.
    if (MoveCursorVisible()) QTimer::singleShot(0, this, [this] { NotifyCursorFocus(); });
}

} // namespace velmor
