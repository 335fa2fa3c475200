// Fuzz target: any text read as an openings list, listed in the dialog's order under every
// sort, searched as typed, and used to classify games made of its own moves fields.
#include "notation/openings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = OpeningLinesOfText(text);
    OpeningsIndex index(lines);
    for (int column : {1, 1, 2, 0, -1}) {
        index.SortList(column);
        for (int row = -1; row <= index.Count(); ++row)
            for (int c = -1; c <= OpeningsIndex::ColumnCount; ++c) index.CellText(row, c);
    }
    // The first bytes typed as keys, Backspace among them.
    for (size_t i = 0; i < size && i < 16; ++i) {
        index.KeyPress(data[i] % 7 == 0 ? OpeningsIndex::Backspace : char32_t(data[i]));
        if (const auto row = index.SearchRow(); row && index.LineOfRow(*row) < 0) std::abort();
    }
    for (const std::string& line : lines) {
        const std::string moves = SplitOpeningLine(line).Moves;
        ClassifyOpening(lines, moves + " e2e4");
        OpeningMoveWords(moves);
    }
    return 0;
}
