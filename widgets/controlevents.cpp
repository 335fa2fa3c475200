// Mouse events of the graphic controls handed to their assigned handlers.
#include "widgets/controlevents.h"

#include <QMouseEvent>
#include <QWidget>

namespace velmor {

// Unpacks Qt mouse events into plain arguments, with the position rounded to whole widget pixels,
// and calls the assigned handler if there is one.
void TControlEvents::FireMouseDown(QWidget* sender, const QMouseEvent* event) const {
    QPoint p = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(sender, event->button(), event->modifiers(), p.x(), p.y());
}

void TControlEvents::FireMouseUp(QWidget* sender, const QMouseEvent* event) const {
    QPoint p = event->position().toPoint();
    if (OnMouseUp) OnMouseUp(sender, event->button(), event->modifiers(), p.x(), p.y());
    // Qt sends the release to the widget that took the press even when the pointer has left it,
    // hence the bounds test. The sender is used after OnMouseUp, so that handler must not delete
    // it.
    if (event->button() == Qt::LeftButton && sender->rect().contains(p) && OnClick) OnClick(sender);
}

void TControlEvents::FireMouseMove(QWidget* sender, const QMouseEvent* event) const {
    QPoint p = event->position().toPoint();
    if (OnMouseMove) OnMouseMove(sender, event->modifiers(), p.x(), p.y());
}

void TControlEvents::FireDoubleClick(QWidget* sender, const QMouseEvent* event) const {
    // Qt sends the double click in place of the second press.
    FireMouseDown(sender, event);
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(sender);
}

} // namespace velmor
