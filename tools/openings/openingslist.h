// The openings list eco.dat: one line per opening, "moves,code,name", sorted and without
// repeats, which the openings dialog and the classification read.
#pragma once

#include "tools/openings/ecoreader.h"

#include <string>
#include <vector>

namespace velmor {

// The line of one opening.
std::string OpeningRecord(const OpeningLine& line);

// The lines of all openings, sorted byte-wise, each one once.
std::vector<std::string> OpeningRecords(const std::vector<OpeningLine>& lines);

} // namespace velmor
