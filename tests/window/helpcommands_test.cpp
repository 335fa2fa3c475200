// The Help menu's commands on their own: settings of their own and stand-ins for the window's
// guard and dialogs.
#include "window/helpcommands.h"

#include <QDialog>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

class HelpCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetSettings(settings);
        commands.OpenUrl = [this](const QUrl& url) { opened.push_back(url.toString()); };
    }

    TSettingsRecord settings;
    bool busy = false;
    std::vector<std::string> dialogs;
    std::vector<QString> opened;
    THelpCommands commands{settings,
                           THelpHost{nullptr,
                                     [this](const std::function<void()>& action) {
                                         // An action that arrives while busy is dropped, not
                                         // queued.
                                         if (!busy) action();
                                     },
                                     [this](QDialog& dialog) {
                                         dialogs.push_back(dialog.objectName().toStdString());
                                         return 0;
                                     }}};
};

TEST_F(HelpCommandsTest, TheWebSiteIsTheHandedRecordsAndOnlyAWebAddress) {
    settings.WebSite = "https://velmor.org/games";
    commands.WebSite();
    // Changed after commands was built, so the address must be read from the record at each call.
    settings.WebSite = "file:///etc/passwd";
    commands.WebSite();
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://velmor.org/games")});
}

TEST_F(HelpCommandsTest, TheAboutBoxWaitsForTheCommandAtWork) {
    busy = true;
    commands.About();
    EXPECT_TRUE(dialogs.empty());
    busy = false;
    commands.About();
    // Exactly one entry: the refused first call must not show its box later.
    EXPECT_EQ(dialogs, std::vector<std::string>{"AboutBox"});
}

} // namespace
} // namespace velmor
