// The game information record and its defaults.
#include "gamefiles/gameinfo.h"

#include "platform/text.h"
#include "platform/textcodec.h"

#include <cstdio>

namespace velmor {

// Maps the fields of a game's information to tag names and back, and fills in what a starting game
// lacks. The table is indexed by the field's number, so its order must stay that of TGameInfoTag.
// The search ignores case, so "WhiteElo" and "WhiteELO" both lead to the same field.
const std::array<const char*, GameInfoCount> GameInfoNames = {
    "Event",    "Site",         "Round",        "Date",       "Time",       "Opening",
    "ECO",      "White",        "Black",        "WhiteTitle", "BlackTitle", "WhiteELO",
    "BlackELO", "WhiteCountry", "BlackCountry", "Annotator",  "EventDate"};

const char* PgnTagName(TGameInfoTag tag) {
    switch (tag) {
    case giWhiteELO: return "WhiteElo";
    case giBlackELO: return "BlackElo";
    default: return GameInfoNames[tag];
    }
}

int GameInfoTagOf(std::string_view name) {
    for (int i = 0; i < GameInfoCount; ++i)
        if (EqualsNoCase(name, GameInfoNames[i])) return i;
    return -1;
}

void ClearGameInfo(TGameInfo& info) {
    info = TGameInfo{};
}

void InitGameInfo(TGameInfo& info, bool computerPlaysWhite, bool computerPlaysBlack,
                  const std::string& title, std::time_t now) {
    if (info[giEvent].empty()) info[giEvent] = "Casual Game";
    if (info[giSite].empty()) info[giSite] = "?";
    if (info[giRound].empty()) info[giRound] = "-";
    // Date and time are filled as a pair: a game that already has one of them keeps the other
    // empty rather than mixing stored and current values.
    if (info[giDate].empty() && info[giTime].empty()) {
        std::tm local{};
        localtime_r(&now, &local);
        char date[32];
        char time[32];
        std::snprintf(date, sizeof date, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday);
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                      local.tm_sec);
        info[giDate] = date;
        info[giTime] = time;
    }
    auto player = [&title](std::string& name, bool computer) {
        // Only a missing name is replaced, so a name already read or typed stays even on the
        // computer's side.
        if (name.empty() || name == "?") name = computer ? title : "?";
    };
    player(info[giWhite], computerPlaysWhite);
    player(info[giBlack], computerPlaysBlack);
}

} // namespace velmor
