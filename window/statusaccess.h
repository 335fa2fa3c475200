// The status column for screen readers: names for the texts it shows, and the announcer, a
// notification object that tells each move line and state message as it appears.
#pragma once

#include <QString>
#include <QWidget>

namespace velmor {

class TStatusPanel;

// Qt's bridge to the screen reader carries no announcements of its own: a notification that
// appears is what a screen reader speaks at once, wherever the keyboard focus is. Each text
// is a notification of its own, since a screen reader reads the name when it gets to the
// event: one object renamed for the next move would say that move twice and the first never.
class TStatusAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TStatusAnnouncer(QWidget* parent);
    // Says the text (line breaks read as spaces); an empty text says nothing.
    void Announce(const QString& text);
    // The notifications kept, oldest first: enough for a screen reader to catch up with a
    // quick exchange of moves.
    static constexpr int Kept = 8;
    QList<QWidget*> Notifications() const;
};

// Names the memos and labels of the status column and announces every text the message memo
// shows (the last move and the state of the game). Returns the announcer.
TStatusAnnouncer* ExposeStatusTexts(TStatusPanel& panel);

} // namespace velmor
