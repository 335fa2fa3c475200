// The game information: the seventeen texts named after their PGN tags, the tags the
// readers do not know (kept so that saving writes them back), and the defaults filled when
// play starts.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {

enum TGameInfoTag : int {
    giEvent,
    giSite,
    giRound,
    giDate,
    giTime,
    giOpening,
    giECO,
    giWhite,
    giBlack,
    giWhiteTitle,
    giBlackTitle,
    giWhiteELO,
    giBlackELO,
    giWhiteCountry,
    giBlackCountry,
    giAnnotator,
    giEventDate,
};
constexpr int GameInfoCount = 17;

// The tag names in the order of the record.
extern const std::array<const char*, GameInfoCount> GameInfoNames;

struct TGameInfo {
    std::array<std::string, GameInfoCount> Texts;
    // The "Result" tag as read; it stands in for the result when the moves do not decide it.
    std::string Result;
    // Tags of no field of the record, in the order read.
    std::vector<std::pair<std::string, std::string>> OtherTags;

    std::string& operator[](TGameInfoTag tag) { return Texts[tag]; }
    const std::string& operator[](TGameInfoTag tag) const { return Texts[tag]; }
};

// The name PGN files give a field: the standard spelling ("WhiteElo"), which the names of
// the record ("WhiteELO") match without regard to case.
const char* PgnTagName(TGameInfoTag tag);

// The field of a tag name (any case), or -1.
int GameInfoTagOf(std::string_view name);

// Everything empty, as a new game has it.
void ClearGameInfo(TGameInfo& info);

// The defaults when play starts: event, site and round when empty; date and time from `now`
// when both are empty; a player name that is empty or "?" becomes the program's title for
// the side the computer plays, else "?".
void InitGameInfo(TGameInfo& info, bool computerPlaysWhite, bool computerPlaysBlack,
                  const std::string& title, std::time_t now);

} // namespace velmor
