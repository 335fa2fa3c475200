// The record as a tree: showing a variation by swapping it with the shown tail, finding a
// node, promoting and deleting variations, and the tree in the order it is written.
#include "notation/gamerecord.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace velmor {

namespace {

// Whether the line or one of its variations holds the node; ply is where it stands.
bool LineHolds(const TGameLine& line, uint32_t id, int startPly, int& ply) {
    // Depth-first search. A variation replaces the entry it hangs on, so it starts at that entry's
    // ply, not the next: with startPly 4, variations of entry 2 start at ply 6. ply is written
    // only when the node is found.
    for (size_t j = 0; j < line.size(); ++j) {
        const int at = startPly + static_cast<int>(j);
        if (line[j].Id == id) {
            ply = at;
            return true;
        }
        for (const TGameLine& variation : line[j].Variations)
            if (LineHolds(variation, id, at, ply)) return true;
    }
    return false;
}

int HeadRank(const TGameLine& line) {
    return line.empty() ? 0 : line.front().Rank;
}

// Entries are moved, not copied, and take their Variations with them. Callers that want the
// alternatives to stay at this ply must take them off the entry at index first.
TGameLine TailFrom(TGameLine& line, size_t index) {
    const auto from = line.begin() + static_cast<std::ptrdiff_t>(index);
    TGameLine tail(std::make_move_iterator(from), std::make_move_iterator(line.end()));
    line.resize(index);
    return tail;
}

void Append(TGameLine& line, TGameLine&& more) {
    line.insert(line.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

// At every ply the line of the lowest rank goes on; the others follow it as variations, in
// rank order, each in file order itself.
TGameLine InFileOrder(TGameLine line) {
    // The size is read anew on each pass because the body cuts the line at j and joins another
    // tail on. Entry j is then the head of the lowest-ranked line, and the loop goes on along that
    // line, so swaps further down are undone too.
    for (size_t j = 0; j < line.size(); ++j) {
        if (line[j].Variations.empty()) continue;
        std::vector<TGameLine> lines = std::move(line[j].Variations);
        line[j].Variations.clear();
        lines.push_back(TailFrom(line, j));
        // Empty lines have no head to carry the variations. The tail just cut holds at least entry
        // j, so one line always remains.
        std::erase_if(lines, [](const TGameLine& l) { return l.empty(); });
        // If the shown line has rank 2 and its alternatives 0 and 1, rank 0 goes on and 1 and 2
        // become its variations. Equal ranks keep their stored order.
        std::stable_sort(lines.begin(), lines.end(), [](const TGameLine& a, const TGameLine& b) {
            return HeadRank(a) < HeadRank(b);
        });
        TGameLine main = std::move(lines.front());
        lines.erase(lines.begin());
        for (TGameLine& variation : lines) variation = InFileOrder(std::move(variation));
        main.front().Variations = std::move(lines);
        Append(line, std::move(main));
    }
    return line;
}

struct TreeWalk {
    const GameRecord& Record;
    // Ids rather than positions, because the walk runs over a reordered copy in which shown
    // entries may sit inside variations.
    std::unordered_set<uint32_t> Shown;
    uint32_t Current = 0;
    std::vector<TTreeItem> Items;

    void Walk(const TGameLine& line, int startPly, int depth) {
        for (size_t j = 0; j < line.size(); ++j) {
            const TGameEntry& entry = line[j];
            TTreeItem item;
            item.Id = entry.Id;
            item.Ply = startPly + static_cast<int>(j);
            item.Depth = depth;
            item.Move = entry.Move;
            item.Nags = entry.Nags;
            item.LeadComments = entry.LeadComments;
            if (!entry.Comment.empty()) item.Comments.push_back(entry.Comment);
            item.Comments.insert(item.Comments.end(), entry.MoreComments.begin(),
                                 entry.MoreComments.end());
            item.StartsVariation = depth > 0 && j == 0;
            item.Shown = Shown.contains(entry.Id);
            item.Current = entry.Id == Current;
            const int ply = item.Ply;
            Items.push_back(std::move(item));
            for (const TGameLine& variation : entry.Variations) {
                if (variation.empty()) continue;
                Walk(variation, ply, depth + 1);
                // The last item may belong to a nested variation, so the counts add up: when a
                // variation ends in a move with a variation of its own, the final item gets 1 from
                // the inner call and 1 here, and closes two brackets.
                ++Items.back().EndsVariations;
            }
        }
    }
};

} // namespace

// Ranks are left alone, which is what lets FileOrder undo the swap. CurrentPly is not touched
// either. An index or variation out of range changes no line.
void GameRecord::SelectLine(size_t index, size_t variation) {
    GameEntries.resize(static_cast<size_t>(EntryCount()));
    if (index >= GameEntries.size() || variation >= GameEntries[index].Variations.size()) return;
    // The alternatives are taken off the old head before its tail is cut; otherwise they would
    // move away with it.
    std::vector<TGameLine> others = std::move(GameEntries[index].Variations);
    GameEntries[index].Variations.clear();
    TGameLine chosen = std::move(others[variation]);
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(variation));
    others.push_back(TailFrom(GameEntries, index));
    Append(GameEntries, std::move(chosen));
    // This replaces whatever the chosen head held, so the alternatives of a ply must hang on the
    // shown head alone. With eight entries, showing a two-move variation at index 3 leaves five.
    GameEntries[index].Variations = std::move(others);
    EndPly = FirstPly + static_cast<int>(GameEntries.size());
}

// branchPly is where the outermost variation leaves the shown line, however deep the node lies.
// For a node at ply 7 in a sub-variation starting at 6, inside a variation starting at 4, ply is 7
// and branchPly 4.
bool GameRecord::NodePlace(uint32_t id, int& ply, int& branchPly) const {
    const int count = EntryCount();
    for (int j = 0; j < count; ++j) {
        const TGameEntry& entry = GameEntries[static_cast<size_t>(j)];
        if (entry.Id == id) {
            ply = FirstPly + j;
            branchPly = EndPly;
            return true;
        }
        for (const TGameLine& variation : entry.Variations) {
            if (LineHolds(variation, id, FirstPly + j, ply)) {
                branchPly = FirstPly + j;
                return true;
            }
        }
    }
    return false;
}

bool GameRecord::ShowNode(uint32_t id) {
    for (size_t j = 0; j < static_cast<size_t>(EntryCount()); ++j) {
        if (GameEntries[j].Id == id) return true;
        const std::vector<TGameLine>& variations = GameEntries[j].Variations;
        int ply = 0;
        for (size_t k = 0; k < variations.size(); ++k) {
            if (!LineHolds(variations[k], id, FirstPly + static_cast<int>(j), ply)) continue;
            // The node may lie deeper: the next pass looks at the line now shown from here.
            SelectLine(j, k);
            // SelectLine has changed GameEntries, so the variations reference must not be used
            // again.
            break;
        }
        // The newly shown head stands at j, which the next pass would skip.
        if (GameEntries[j].Id == id) return true;
    }
    return false;
}

// Shown ranks 0, 0, 1, 0, 0 from ply 0 give 2 for ply 4 and -1 for ply 1. A ply past the last
// entry is searched from the last entry.
int GameRecord::VariationStart(int ply) const {
    for (int p = std::min(ply, FirstPly + EntryCount() - 1); p >= FirstPly; --p)
        if (EntryOfPly(p)->Rank != 0) return p;
    return -1;
}

// Only ranks change; the shown entries stay in place, and the new order appears when FileOrder
// sorts by rank.
bool GameRecord::PromoteLine(int startPly) {
    TGameEntry* shown = EntryOfPly(startPly);
    if (!shown || shown->Rank == 0) return false;
    // Lines ranked before the promoted one move down by one to free rank 0: promoting 2 among 0, 1
    // and 3 turns 0 and 1 into 1 and 2, and 3 stays.
    for (TGameLine& line : shown->Variations)
        if (!line.empty() && line.front().Rank < shown->Rank) ++line.front().Rank;
    shown->Rank = 0;
    return true;
}

bool GameRecord::DeleteLine(int startPly) {
    TGameEntry* shown = EntryOfPly(startPly);
    if (!shown || shown->Rank == 0 || shown->Variations.empty()) return false;
    const int rank = shown->Rank;
    std::vector<TGameLine> others = std::move(shown->Variations);
    shown->Variations.clear();
    const auto parent =
        std::min_element(others.begin(), others.end(), [](const TGameLine& a, const TGameLine& b) {
            return HeadRank(a) < HeadRank(b);
        });
    TGameLine line = std::move(*parent);
    others.erase(parent);
    // Closes the gap in the ranks: deleting 1 among 0, 1 and 2 shows 0 and turns 2 into 1. A rank
    // above the deleted one is above zero, so such a line is not empty.
    for (TGameLine& other : others)
        if (HeadRank(other) > rank) --other.front().Rank;
    const size_t index = static_cast<size_t>(startPly - FirstPly);
    // The deleted line goes here with all its sub-variations; its alternatives were moved out
    // above.
    GameEntries.resize(index);
    Append(GameEntries, std::move(line));
    GameEntries[index].Variations = std::move(others);
    EndPly = FirstPly + static_cast<int>(GameEntries.size());
    return true;
}

TGameLine GameRecord::FileOrder() const {
    const auto count = static_cast<std::ptrdiff_t>(EntryCount());
    return InFileOrder(TGameLine(GameEntries.begin(), GameEntries.begin() + count));
}

std::vector<TTreeItem> GameRecord::TreeItems() const {
    TreeWalk walk{*this, {}, 0, {}};
    for (int j = 0; j < EntryCount(); ++j)
        walk.Shown.insert(GameEntries[static_cast<size_t>(j)].Id);
    // Before the first move there is no entry and Current stays 0, which matches no item because
    // AddEntry hands out Ids from 1.
    if (const TGameEntry* current = EntryOfPly(CurrentPly)) walk.Current = current->Id;
    walk.Walk(FileOrder(), FirstPly, 0);
    return walk.Items;
}

GameRecord GameRecord::MainLineAtEnd() const {
    GameRecord main = *this;
    main.GameEntries = FileOrder();
    // The main line may be longer or shorter than the shown one, so both plies are set again. An
    // empty record ends with CurrentPly at FirstPly - 1.
    main.EndPly = FirstPly + static_cast<int>(main.GameEntries.size());
    main.CurrentPly = main.EndPly - 1;
    return main;
}

} // namespace velmor
