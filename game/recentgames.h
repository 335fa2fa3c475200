// The recently used games of the File menu: nine file names, the most recent first, kept
// in the settings file's "Games" section.
#pragma once

#include <array>
#include <string>

namespace velmor {

constexpr int RecentGameCount = 9;
// Entry 0 is the most recent; empty entries are allowed.
using TRecentGames = std::array<std::string, RecentGameCount>;

// Puts the name at the top: a name already listed (in any case) moves up without a second
// copy, a new one pushes the oldest out. Nothing for an empty name.
void AddRecentGame(TRecentGames& games, const std::string& name);

// The menu caption of entry n (1..9): "&n " and the name without its folder.
std::string RecentGameCaption(int n, const std::string& name);

// The keys "File1".."File9" of the current settings file.
TRecentGames LoadRecentGames();
void SaveRecentGames(const TRecentGames& games);

} // namespace velmor
