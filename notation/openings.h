// The openings list "eco.dat": one opening a line, "moves,code,name", the moves in bare
// coordinates from the initial position. Read once, it classifies the game after a move and
// feeds the openings dialog, whose display order, sorting and type-ahead search live here
// as plain code.
#pragma once

#include "notation/gamerecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// The three fields of a line, each without its leading blanks. The name is everything after
// the second comma, commas included.
struct OpeningFields {
    std::string Moves;
    std::string Code;
    std::string Name;
};
OpeningFields SplitOpeningLine(std::string_view line);

// The lines of an openings text, blank lines left out, sorted ascending without regard to
// letter case (the order the classification's early stop relies on).
std::vector<std::string> OpeningLinesOfText(std::string_view text);
// The lines of "eco.dat" as the data-file lookup finds it; empty when it is missing or
// cannot be read.
std::vector<std::string> LoadOpeningLines();

// The game's moves from its first recorded ply to the current ply in bare coordinates,
// joined by single blanks; pseudo-moves have no text and are left out. The text stops after
// the move that makes it `enough` characters long: no line of the list looks further, and a
// long game need not be written out after every move.
std::string OpeningGameText(const GameRecord& record, size_t enough = std::string::npos);

// The opening a game text has reached: the line with the longest moves field that begins the
// game text, the first of equally long ones. Nothing when no line matches.
struct OpeningMatch {
    std::string Code;
    std::string Name;
};
std::optional<OpeningMatch> ClassifyOpening(const std::vector<std::string>& sortedLines,
                                            std::string_view gameText);

// The opening a game's record has reached, by its longest matching line: the game text is
// written only as far as the longest moves field of the list reaches.
class OpeningNamer {
public:
    explicit OpeningNamer(std::vector<std::string> sortedLines);
    std::optional<OpeningMatch> Name(const GameRecord& record) const;

private:
    std::vector<std::string> lines;
    size_t longestMoves = 0;
};

// The moves of an opening's moves field, one word each, in the order they are played.
std::vector<std::string> OpeningMoveWords(std::string_view moves);

// The openings dialog's list: the display index (one sort key per line, the sort column's
// value, " , " and the previous sort column's value), the reverse flag and the type-ahead
// search text. Columns: 0 code, 1 name, 2 moves.
class OpeningsIndex {
public:
    static constexpr int ColumnCount = 3;
    static constexpr char32_t Backspace = 8;

    // The lines in the order LoadOpeningLines gives them.
    explicit OpeningsIndex(std::vector<std::string> sortedLines = {});

    int Count() const { return static_cast<int>(lines.size()); }
    // The length of the longest moves field: the most of a game's text a line can match.
    size_t LongestMoves() const { return longestMoves; }
    const std::vector<std::string>& Lines() const { return lines; }
    int SortColumn() const { return sortColumn; }
    int PreviousSortColumn() const { return previousSortColumn; }
    bool Reverse() const { return reverse; }
    const std::string& SearchText() const { return searchText; }

    // The line a row shows: display entry row, counted from the end when reversed; -1 for a
    // row outside the list.
    int LineOfRow(int row) const;
    // The text of a cell; empty outside the list.
    std::string CellText(int row, int column) const;
    // The moves field of the line a row shows; empty outside the list.
    std::string MovesOfRow(int row) const;

    // The same column again only reverses the order. Another column becomes the sort column,
    // the old one the secondary key, and the index is rebuilt ascending; -1 rebuilds with the
    // columns as they are. The search text is cleared every time.
    void SortList(int column);

    // A typed character: Backspace drops the last character of the search text, a letter
    // starts a search and, once one is under way, any printable character extends it. True
    // when the search text changed.
    bool KeyPress(char32_t key);
    // The row showing the first display entry whose key begins with the search text, letter
    // case ignored; nothing when none does.
    std::optional<int> SearchRow() const;

private:
    struct Entry {
        std::string Key;
        int Line;
    };
    const std::string& FieldOf(int line, int column) const;
    void Rebuild();

    std::vector<std::string> lines;
    std::vector<OpeningFields> fields;
    std::vector<Entry> index;
    size_t longestMoves = 0;
    int sortColumn = 0;
    int previousSortColumn = 0;
    bool reverse = false;
    std::string searchText;
};

} // namespace velmor
