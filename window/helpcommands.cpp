// The Help menu's commands.
#include "window/helpcommands.h"

#include "help/aboutbox.h"
#include "help/help.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <utility>

namespace velmor {

// The settings are held by reference: the record must outlive this object, and WebSite sees later
// changes to it.
THelpCommands::THelpCommands(const TSettingsRecord& settings, THelpHost window)
    : settings(settings), window(std::move(window)) {}

void THelpCommands::Contents() {
    ShowHelpTopic(HelpContentsTopic, window.Parent);
}

void THelpCommands::UsingHelp() {
    ShowHelpTopic(HelpUsingTopic, window.Parent);
}

void THelpCommands::Index() {
    ShowHelpIndex(window.Parent);
}

void THelpCommands::Search() {
    ShowHelpSearch(QString(), window.Parent);
}

void THelpCommands::BeginnersInfo() {
    ShowHelpTopic(BeginnersTopic, window.Parent);
}

void THelpCommands::Rules() {
    ShowHelpTopic(RulesTopic, window.Parent);
}

void THelpCommands::WebSite() {
    // The address comes from the settings file: only a web address is handed to the browser.
    const QUrl url(QString::fromStdString(settings.WebSite), QUrl::StrictMode);
    // QUrl lower-cases the scheme, so upper-case spellings pass too. An empty setting is not
    // valid, and a file or mailto scheme is turned away, as is an address without a host.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty())
        return;
    if (OpenUrl)
        OpenUrl(url);
    else
        QDesktopServices::openUrl(url);
}

// The box lives on the stack, so RunDialog must not return before it is closed. The help topics
// open without the guard.
void THelpCommands::About() {
    window.Guard([this] {
        TAboutBox box(window.Parent);
        window.RunDialog(box);
    });
}

} // namespace velmor
