// The recently used games at the foot of the File menu, and reopening the game last opened.
#include "control/chessform.h"

#include "game/recentgames.h"
#include "settings/settingsrecord.h"

#include <QAction>
#include <QMenu>

namespace velmor {

namespace {

// Menu items of the list carry tags from 1000 up: 1000 the separator, 1000 + n entry n.
constexpr int RecentTagBase = 1000;
const char* const RecentTag = "RecentGameTag";

} // namespace

void TChessForm::AddRecentGame(const std::string& name) {
    if (name.empty()) return;
    velmor::AddRecentGame(recentGames, name);
    BuildRecentGamesMenu();
    SaveRecentGames();
}

void TChessForm::LoadRecentGames() {
    if (useSettingsFile) recentGames = velmor::LoadRecentGames();
    BuildRecentGamesMenu();
}

void TChessForm::SaveRecentGames() {
    // Only the runs that save their settings, and never over a file that could not be read.
    if (useSettingsFile && (runMode == rmNormal || runMode == rmSaverSetup) &&
        !SettingsFileUnreadable())
        velmor::SaveRecentGames(recentGames);
}

void TChessForm::BuildRecentGamesMenu() {
    // 1. The items of the list before.
    for (QAction* action : fileMenu->actions()) {
        if (action->property(RecentTag).toInt() >= RecentTagBase) {
            fileMenu->removeAction(action);
            action->deleteLater();
        }
    }
    // 2. Nothing more for an empty list.
    if (recentGames[0].empty()) return;
    QAction* line = fileMenu->addSeparator();
    line->setObjectName(QStringLiteral("GameHistoryLine"));
    line->setProperty(RecentTag, RecentTagBase);
    // 3. One item per name, numbered from the most recent.
    for (int n = 1; n <= RecentGameCount; ++n) {
        const std::string& name = recentGames[n - 1];
        if (name.empty()) continue;
        QAction* item = fileMenu->addAction(QString::fromStdString(RecentGameCaption(n, name)));
        item->setObjectName(QStringLiteral("GameHistory%1").arg(n));
        item->setProperty(RecentTag, RecentTagBase + n);
        connect(item, &QAction::triggered, this, [this, item] { GameHistory1Click(item); });
    }
}

void TChessForm::GameHistory1Click(QAction* sender) {
    // Loaded directly, without the busy guard or the closing question.
    const int tag = sender ? sender->property(RecentTag).toInt() : 0;
    if (tag <= RecentTagBase || tag > RecentTagBase + RecentGameCount) return;
    const std::string name = recentGames[tag - RecentTagBase - 1];
    if (!name.empty()) LoadGame(name);
}

void TChessForm::Reopen1Click() {
    if (gameFileName.empty() || !OkToCloseForm()) return;
    const std::string name = gameFileName;
    LoadGame(name);
}

} // namespace velmor
