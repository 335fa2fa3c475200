// The state dump: one "key value..." line per fact, read by the end-to-end tests.
//   fen FEN              the position shown
//   moves M1 M2 ...      the recorded plies in coordinate form, first to last
//   ply P                the last ply made (CurrentPly)
//   mode G players P     GameMode and Players
//   window W H           the window's size
//   board W H            the board panel's size
//   square S             the square size in pixels
//   a1 X Y, h8 X Y       the centres of those squares in the window's coordinates
//   menu NAME ITEM...    the open menu and its items (separators too), by component name
//   help TOPIC           the topic shown in the help window while it is open
//   spoken FILE...       the sound files of the last sentence spoken
//   comment TEXT         the comment box's text, its lines joined by blanks
//   commentbox X Y W H   the comment box in the window's coordinates, while it is shown
//   icon N               the largest size of the window's icon (0 for none)
//   status TEXT          the mode line of the status panel (who plays, whose turn)
//   evalgraph X Y W H    the evaluation graph's rectangle in the window's coordinates, while
//                        it is shown
//   movelist T X Y|...   the moves list's visible move cells: text and centre in the window's
//                        coordinates, "*" before the selected one
#include "window/statedump.h"

#include "board/geometry.h"
#include "help/helpwindow.h"
#include "platform/files.h"
#include "settings/settingsrecord.h"
#include "window/chessform.h"
#include "window/movelistgrid.h"
#include "window/statuspanel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <sstream>

namespace velmor {

namespace {

std::string StateText(const TChessForm& form) {
    const GameRecord& game = form.Model().Record();
    const TSettingsRecord& s = SettingsRecord;
    std::ostringstream out;
    out << "fen " << form.Model().PositionFEN() << "\nmoves";
    for (const TGameEntry& entry : game.GameEntries) out << ' ' << CoordinateText(entry.Move);
    out << "\nply " << game.CurrentPly << "\nmode " << int(form.Model().GameMode()) << " players "
        << int(form.Model().Players()) << '\n';
    const QWidget* board = form.BoardPanel();
    out << "window " << form.width() << ' ' << form.height() << "\nboard " << board->width() << ' '
        << board->height() << "\nsquare " << s.SquareSize << '\n';
    for (const SquarePair square : {SquarePair{1, 1}, SquarePair{8, 8}}) {
        const QPoint centre =
            board->mapTo(&form, QPoint(SquareLeft(s, square.File) + s.SquareSize / 2,
                                       SquareTop(s, square.Rank) + s.SquareSize / 2));
        out << SquareName(square) << ' ' << centre.x() << ' ' << centre.y() << '\n';
    }
    if (const auto* menu = qobject_cast<const QMenu*>(QApplication::activePopupWidget())) {
        out << "menu " << menu->objectName().toStdString();
        for (const QAction* action : menu->actions())
            if (action->isVisible()) out << ' ' << action->objectName().toStdString();
        out << '\n';
    }
    if (const auto* memo = form.findChild<const QPlainTextEdit*>("CommentMemo")) {
        out << "comment " << memo->toPlainText().simplified().toStdString() << '\n';
        if (memo->isVisibleTo(&form)) {
            const QPoint corner = memo->mapTo(&form, QPoint(0, 0));
            out << "commentbox " << corner.x() << ' ' << corner.y() << ' ' << memo->width() << ' '
                << memo->height() << '\n';
        }
    }
    out << "spoken";
    for (const std::string& file : form.Narrator().LastSpoken()) out << ' ' << file;
    out << "\nstatus " << form.Status().ModeLabel->text().toStdString() << '\n';
    if (const auto* graph = form.findChild<const QWidget*>(QStringLiteral("EvalGraph"));
        graph != nullptr && graph->isVisible()) {
        const QPoint corner = graph->mapTo(&form, QPoint(0, 0));
        out << "evalgraph " << corner.x() << ' ' << corner.y() << ' ' << graph->width() << ' '
            << graph->height() << '\n';
    }
    out << "movelist";
    const TMoveListGrid& grid = *form.Status().DrawGrid;
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int column : {1, 2}) {
            const QModelIndex cell = grid.QTableView::model()->index(row, column);
            const QRect rect = grid.visualRect(cell);
            const QString text = grid.CellText(row, column).trimmed();
            if (text.isEmpty() || !grid.viewport()->rect().contains(rect.center())) continue;
            const QPoint centre = grid.viewport()->mapTo(&form, rect.center());
            out << ' ' << (selected.contains(cell) ? "*" : "") << text.toStdString() << ' '
                << centre.x() << ' ' << centre.y() << '|';
        }
    out << '\n';
    for (const THelpWindow* help : form.findChildren<THelpWindow*>())
        if (help->isVisible()) out << "help " << help->Topic() << '\n';
    int icon = 0;
    for (const QSize& size : form.windowIcon().availableSizes())
        icon = std::max(icon, size.width());
    out << "icon " << icon << '\n';
    return out.str();
}

// Writes the dump of one form. A change asks for a write, which happens once the event that
// caused it has been handled and no command is running: in the middle of a layout or a move
// the window is half old and half new, and a reader must never see that.
class TStateWriter : public QObject {
public:
    TStateWriter(TChessForm& form, std::string path)
        : QObject(&form), form(form), path(std::move(path)) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this] { Write(); });
        // Typing into the comment box passes through no status display either.
        if (auto* memo = form.findChild<QPlainTextEdit*>("CommentMemo")) {
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { Schedule(); });
            commentMemo = memo;
        }
        Writer() = this;
    }
    ~TStateWriter() override { Writer() = nullptr; }

    static TStateWriter*& Writer() {
        static TStateWriter* writer = nullptr;
        return writer;
    }

    bool Writes(const TChessForm& other) const { return &form == &other; }
    void Schedule() { timer.start(0); }

protected:
    // Resizing the board does not pass through the status displays, nor do menus, the help
    // window and the comment box opening and closing; this brings those changes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize && (watched == &form || watched == form.BoardPanel()))
            Schedule();
        if ((type == QEvent::Show || type == QEvent::Hide) &&
            (qobject_cast<QMenu*>(watched) || qobject_cast<THelpWindow*>(watched) ||
             watched == commentMemo))
            Schedule();
        return QObject::eventFilter(watched, event);
    }

private:
    void Write() {
        if (form.BusyCount() > 0) {
            timer.start(BusyRetryMs);
            return;
        }
        std::string text = StateText(form);
        if (text == lastWritten) return;
        if (WriteFileAtomically(path, text)) lastWritten = std::move(text);
    }

    static constexpr int BusyRetryMs = 20;
    TChessForm& form;
    const QObject* commentMemo = nullptr;
    std::string path;
    std::string lastWritten;
    QTimer timer;
};

} // namespace

void StartStateDump(TChessForm& form, const std::string& path) {
    auto* writer = new TStateWriter(form, path);
    qApp->installEventFilter(writer);
    writer->Schedule();
}

void DumpState(const TChessForm& form) {
    TStateWriter* writer = TStateWriter::Writer();
    if (writer && writer->Writes(form)) writer->Schedule();
}

} // namespace velmor
