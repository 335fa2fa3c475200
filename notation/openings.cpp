// Reading the openings list, classifying a game by it, and the dialog's display index.
#include "notation/openings.h"

#include "notation/movetext.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textcodec.h"

#include <algorithm>
#include <numeric>

namespace velmor {

namespace {

// Case-blind comparison: negative, zero or positive as a sorts before, with or after b.
int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared as unsigned bytes, so the bytes of non-ASCII letters, 0x80 and up, sort after
        // ASCII whether or not plain char is signed.
        const auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // With the common part equal the shorter text sorts first: "e2e4" comes before "e2e4 e7e5".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Case-blind order, ties broken byte-wise so that the order is total.
bool LessNoCase(std::string_view a, std::string_view b) {
    const int order = CompareNoCase(a, b);
    return order != 0 ? order < 0 : a < b;
}

// The moves field of a line without taking the line apart.
std::string_view MovesField(std::string_view line) {
    // Without a comma find gives npos, and substr then takes the whole line as moves.
    return TrimLeadingBlanks(line.substr(0, line.find(',')));
}

// Checks nothing itself; KeyPress passes only characters that IsPrintable let through. U+00E9
// takes the two-byte branch and becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Drops the last character, however many bytes it takes.
void DropLastUtf8(std::string& text) {
    // Continuation bytes have the form 10xxxxxx. They go first, and the pop after the loop takes
    // the lead byte or a plain ASCII character.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

// Refuses the control ranges on both sides of ASCII, the surrogates and anything above U+10FFFF,
// so AppendUtf8 can only produce valid UTF-8.
bool IsPrintable(char32_t c) {
    return c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) &&
           c <= 0x10FFFF;
}

} // namespace

OpeningFields SplitOpeningLine(std::string_view line) {
    OpeningFields fields;
    const size_t first = line.find(',');
    fields.Moves = MovesField(line);
    // A line without a comma keeps its moves and leaves code and name empty.
    if (first == std::string_view::npos) return fields;
    const std::string_view rest = line.substr(first + 1);
    const size_t second = rest.find(',');
    fields.Code = TrimLeadingBlanks(rest.substr(0, second));
    // Only the first two commas divide the line: "e2e4, B00, A, B" gives the name "A, B". With a
    // single comma the name stays empty.
    if (second != std::string_view::npos) fields.Name = TrimLeadingBlanks(rest.substr(second + 1));
    return fields;
}

std::vector<std::string> OpeningLinesOfText(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a line feed; it then runs to the end of the text, and start moves
        // past the size, which ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Trimming serves only the blank test; the line is stored with the blanks it has.
        if (!TrimBlanks(line).empty()) lines.emplace_back(line);
        start = end + 1;
    }
    std::stable_sort(lines.begin(), lines.end(), LessNoCase);
    return lines;
}

std::vector<std::string> LoadOpeningLines() {
    const std::string path = FindProgramFile("eco.dat");
    std::string bytes;
    if (path.empty() || !ReadFileBytes(path, bytes)) return {};
    return OpeningLinesOfText(DecodeText(bytes));
}

std::string OpeningGameText(const GameRecord& record, size_t enough) {
    std::string text;
    for (int ply = record.FirstPly; ply <= record.CurrentPly && text.size() < enough; ++ply) {
        const TGameEntry* entry = record.EntryOfPly(ply);
        if (entry == nullptr) break;
        // Even plies are White's and odd ones Black's, whatever ply the record starts at.
        const std::string move =
            MoveText(nmCoordinates, entry->Move, (ply & 1) != 0 ? Black : White);
        // Skipped before the separator is added, so a move without text leaves no double blank
        // that would spoil the prefix match.
        if (move.empty()) continue;
        if (!text.empty()) text += ' ';
        text += move;
    }
    return text;
}

std::optional<OpeningMatch> ClassifyOpening(const std::vector<std::string>& sortedLines,
                                            std::string_view gameText) {
    // Four characters hold one coordinate move. For the game "d2d4 g8f6" a line starting "d2d4
    // d7d5" compares equal here and the scan goes on, while one starting "e2e4" ends it.
    const std::string_view gameStart = gameText.substr(0, 4);
    const std::string* best = nullptr;
    size_t bestLength = 0;
    // 1. Scan the lines in order for the longest moves field that begins the game text.
    for (const std::string& line : sortedLines) {
        const std::string_view moves = MovesField(line);
        const size_t length = StartsWithNoCase(gameText, moves) ? moves.size() : 0;
        // Strictly longer, so the first of several lines with the same moves wins, and an empty
        // moves field, of length 0, is never chosen.
        if (length > bestLength) {
            best = &line;
            bestLength = length;
            continue;
        }
        // 2. The lines are sorted, so once they start after the game's first move no later
        //    line can match.
        if (CompareNoCase(gameStart, std::string_view(line).substr(0, 4)) < 0) break;
    }
    // 3. The code and name of the best line.
    if (best == nullptr) return std::nullopt;
    OpeningFields fields = SplitOpeningLine(*best);
    return OpeningMatch{std::move(fields.Code), std::move(fields.Name)};
}

