// The status column for screen readers: accessible names of its texts and the announcer.
#include "control/statusaccess.h"

#include "control/statuspanel.h"

#include <QAccessibleWidget>

namespace velmor {

namespace {

// Lets a screen reader speak the message memo. The factory gives each TStatusAnnouncer an
// interface with the Notification role and returns null for other objects. ExposeStatusTexts names
// the column's widgets and routes each text change of the memo to Announce, which renames the
// announcer and reports it as shown again.
QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<TStatusAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

TStatusAnnouncer::TStatusAnnouncer(QWidget* parent) : QWidget(parent) {
    // The static initialiser runs once, so further announcers do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Shown, or the screen reader takes it for gone, but too small to be seen.
    setGeometry(0, 0, 1, 1);
}

void TStatusAnnouncer::Announce(const QString& text) {
    const QString spoken = text.simplified();
    // Clearing the memo ends here and leaves the previous name in place.
    if (spoken.isEmpty()) return;
    // The name is set before the event, because the reader asks for it in response.
    setAccessibleName(spoken);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

TStatusAnnouncer* ExposeStatusTexts(TStatusPanel& panel) {
    panel.MessageMemo->setAccessibleName(TStatusPanel::tr("Last move"));
    panel.NarrationMemo->setAccessibleName(TStatusPanel::tr("Narration"));
    panel.LayoutMemo->setAccessibleName(TStatusPanel::tr("Position"));
    panel.CommentMemo->setAccessibleName(TStatusPanel::tr("Comment"));
    panel.DrawGrid->setAccessibleName(TStatusPanel::tr("Moves"));
    auto* announcer = new TStatusAnnouncer(&panel);
    QPlainTextEdit* memo = panel.MessageMemo;
    // With the announcer as context, the connection ends when it is destroyed.
    QObject::connect(memo, &QPlainTextEdit::textChanged, announcer,
                     [announcer, memo] { announcer->Announce(memo->toPlainText()); });
    return announcer;
}

} // namespace velmor
