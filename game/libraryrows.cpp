// Library rows: built from the index's tags, filtered without regard to case, sorted
// stably.
#include "game/libraryrows.h"

#include "platform/text.h"

#include <algorithm>
#include <cctype>

namespace velmor {

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return Lower(a) == Lower(b); });
    return found != text.end();
}

// Numbers sort as numbers, the rest as text without regard to case.
bool CellLess(const TLibraryRow& a, const TLibraryRow& b, int column) {
    switch (column) {
    case lcNumber: return a.Game < b.Game;
    case lcMoves: return a.Moves < b.Moves;
    case lcPly: return a.Ply < b.Ply;
    default: break;
    }
    const std::string x = LibraryCell(a, column);
    const std::string y = LibraryCell(b, column);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char p, char q) { return Lower(p) < Lower(q); });
}

} // namespace

TLibraryRow LibraryRowOf(size_t game, const PgnGameEntry& entry) {
    TLibraryRow row;
    row.Game = game;
    row.Moves = (entry.Plies + 1) / 2;
    for (const auto& [name, value] : entry.Tags) {
        std::string* field = nullptr;
        if (EqualsNoCase(name, "White"))
            field = &row.White;
        else if (EqualsNoCase(name, "Black"))
            field = &row.Black;
        else if (EqualsNoCase(name, "Result"))
            field = &row.Result;
        else if (EqualsNoCase(name, "Date"))
            field = &row.Date;
        else if (EqualsNoCase(name, "Event"))
            field = &row.Event;
        else if (EqualsNoCase(name, "ECO"))
            field = &row.Eco;
        if (field != nullptr) *field = value;
    }
    return row;
}

std::vector<TLibraryRow> LibraryRows(const std::vector<PgnGameEntry>& games) {
    std::vector<TLibraryRow> rows;
    rows.reserve(games.size());
    for (size_t i = 0; i < games.size(); ++i) rows.push_back(LibraryRowOf(i, games[i]));
    return rows;
}

std::string LibraryCell(const TLibraryRow& row, int column) {
    switch (column) {
    case lcNumber: return std::to_string(row.Game + 1);
    case lcWhite: return row.White;
    case lcBlack: return row.Black;
    case lcResult: return row.Result;
    case lcDate: return row.Date;
    case lcEvent: return row.Event;
    case lcEco: return row.Eco;
    case lcMoves: return std::to_string(row.Moves);
    case lcPly: return row.Ply < 0 ? std::string() : std::to_string(row.Ply);
    default: return {};
    }
}

std::string LibraryLine(const TLibraryRow& row) {
    std::string line;
    const int last = row.Ply < 0 ? lcMoves : lcPly;
    for (int column = lcNumber; column <= last; ++column) {
        if (column > lcNumber) line += '\t';
        line += LibraryCell(row, column);
    }
    return line;
}

bool RowMatches(const TLibraryRow& row, std::string_view filter) {
    if (filter.empty()) return true;
    for (const std::string* field :
         {&row.White, &row.Black, &row.Event, &row.Date, &row.Eco, &row.Result})
        if (ContainsNoCase(*field, filter)) return true;
    return false;
}

std::vector<size_t> FilterRows(const std::vector<TLibraryRow>& rows, std::string_view filter) {
    std::vector<size_t> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (RowMatches(rows[i], filter)) order.push_back(i);
    return order;
}

void SortRows(const std::vector<TLibraryRow>& rows, std::vector<size_t>& order, int column,
              bool ascending) {
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ascending ? CellLess(rows[a], rows[b], column) : CellLess(rows[b], rows[a], column);
    });
}

} // namespace velmor
