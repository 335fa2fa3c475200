// The recent games at the foot of a File menu, on their own: the items follow the list, the
// most recent first and each name once, and an item opens its game.
#include "window/recentgamesmenu.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

struct RecentGamesMenuTest : testing::Test {
    // The items the list put on the menu, by object name and caption.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (const QAction* action : fileMenu.actions())
            items.push_back(action->objectName().toStdString() + " " +
                            action->text().toStdString());
        return items;
    }

    QMenu fileMenu;
    std::vector<std::string> opened;
    int stores = 0;
    TRecentGamesMenu recent{
        fileMenu, TRecentGamesWindow{[] { return false; },
                                     [this] {
                                         ++stores;
                                         return false;
                                     },
                                     [this](const std::string& name) { opened.push_back(name); }}};
};

TEST_F(RecentGamesMenuTest, ItemsFollowTheListAndOpenTheirGame) {
    fileMenu.addAction(QStringLiteral("Exit"))->setObjectName(QStringLiteral("Exit1"));
    recent.Load();
    EXPECT_EQ(Items(), std::vector<std::string>{"Exit1 Exit"}) << "an empty list adds nothing";
    recent.Add("/games/first.pgn");
    recent.Add("/games/second.vmr");
    recent.Add("");
    recent.Add("/games/first.pgn");
    EXPECT_EQ(stores, 3) << "every change is offered for storing";
    EXPECT_EQ(Items(), (std::vector<std::string>{"Exit1 Exit", "GameHistoryLine ",
                                                 "GameHistory1 &1 first.pgn",
                                                 "GameHistory2 &2 second.vmr"}));
    fileMenu.findChild<QAction*>(QStringLiteral("GameHistory2"))->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{"/games/second.vmr"});
    EXPECT_EQ(recent.Games()[0], "/games/first.pgn");
}

} // namespace
} // namespace velmor
