// The status column for screen readers: accessible names of its texts and the announcer.
#include "window/statusaccess.h"

#include "window/statuspanel.h"

#include <QAccessibleWidget>

namespace velmor {

namespace {

// One announcement, shown once.
class TNotification : public QWidget {
    Q_OBJECT

public:
    TNotification(const QString& text, QWidget* parent) : QWidget(parent) {
        setAccessibleName(text);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (auto* notification = qobject_cast<TNotification*>(object))
        return new QAccessibleWidget(notification, QAccessible::Notification);
    return nullptr;
}

} // namespace

TStatusAnnouncer::TStatusAnnouncer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setAccessibleName(TStatusPanel::tr("Announcements"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Shown, or the screen reader takes it for gone, but too small to be seen.
    setGeometry(0, 0, 1, 1);
}

void TStatusAnnouncer::Announce(const QString& text) {
    const QString spoken = text.simplified();
    if (spoken.isEmpty()) return;
    // Showing it tells the screen reader (Qt sends the show); the oldest makes way.
    (new TNotification(spoken, this))->show();
    const QList<QWidget*> kept = Notifications();
    for (qsizetype i = 0; i + Kept < kept.size(); ++i) delete kept[i];
}

QList<QWidget*> TStatusAnnouncer::Notifications() const {
    QList<QWidget*> found;
    for (QObject* child : children())
        if (auto* notification = qobject_cast<TNotification*>(child)) found.append(notification);
    return found;
}

TStatusAnnouncer* ExposeStatusTexts(TStatusPanel& panel) {
    panel.MessageMemo->setAccessibleName(TStatusPanel::tr("Last move"));
    panel.NarrationMemo->setAccessibleName(TStatusPanel::tr("Narration"));
    panel.LayoutMemo->setAccessibleName(TStatusPanel::tr("Position"));
    panel.CommentMemo->setAccessibleName(TStatusPanel::tr("Comment"));
    panel.DrawGrid->setAccessibleName(TStatusPanel::tr("Moves"));
    auto* announcer = new TStatusAnnouncer(&panel);
    QPlainTextEdit* memo = panel.MessageMemo;
    QObject::connect(memo, &QPlainTextEdit::textChanged, announcer,
                     [announcer, memo] { announcer->Announce(memo->toPlainText()); });
    return announcer;
}

} // namespace velmor

#include "statusaccess.moc"
