// The game text's clipboard on the system's clipboard.
#include "window/qtclipboard.h"

#include "gamefiles/gametext.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmor {

namespace {

// The clipboard of the game text, on the system's clipboard; the whole text, however long.
class TQtClipboard : public ClipboardAccess {
public:
    bool GetText(std::string& text) override {
        const QString held = QGuiApplication::clipboard()->text();
        if (held.isEmpty()) return false;
        text = held.toStdString();
        return true;
    }
    void SetText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

} // namespace

ClipboardAccess& SystemClipboard() {
    static TQtClipboard clipboard;
    return clipboard;
}

void InstallClipboard() {
    GameText::SetClipboard(&SystemClipboard());
}

} // namespace velmor
