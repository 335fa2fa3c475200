// The state dump: one "key value..." line per fact, read by the end-to-end tests.
//   fen FEN              the position shown
//   moves M1 M2 ...      the recorded plies in coordinate form, first to last
//   ply P                the last ply made (CurrentPly)
//   mode G players P     GameMode and Players
//   window W H           the window's size
//   board W H            the board panel's size
//   square S             the square size in pixels
//   a1 X Y, h8 X Y       the centres of those squares in the window's coordinates
#include "control/statedump.h"

#include "board/geometry.h"
#include "control/chessform.h"
#include "platform/files.h"
#include "settings/settingsrecord.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <sstream>

namespace velmor {

namespace {

struct TDumpTarget {
    const TChessForm* Form = nullptr;
    std::string Path;
    std::string LastWritten;
};

TDumpTarget& Target() {
    static TDumpTarget target;
    return target;
}

// Resizing the board does not pass through the status displays; this brings those changes.
class TResizeWatcher : public QObject {
public:
    explicit TResizeWatcher(TChessForm& form) : QObject(&form), form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) DumpState(form);
        return QObject::eventFilter(watched, event);
    }

private:
    const TChessForm& form;
};

std::string StateText(const TChessForm& form) {
    const GameRecord& game = form.Game();
    const TSettingsRecord& s = SettingsRecord;
    std::ostringstream out;
    out << "fen " << form.PositionFEN() << "\nmoves";
    for (const TGameEntry& entry : game.GameEntries) out << ' ' << CoordinateText(entry.Move);
    out << "\nply " << game.CurrentPly << "\nmode " << int(form.GameMode()) << " players "
        << int(form.Players()) << '\n';
    const QWidget* board = form.BoardPanel();
    out << "window " << form.width() << ' ' << form.height() << "\nboard " << board->width() << ' '
        << board->height() << "\nsquare " << s.SquareSize << '\n';
    for (const SquarePair square : {SquarePair{1, 1}, SquarePair{8, 8}}) {
        const QPoint centre =
            board->mapTo(&form, QPoint(SquareLeft(s, square.File) + s.SquareSize / 2,
                                       SquareTop(s, square.Rank) + s.SquareSize / 2));
        out << SquareName(square) << ' ' << centre.x() << ' ' << centre.y() << '\n';
    }
    return out.str();
}

} // namespace

void StartStateDump(TChessForm& form, const std::string& path) {
    Target() = {&form, path, {}};
    auto* watcher = new TResizeWatcher(form);
    form.BoardPanel()->installEventFilter(watcher);
    form.installEventFilter(watcher);
    DumpState(form);
}

void DumpState(const TChessForm& form) {
    TDumpTarget& target = Target();
    if (target.Form != &form) return;
    std::string text = StateText(form);
    if (text == target.LastWritten) return;
    if (WriteFileAtomically(target.Path, text)) target.LastWritten = std::move(text);
}

} // namespace velmor
