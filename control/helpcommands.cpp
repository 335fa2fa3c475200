// The Help menu, context help on F1, the project's web page and the about box.
#include "control/chessform.h"

#include "help/aboutbox.h"
#include "help/help.h"
#include "settings/settingsrecord.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

namespace velmor {

namespace {

int HelpContextOf(const QObject* object) {
    return object ? object->property("HelpContext").toInt() : 0;
}

} // namespace

void TChessForm::HelpHelp1Click() {
    ShowHelpTopic(HelpContentsTopic, this);
}

void TChessForm::HelpUsing1Click() {
    ShowHelpTopic(HelpUsingTopic, this);
}

void TChessForm::HelpIndex1Click() {
    ShowHelpIndex(this);
}

void TChessForm::SearchHelpfor1Click() {
    ShowHelpSearch(QString(), this);
}

void TChessForm::BeginnersInfo1Click() {
    ShowHelpTopic(BeginnersTopic, this);
}

void TChessForm::Rules1Click() {
    ShowHelpTopic(RulesTopic, this);
}

void TChessForm::VelmorWebSite1Click() {
    // The address comes from the settings file: only a web address is handed to the browser.
    const QUrl url(QString::fromStdString(SettingsRecord.WebSite), QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty())
        return;
    if (OpenUrl)
        OpenUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TChessForm::About1Click() {
    Guarded([this] {
        TAboutBox box(this);
        ModalDialogRunner(box);
    });
}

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
