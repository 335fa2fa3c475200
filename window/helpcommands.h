// THelpCommands: the Help menu. The help's pages, index and search shown beside the window,
// the project's web page in the browser, and the about box.
#pragma once

#include "settings/settingsrecord.h"

#include <functional>

class QDialog;
class QUrl;
class QWidget;

namespace velmor {

struct THelpHost {
    // The window the help opens beside and the about box belongs to.
    QWidget* Parent = nullptr;
    // Runs a command unless another one is at work, and brings the window up to date after.
    std::function<void(const std::function<void()>&)> Guard;
    // Shows a modal dialog (tests answer it).
    std::function<int(QDialog&)> RunDialog;
};

class THelpCommands {
public:
    THelpCommands(const TSettingsRecord& settings, THelpHost window);

    void Contents();
    void UsingHelp();
    void Index();
    void Search();
    void BeginnersInfo();
    void Rules();
    // The WebSite setting, when it is a web address; anything else is never handed on.
    void WebSite();
    void About();

    // Where the web address goes; empty gives the desktop's browser. Tests look here.
    std::function<void(const QUrl&)> OpenUrl;

private:
    const TSettingsRecord& settings;
    THelpHost window;
};

} // namespace velmor
