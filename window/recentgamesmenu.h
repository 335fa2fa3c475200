// TRecentGamesMenu: the recently used games at the foot of the File menu. It keeps the list,
// stores it with the settings when the run may, and opens a game when its item is chosen.
#pragma once

#include "game/recentgames.h"

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QMenu;

namespace velmor {

struct TRecentGamesWindow {
    // Whether this run keeps the list in the settings file (read at start, written on
    // every change).
    std::function<bool()> MayRead;
    std::function<bool()> MayStore;
    // Opens the game of a chosen item.
    std::function<void(const std::string& name)> Open;
};

class TRecentGamesMenu : public QObject {
public:
    TRecentGamesMenu(QMenu& fileMenu, TRecentGamesWindow window);

    const TRecentGames& Games() const { return games; }
    // The list from the settings file, and its items.
    void Load();
    // A game opened or saved goes to the top of the list; an empty name changes nothing.
    void Add(const std::string& name);

private:
    void Build();
    void Open(const QAction* item);

    QMenu& menu;
    TRecentGamesWindow window;
    TRecentGames games;
};

} // namespace velmor
