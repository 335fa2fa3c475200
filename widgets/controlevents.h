// Event handlers of the graphic controls. Each control holds one handler per event, as the
// board and the main window assign them; an empty handler means the event is not wanted.
#pragma once

#include <Qt>
#include <functional>

class QMouseEvent;
class QObject;
class QWidget;

namespace velmor {

// Where a drag over a control stands.
enum class TDragState : uint8_t { dsDragEnter = 0, dsDragLeave = 1, dsDragMove = 2 };

// Whether pressing the mouse on a control starts a drag by itself.
enum class TDragMode : uint8_t { dmManual = 0, dmAutomatic = 1 };

using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;
using TDragDropEvent = std::function<void(QObject* sender, QObject* source, int x, int y)>;
using TDragOverEvent = std::function<void(QObject* sender, QObject* source, int x, int y,
                                          TDragState state, bool& accept)>;
using TEndDragEvent = std::function<void(QObject* sender, QObject* target, int x, int y)>;

// The handlers every graphic control offers, and how Qt's mouse events reach them.
struct TControlEvents {
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void FireMouseDown(QWidget* sender, const QMouseEvent* event) const;
    // OnMouseUp, then OnClick when the left button was released over the control.
    void FireMouseUp(QWidget* sender, const QMouseEvent* event) const;
    void FireMouseMove(QWidget* sender, const QMouseEvent* event) const;
    // A double click is a press as well, then OnDblClick for the left button.
    void FireDoubleClick(QWidget* sender, const QMouseEvent* event) const;
};

} // namespace velmor
