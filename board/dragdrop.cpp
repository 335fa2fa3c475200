// Control drag and drop inside the board panel.
#include "board/dragdrop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velmor {

// Runs one drag as an application-wide event filter, working in panel coordinates. Mouse moves
// feed DragMoveTo, which finds the control below and stores it with its answer; a left-button
// release feeds DropAt, which ends the drag through Finish, as a cancel does. Unset handlers are
// skipped, so without OnDragOver nothing is accepted and a release ends as a refusal.
TDragDrop::TDragDrop(QWidget* panel) : QObject(panel), panel(panel) {}

void TDragDrop::BeginDrag(QObject* dragSource, const QCursor& cursor) {
    // Ending the running drag first lets its source hear the end and restores its cursor before a
    // new one is pushed.
    if (source) CancelDrag();
    source = dragSource;
    lastTarget = nullptr;
    lastAccepted = false;
    // Every mouse event of the application passes here while the drag lasts, whichever
    // control the toolkit would give it to (the source may be hidden under the mouse).
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(cursor);
    cursorSet = true;
}

bool TDragDrop::Dragging(const QObject* of) const {
    return source && (!of || source == of);
}

void TDragDrop::CancelDrag() {
    if (source) Finish(nullptr, {});
}

// Walks the children backwards, since Qt stacks later siblings on top. Outside the panel there is
// no target; where no child qualifies, it is the panel itself.
QWidget* TDragDrop::TargetAt(QPoint p) const {
    if (!panel->rect().contains(p)) return nullptr;
    const QObjectList& children = panel->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto w = qobject_cast<QWidget*>(*it);
        if (!w || !w->isVisible() || !w->geometry().contains(p)) continue;
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        if (IsIgnored && IsIgnored(w)) continue;
        return w;
    }
    return panel;
}

void TDragDrop::DragMoveTo(QPoint p) {
    if (!source) return;
    QWidget* target = TargetAt(p);
    lastTarget = target;
    lastAccepted = false;
    if (!target || !OnDragOver) return;
    QPoint local = target == panel ? p : p - target->pos();
    lastAccepted = OnDragOver(target, source, local.x(), local.y());
}

void TDragDrop::DropAt(QPoint p) {
    if (!source) return;
    // Asks once more at the release point, so the drop rests on a fresh answer and not on the last
    // mouse move.
    DragMoveTo(p);
    QWidget* target = lastAccepted ? lastTarget.data() : nullptr;
    QPoint local = target && target != panel ? p - target->pos() : p;
    Finish(target, local);
}

void TDragDrop::Finish(QObject* target, QPoint local) {
    // The source is cleared before the handlers run, so Dragging is already false in them. The
    // guarded copy turns null if OnDragDrop deletes the source, and OnEndDrag is then skipped.
    QPointer<QObject> dropped = source;
    source = nullptr;
    qApp->removeEventFilter(this);
    if (cursorSet) {
        QApplication::restoreOverrideCursor();
        cursorSet = false;
    }
    if (target && dropped && OnDragDrop) OnDragDrop(target, dropped, local.x(), local.y());
    if (dropped && OnEndDrag) OnEndDrag(dropped, target, local.x(), local.y());
}

bool TDragDrop::eventFilter(QObject* watched, QEvent* event) {
    if (!source) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto mouse = static_cast<QMouseEvent*>(event);
        DragMoveTo(panel->mapFromGlobal(mouse->globalPosition().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // Drags are made with the left button; another button's release only ends itself.
        auto mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        DropAt(panel->mapFromGlobal(mouse->globalPosition().toPoint()));
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            CancelDrag();
            return true;
        }
        break;
    case QEvent::ApplicationDeactivate: CancelDrag(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmor
