// The recent-games list: its order, its captions and its place in the settings file.
#include "game/recentgames.h"

#include "platform/text.h"
#include "settings/settingsfile.h"

#include <algorithm>

namespace velmor {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpper(x) == AsciiUpper(y);
           });
}

std::string FileKey(int n) {
    return "File" + std::to_string(n);
}

} // namespace

void AddRecentGame(TRecentGames& games, const std::string& name) {
    if (name.empty()) return;
    // 1. The first slot that is free or holds the name; the last one when none does.
    int slot = RecentGameCount - 1;
    for (int i = 0; i < RecentGameCount - 1; ++i) {
        if (games[i].empty() || SameName(games[i], name)) {
            slot = i;
            break;
        }
    }
    // 2. The entries above it move down one place, and the name goes to the top.
    for (int i = slot; i > 0; --i) games[i] = games[i - 1];
    games[0] = name;
}

std::string RecentGameCaption(int n, const std::string& name) {
    // Folders end at "/" here, at ":" or "\" in names from other systems.
    const size_t cut = name.find_last_of("/\\:");
    return "&" + std::to_string(n) + " " + (cut == std::string::npos ? name : name.substr(cut + 1));
}

TRecentGames LoadRecentGames() {
    TRecentGames games;
    for (int i = 0; i < RecentGameCount; ++i) games[i] = ReadIniString("Games", FileKey(i + 1), "");
    return games;
}

void SaveRecentGames(const TRecentGames& games) {
    for (int i = 0; i < RecentGameCount; ++i) WriteIniString("Games", FileKey(i + 1), games[i]);
}

} // namespace velmor
