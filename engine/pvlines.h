// The best lines of a search in the order a client shows them. The lines deepen side by
// side, so at one depth a later line can score above an earlier one, and while an iteration
// runs some lines are a depth ahead of the others; whoever shows them ranks them first.
#pragma once

#include <algorithm>
#include <vector>

namespace velmor {

// Orders lines (each with Depth, Value from the mover's view and Moves) best first: a line
// of a deeper iteration before one of a shallower, whose value is an older judgement, and
// the higher value first at one depth, the search's order kept between equals. Lines without
// moves go, and so does a line whose first move a better one starts with (a stale line from
// before the main line changed its move).
template <typename TLine> void RankPvLines(std::vector<TLine>& lines) {
    std::erase_if(lines, [](const TLine& line) { return line.Moves.empty(); });
    std::stable_sort(lines.begin(), lines.end(), [](const TLine& a, const TLine& b) {
        return a.Depth != b.Depth ? a.Depth > b.Depth : a.Value > b.Value;
    });
    for (auto line = lines.begin(); line != lines.end();) {
        const bool taken = std::any_of(lines.begin(), line, [&](const TLine& better) {
            return better.Moves.front() == line->Moves.front();
        });
        line = taken ? lines.erase(line) : line + 1;
    }
}

} // namespace velmor
