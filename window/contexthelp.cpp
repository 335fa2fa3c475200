// Context help on F1: the topic of the menu item, control or window the user is at.
#include "window/chessform.h"

#include "help/help.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace velmor {

namespace {

int HelpContextOf(const QObject* object) {
    return object ? object->property("HelpContext").toInt() : 0;
}

} // namespace

void TChessForm::ShowContextHelp() {
    // An open menu names the item under the pointer, else the menu itself.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        const int topic = HelpContextOf(menu->activeAction());
        ShowHelpTopic(topic ? topic : HelpContextOf(menu), this);
        return;
    }
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (const int topic = HelpContextOf(widget)) {
            ShowHelpTopic(topic, widget);
            return;
        }
    ShowHelpTopic(HelpContextOf(this), this);
}

} // namespace velmor
