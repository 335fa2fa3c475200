// The games of a library as rows of a table: the tags a user picks a game by, the length of
// the game, and the filter and sort orders the select dialog and velmor-cli share. The rows
// are the index's own, so a table of a million games costs a few bytes a row.
#pragma once

#include "gamefiles/gameindex.h"

#include <cstddef>
#include <memory>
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
    // The ply after which the searched position stands (0: before the first move); -1 for a
    // row of the whole library.
    int Ply = -1;
};

class TLibraryTable {
public:
    TLibraryTable() = default;
    // Every game of the index, in the file's order.
    explicit TLibraryTable(std::shared_ptr<const TGameIndex> index);
    // The rows given, with their plies (a position search's); a null index has no tags.
    TLibraryTable(std::shared_ptr<const TGameIndex> index, std::vector<TLibraryRow> rows);

    size_t Size() const;
    bool HasPly() const { return withPly; }
    // Rows of a FEN or EPD file: their columns hold what a position's line says (see
    // itId and the others), and Moves is the full-move number.
    bool HoldsPositions() const { return index && index->HoldsPositions(); }
    TLibraryRow Row(size_t row) const;
    // The text of one cell; empty for a tag the game does not have. Full moves count the
    // main line's move words, two a move.
    std::string Cell(size_t row, int column) const;
    // The row's cells joined by tabs; the ply is added when the table has one.
    std::string Line(size_t row) const;
    // The rows where the filter, without regard to case, stands in the players, event,
    // date (so a year), ECO code or result, in order. An empty filter matches every row.
    std::vector<size_t> Filter(std::string_view filter) const;
    // Orders the rows by a column; ties keep the order of the games.
    void Sort(std::vector<size_t>& order, int column, bool ascending) const;

private:
    std::shared_ptr<const TGameIndex> index;
    std::vector<TLibraryRow> rows;
    bool everyGame = false;
    bool withPly = false;
};

} // namespace velmor
