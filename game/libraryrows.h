// The games of a library as rows of a table: the tags a user picks a game by, the length of
// the game, and the filter and sort orders the select dialog and velmor-cli share.
#pragma once

#include "gamefiles/pgn.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

enum TLibraryColumn : int {
    lcNumber,
    lcWhite,
    lcBlack,
    lcResult,
    lcDate,
    lcEvent,
    lcEco,
    lcMoves,
    // Only the rows of a position search have it.
    lcPly,
};
constexpr int LibraryColumns = lcMoves + 1;

struct TLibraryRow {
    // 0-based, as the library loads it.
    size_t Game = 0;
    std::string White, Black, Result, Date, Event, Eco;
    // Full moves: the main line's move words, two a move.
    size_t Moves = 0;
    // The ply after which the searched position stands (0: before the first move).
    int Ply = -1;
};

TLibraryRow LibraryRowOf(size_t game, const PgnGameEntry& entry);
std::vector<TLibraryRow> LibraryRows(const std::vector<PgnGameEntry>& games);

// The text of one cell; empty for a tag the game does not have.
std::string LibraryCell(const TLibraryRow& row, int column);
// The row's cells joined by tabs; the ply is added when the row has one.
std::string LibraryLine(const TLibraryRow& row);

// Whether the filter, without regard to case, stands in the players, event, date (so a
// year), ECO code or result. An empty filter matches every row.
bool RowMatches(const TLibraryRow& row, std::string_view filter);
// The indexes of the rows that match, in order.
std::vector<size_t> FilterRows(const std::vector<TLibraryRow>& rows, std::string_view filter);
// Orders the indexes by a column; ties keep the order of the games.
void SortRows(const std::vector<TLibraryRow>& rows, std::vector<size_t>& order, int column,
              bool ascending);

} // namespace velmor
