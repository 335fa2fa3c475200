// velmor-cli book: walks the opening book built into the program, decoding every node
// against the legal moves of its position, and prints the book's figures.
#include "app/clicommand.h"
#include "engine/book.h"
#include "engine/interface.h"
#include "engine/rules.h"

#include <algorithm>
#include <cstdio>

namespace velmor {

// The generated book source, referred to weakly as the engine does (engine/book.h).
extern const unsigned char OpeningBookData[] __attribute__((weak));
extern const std::size_t OpeningBookSize __attribute__((weak));

namespace {

// Deeper than any game the engine's history can replay through the book.
constexpr int MaxBookDepth = HistorySize - 2;

class BookWalk {
public:
    BookWalk(const uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    // Figures of the walk; false when a node is not a legal move, a list is malformed or the
    // tree runs past the end.
    bool Run() {
        if (Size == 0 || Data[0] != 0xFF) return false;
        SetupPosition(Pos, nullptr, nullptr, White);
        // The nodes end at the last byte that is not padding.
        Bytes = static_cast<int>(Size) - 1;
        while (Bytes > 0 && Data[Bytes] == 0) --Bytes;
        std::size_t at = 1;
        return List(at, 1) && at == static_cast<std::size_t>(Bytes) + 1;
    }

    int Bytes = 0;
    int Markers = 0;
    int Longest = 0;
    int MaxIndex = 0;

private:
    // One child list from `at` (left after it), the replies of the position at ply `depth`.
    bool List(std::size_t& at, int depth) {
        if (depth > MaxBookDepth) return false;
        bool first = true;
        bool marker = false;
        for (;;) {
            if (at >= Size) return false;
            const uint8_t byte = Data[at++];
            // 1. The marker: once per list, never first, never last.
            if (byte == BookChoiceMarker) {
                if (first || marker) return false;
                marker = true;
                ++Markers;
                continue;
            }
            first = false;
            // 2. The move of this number among the generated moves, which must be legal.
            const int index = byte & BookIndexBits;
            if (index == BookChoiceMarker) return false;
            MoveList list;
            ++Pos.Ply;
            GenerateAll(Pos, list);
            const bool legal = index < list.Count && !LeavesKingInCheck(Pos, list.Moves[index]);
            --Pos.Ply;
            if (!legal) return false;
            MaxIndex = std::max(MaxIndex, index);
            Longest = std::max(Longest, depth);
            // 3. Its replies, in the position after it.
            if (byte & BookHasChildren) {
                const TEngineMove move = list.Moves[index];
                PlayRecordedGameMove(Pos, move);
                const bool replies = List(at, depth + 1);
                TakeBackGameMove(Pos, move);
                RenumberHistory(Pos);
                if (!replies) return false;
            }
            if (byte & BookLastChild) return true;
        }
    }

    const uint8_t* Data;
    std::size_t Size;
    Position Pos;
};

int BookCommand(const std::vector<std::string>& args) {
    if (!args.empty()) return CliBadInput("book takes no arguments");
    InitEngineTables();
    const bool present = &OpeningBookSize != nullptr && OpeningBookSize > 0;
    BookWalk walk(present ? OpeningBookData : nullptr, present ? OpeningBookSize : 0);
    const bool legal = walk.Run();
    std::printf("bytes %d markers %d longest %d maxindex %d legal %s\n", walk.Bytes, walk.Markers,
                walk.Longest, walk.MaxIndex, legal ? "yes" : "no");
    return 0;
}

CliRegistration BookRegistration({"book", "walk the built-in opening book", BookCommand});

} // namespace

} // namespace velmor
