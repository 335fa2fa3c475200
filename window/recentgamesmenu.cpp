// The recently used games at the foot of the File menu.
#include "window/recentgamesmenu.h"

#include <QAction>
#include <QMenu>
#include <utility>

namespace velmor {

namespace {

// Menu items of the list carry tags from 1000 up: 1000 the separator, 1000 + n entry n.
constexpr int RecentTagBase = 1000;
const char* const RecentTag = "RecentGameTag";

} // namespace

TRecentGamesMenu::TRecentGamesMenu(QMenu& fileMenu, TRecentGamesWindow hooks)
    : menu(fileMenu), window(std::move(hooks)) {}

void TRecentGamesMenu::Load() {
    if (window.MayRead()) games = LoadRecentGames();
    Build();
}

void TRecentGamesMenu::Add(const std::string& name) {
    if (name.empty()) return;
    AddRecentGame(games, name);
    Build();
    if (window.MayStore()) SaveRecentGames(games);
}

void TRecentGamesMenu::Build() {
    // 1. The items of the list before.
    for (QAction* action : menu.actions()) {
        if (action->property(RecentTag).toInt() >= RecentTagBase) {
            menu.removeAction(action);
            action->deleteLater();
        }
    }
    // 2. Nothing more for an empty list.
    if (games[0].empty()) return;
    QAction* line = menu.addSeparator();
    line->setObjectName(QStringLiteral("GameHistoryLine"));
    line->setProperty(RecentTag, RecentTagBase);
    // 3. One item per name, numbered from the most recent.
    for (int n = 1; n <= RecentGameCount; ++n) {
        const std::string& name = games[n - 1];
        if (name.empty()) continue;
        QAction* item = menu.addAction(QString::fromStdString(RecentGameCaption(n, name)));
        item->setObjectName(QStringLiteral("GameHistory%1").arg(n));
        item->setProperty(RecentTag, RecentTagBase + n);
        connect(item, &QAction::triggered, this, [this, item] { Open(item); });
    }
}

void TRecentGamesMenu::Open(const QAction* item) {
    // Loaded directly, without the busy guard or the closing question.
    const int tag = item->property(RecentTag).toInt();
    if (tag <= RecentTagBase || tag > RecentTagBase + RecentGameCount) return;
    const std::string name = games[tag - RecentTagBase - 1];
    if (!name.empty()) window.Open(name);
}

} // namespace velmor
