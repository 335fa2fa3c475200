// Control drag and drop inside the board panel, on mouse events: a drag starts from a source
// control and, while the mouse moves, the control under it is asked whether it accepts the
// source (drag over); releasing the button drops the source there when it accepted, and the
// source always hears the end of the drag.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace velmor {

class TDragDrop : public QObject {
    Q_OBJECT

public:
    // Asked for the control under the mouse (a child of the panel, or the panel itself) with
    // the point in that control's coordinates; returns whether it accepts the source.
    using OverHandler = std::function<bool(QObject* target, QObject* source, int x, int y)>;
    using DropHandler = std::function<void(QObject* target, QObject* source, int x, int y)>;
    // target is null when the drag was cancelled or the last target refused.
    using EndHandler = std::function<void(QObject* source, QObject* target, int x, int y)>;

    explicit TDragDrop(QWidget* panel);

    OverHandler OnDragOver;
    DropHandler OnDragDrop;
    EndHandler OnEndDrag;
    // Controls that never are targets (the sprite that follows the mouse).
    std::function<bool(const QWidget*)> IsIgnored;

    // Starts a drag at once, with the cursor shown over the whole application.
    void BeginDrag(QObject* source, const QCursor& cursor);
    bool Dragging(const QObject* source = nullptr) const;
    // Ends a drag as refused.
    void CancelDrag();

    // The mouse at a point of the panel: the drag-over step and the drop, callable directly.
    void DragMoveTo(QPoint panelPoint);
    void DropAt(QPoint panelPoint);
    // The topmost visible control at a panel point that can be a target.
    QWidget* TargetAt(QPoint panelPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish(QObject* target, QPoint local);

    QWidget* panel;
    QPointer<QObject> source;
    QPointer<QWidget> lastTarget;
    bool lastAccepted = false;
    bool cursorSet = false;
};

} // namespace velmor
