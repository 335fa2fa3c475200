// Library rows: cells from the index's tags, filtered without regard to case, sorted
// stably. Filter and sort judge each distinct tag text once, not each game's.
#include "game/libraryrows.h"

#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <numeric>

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

bool LessNoCase(std::string_view x, std::string_view y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char p, char q) { return Lower(p) < Lower(q); });
}

// The index tag of a text column.
TIndexTag TagOfColumn(int column) {
    switch (column) {
    case lcWhite: return itWhite;
    case lcBlack: return itBlack;
    case lcResult: return itResult;
    case lcDate: return itDate;
    case lcEvent: return itEvent;
    default: return itEco;
    }
}

// Every text of the pool ranked in the order of the column's sort; texts equal without
// regard to case share their rank, so their games keep the file's order.
std::vector<uint32_t> TextRanks(const TStringPool& pool) {
    std::vector<uint32_t> ids(pool.Count() + 1);
    std::iota(ids.begin(), ids.end(), 0u);
    std::sort(ids.begin(), ids.end(),
              [&](uint32_t a, uint32_t b) { return LessNoCase(pool.Text(a), pool.Text(b)); });
    std::vector<uint32_t> ranks(ids.size(), 0);
    uint32_t rank = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0 && LessNoCase(pool.Text(ids[i - 1]), pool.Text(ids[i]))) ++rank;
        ranks[ids[i]] = rank;
    }
    return ranks;
}

// A game's full moves, two plies a move; a position's full-move number.
uint32_t MovesOf(const TGameIndex& index, size_t game) {
    const uint32_t plies = index.Plies(game);
    return index.HoldsPositions() ? plies / 2 + 1 : (plies + 1) / 2;
}

} // namespace

TLibraryTable::TLibraryTable(std::shared_ptr<const TGameIndex> gameIndex)
    : index(std::move(gameIndex)), everyGame(true) {}

TLibraryTable::TLibraryTable(std::shared_ptr<const TGameIndex> gameIndex,
                             std::vector<TLibraryRow> given)
    : index(std::move(gameIndex)), rows(std::move(given)), withPly(true) {}

size_t TLibraryTable::Size() const {
    if (everyGame) return index ? index->Count() : 0;
    return rows.size();
}

TLibraryRow TLibraryTable::Row(size_t row) const {
    if (everyGame) return {row, -1};
    return rows[row];
}

std::string TLibraryTable::Cell(size_t row, int column) const {
    const TLibraryRow at = Row(row);
    const bool tagged = index && at.Game < index->Count();
    switch (column) {
    case lcNumber: return std::to_string(at.Game + 1);
    case lcMoves: return tagged ? std::to_string(MovesOf(*index, at.Game)) : "0";
    case lcPly: return at.Ply < 0 ? std::string() : std::to_string(at.Ply);
    case lcWhite:
    case lcBlack:
    case lcResult:
    case lcDate:
    case lcEvent:
    case lcEco:
        return tagged ? std::string(index->Tag(at.Game, TagOfColumn(column))) : std::string();
    default: return {};
    }
}

std::string TLibraryTable::Line(size_t row) const {
    std::string line;
    const int last = withPly ? lcPly : lcMoves;
    for (int column = lcNumber; column <= last; ++column) {
        if (column > lcNumber) line += '\t';
        line += Cell(row, column);
    }
    return line;
}

std::vector<size_t> TLibraryTable::Filter(std::string_view filter) const {
    std::vector<size_t> order;
    const size_t size = Size();
    order.reserve(size);
    if (filter.empty() || !index) {
        if (filter.empty())
            for (size_t row = 0; row < size; ++row) order.push_back(row);
        return order;
    }
    // 1. Which texts hold the filter.
    const TStringPool& pool = index->Strings();
    std::vector<bool> holds(pool.Count() + 1, false);
    for (uint32_t id = 1; id <= pool.Count(); ++id)
        holds[id] = ContainsNoCase(pool.Text(id), filter);
    // 2. The rows with any of them.
    for (size_t row = 0; row < size; ++row) {
        const size_t game = Row(row).Game;
        if (game >= index->Count()) continue;
        for (size_t tag = 0; tag < IndexTags; ++tag) {
            if (holds[index->TagId(game, static_cast<TIndexTag>(tag))]) {
                order.push_back(row);
                break;
            }
        }
    }
    return order;
}

void TLibraryTable::Sort(std::vector<size_t>& order, int column, bool ascending) const {
    // 1. A number per row, by which the rows sort.
    std::vector<uint64_t> keys(Size(), 0);
    const bool textColumn = column != lcNumber && column != lcMoves && column != lcPly;
    if (!textColumn) {
        for (const size_t row : order) {
            const TLibraryRow at = Row(row);
            if (column == lcNumber)
                keys[row] = at.Game;
            else if (column == lcPly)
                keys[row] = static_cast<uint64_t>(at.Ply + 1);
            else if (index && at.Game < index->Count())
                keys[row] = MovesOf(*index, at.Game);
        }
    } else if (index) {
        const std::vector<uint32_t> ranks = TextRanks(index->Strings());
        const TIndexTag tag = TagOfColumn(column);
        for (const size_t row : order) {
            const size_t game = Row(row).Game;
            if (game < index->Count()) keys[row] = ranks[index->TagId(game, tag)];
        }
    }
    // 2. Stable, so that ties stand as in the file.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
}

} // namespace velmor
