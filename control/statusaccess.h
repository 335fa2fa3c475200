// The status column for screen readers: names for the texts it shows, and the announcer, a
// notification object that tells each move line and state message as it appears.
#pragma once

#include <QString>
#include <QWidget>

namespace velmor {

class TStatusPanel;

// Qt's bridge to the screen reader carries no announcements of its own: a notification that
// shows itself again with a new name is what a screen reader speaks at once, wherever the
// keyboard focus is.
class TStatusAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TStatusAnnouncer(QWidget* parent);
    // Says the text (blank lines and line breaks read as one line); an empty text says nothing.
    void Announce(const QString& text);
};

// Names the memos and labels of the status column and announces every text the message memo
// shows (the last move and the state of the game). Returns the announcer.
TStatusAnnouncer* ExposeStatusTexts(TStatusPanel& panel);

} // namespace velmor