// The parameter has been moved from by the time the body runs, so the loop goes over the member.
OpeningNamer::OpeningNamer(std::vector<std::string> sortedLines) : lines(std::move(sortedLines)) {
    for (const std::string& line : lines)
        longestMoves = std::max(longestMoves, SplitOpeningLine(line).Moves.size());
}

std::optional<OpeningMatch> OpeningNamer::Name(const GameRecord& record) const {
    if (lines.empty()) return std::nullopt;
    // Cutting the text at longestMoves loses no match, as no moves field is longer than that.
    return ClassifyOpening(lines, OpeningGameText(record, longestMoves));
}

std::vector<std::string> OpeningMoveWords(std::string_view moves) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < moves.size()) {
        // The min turns npos into the end of the text, so the last word needs no blank after it.
        const size_t end = std::min(moves.find(' ', start), moves.size());
        const std::string_view word = TrimBlanks(moves.substr(start, end - start));
        if (!word.empty()) words.emplace_back(word);
        start = end + 1;
    }
    return words;
}

// Entry i of fields belongs to entry i of lines, and both keep their order afterwards; sorting
// touches only index. The -1 passed last never equals the sort column, so it forces the first
// build, by code.
OpeningsIndex::OpeningsIndex(std::vector<std::string> sortedLines) : lines(std::move(sortedLines)) {
    fields.reserve(lines.size());
    for (const std::string& line : lines) {
        fields.push_back(SplitOpeningLine(line));
        longestMoves = std::max(longestMoves, fields.back().Moves.size());
    }
    SortList(-1);
}

// The caller must pass a valid line; a column other than 0 or 1 gives the moves.
const std::string& OpeningsIndex::FieldOf(int line, int column) const {
    const OpeningFields& f = fields[static_cast<size_t>(line)];
    return column == 0 ? f.Code : column == 1 ? f.Name : f.Moves;
}

// Sorted by name after code, a line's key reads like "Sicilian , B20". Equal keys keep the order
// of the lines, as the sort is stable.
void OpeningsIndex::Rebuild() {
    index.clear();
    index.reserve(lines.size());
    for (int line = 0; line < Count(); ++line)
        index.push_back(
            {FieldOf(line, sortColumn) + " , " + FieldOf(line, previousSortColumn), line});
    std::stable_sort(index.begin(), index.end(),
                     [](const Entry& a, const Entry& b) { return LessNoCase(a.Key, b.Key); });
}

int OpeningsIndex::LineOfRow(int row) const {
    if (row < 0 || row >= Count()) return -1;
    // The index itself stays ascending; reversal only mirrors the row. With 5 lines, row 0
    // reversed shows entry 4.
    return index[static_cast<size_t>(reverse ? Count() - row - 1 : row)].Line;
}

std::string OpeningsIndex::CellText(int row, int column) const {
    const int line = LineOfRow(row);
    if (line < 0 || column < 0 || column >= ColumnCount) return {};
    return FieldOf(line, column);
}

std::string OpeningsIndex::MovesOfRow(int row) const {
    return CellText(row, 2);
}

void OpeningsIndex::SortList(int column) {
    if (column == sortColumn) {
        reverse = !reverse;
    } else {
        if (column >= 0 && column < ColumnCount) {
            // The old sort column must be saved before it is overwritten, and both set before
            // Rebuild, which makes the keys from them.
            previousSortColumn = sortColumn;
            sortColumn = column;
        }
        reverse = false;
        Rebuild();
    }
    searchText.clear();
}

bool OpeningsIndex::KeyPress(char32_t key) {
    // Handled first, because Backspace is a control character that the printable test below would
    // refuse.
    if (key == Backspace) {
        if (searchText.empty()) return false;
        DropLastUtf8(searchText);
        return true;
    }
    // The ASCII test must precede the cast to char: U+0141 would otherwise be cut to 0x41 and pass
    // for the letter A.
    if (!IsPrintable(key) ||
        (searchText.empty() && !(key < 0x80 && IsAsciiLetter(static_cast<char>(key)))))
        return false;
    AppendUtf8(searchText, key);
    return true;
}

std::optional<int> OpeningsIndex::SearchRow() const {
    for (size_t i = 0; i < index.size(); ++i)
        if (StartsWithNoCase(index[i].Key, searchText)) {
            const int entry = static_cast<int>(i);
            // The inverse of the mirroring in LineOfRow: with 5 lines, entry 1 is row 3 when
            // reversed. The scan runs in ascending key order either way.
            return reverse ? Count() - entry - 1 : entry;
        }
    return std::nullopt;
}

} // namespace velmor
