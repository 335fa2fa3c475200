// The openings list eco.dat.
#include "tools/openings/openingslist.h"

#include <algorithm>

namespace velmor {

std::string OpeningRecord(const OpeningLine& line) {
    // The name runs to the end of the line and may hold commas; the code may not.
    std::string code = line.Code;
    std::erase(code, ',');
    return line.MoveText + "," + code + "," + line.Name;
}

std::vector<std::string> OpeningRecords(const std::vector<OpeningLine>& lines) {
    std::vector<std::string> records;
    records.reserve(lines.size());
    for (const OpeningLine& line : lines)
        if (!line.Moves.empty()) records.push_back(OpeningRecord(line));
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

} // namespace velmor
