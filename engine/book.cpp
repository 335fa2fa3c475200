// Following the game through the opening book and choosing a reply.
#include "engine/book.h"

#include "engine/random.h"
#include "engine/rules.h"

namespace velmor {

extern const unsigned char OpeningBookData[] __attribute__((weak));
extern const std::size_t OpeningBookSize __attribute__((weak));

namespace {

const uint8_t* BookData = nullptr;
std::size_t BookSize = 0;

// The reply chosen is the k-th choosable one, k counting the thresholds at or below a
// number 0..16: the first reply comes up 7 times in 17.
constexpr int ChoiceThresholds[7] = {7, 10, 12, 13, 14, 15, 16};

// Steps over the node at `at` with its whole subtree; false when the book ends first.
bool SkipSubtree(int& at) {
    int depth = 0;
    do {
        if (at < 0 || static_cast<std::size_t>(at) >= BookSize) return false;
        uint8_t b = BookData[at++];
        if (b & BookHasChildren) ++depth;
        if (b & BookLastChild) --depth;
    } while (depth > 0);
    return true;
}

bool InBook(int at) {
    return at >= 0 && static_cast<std::size_t>(at) < BookSize;
}

// The position of a move among the moves generated for the side to move (the position is
// at rest), or -1.
int GeneratedIndex(Position& pos, const TEngineMove& m, MoveList& list) {
    {
        RaisedPly raised(pos);
        GenerateAll(pos, list);
    }
    for (int i = 0; i < list.Count; ++i)
        if (list.Moves[i] == m) return i;
    return -1;
}

// Walks from the root with the game moves History(Ply + 1 .. top), playing each one it
// matches; leaves BookPos at the first reply after the last game move. The caller takes the
// played moves back.
bool Walk(EngineState& e, int top, int& played, MoveList& list) {
    Position& pos = e.Pos;
    e.BookPos = 0;
    for (;;) {
        // 1. To the node's first child.
        ++e.BookPos;
        // 2. Every game move matched: these children are the replies.
        if (pos.Ply == top) return InBook(e.BookPos);
        // 3. The next game move as an index in generation order.
        const TEngineMove next = pos.History(pos.Ply + 1);
        e.BookIndex = GeneratedIndex(pos, next, list);
        if (e.BookIndex < 0) return false;
        // 4. Find it among the children, skipping the other subtrees.
        for (;;) {
            if (!InBook(e.BookPos)) return false;
            uint8_t b = BookData[e.BookPos];
            if ((b & BookIndexBits) == e.BookIndex || (b & BookLastChild)) break;
            if (!SkipSubtree(e.BookPos)) return false;
        }
        // 5. Only a matching node with children goes on.
        uint8_t b = BookData[e.BookPos];
        if ((b & BookIndexBits) != e.BookIndex || !(b & BookHasChildren)) return false;
        PlayGameMove(pos, next);
        ++played;
    }
}

// Picks the reply byte starting at `first`; -1 when the book is broken there.
int ChooseReply(int first, RandomSource& random) {
    int r = random.Next(17);
    int k = 0;
    for (int threshold : ChoiceThresholds)
        if (threshold <= r) ++k;
    int at = first;
    for (int step = 0; step < k; ++step) {
        if (!InBook(at)) return -1;
        if (BookData[at] & BookLastChild) {
            at = first;
            continue;
        }
        if (!SkipSubtree(at) || !InBook(at)) return -1;
        if (BookData[at] == BookChoiceMarker) at = first;
    }
    return InBook(at) ? at : -1;
}

} // namespace

bool LoadBuiltInBook() {
    // The generated file defines both or neither.
    if (&OpeningBookSize == nullptr || OpeningBookSize == 0) {
        SetOpeningBook(nullptr, 0);
        return false;
    }
    SetOpeningBook(OpeningBookData, OpeningBookSize);
    return true;
}

void SetOpeningBook(const uint8_t* data, std::size_t size) {
    const uint8_t* bytes = size > 0 ? data : nullptr;
    const std::size_t length = data ? size : 0;
    // Loading the same book again writes nothing, so sessions started in threads of their
    // own while others search only read it.
    if (bytes == BookData && length == BookSize) return;
    BookData = bytes;
    BookSize = length;
}

bool HaveOpeningBook() {
    return BookData != nullptr;
}

bool BookLookup(EngineState& e, RandomSource& random) {
    Position& pos = e.Pos;
    MoveList list;
    // 1. No book, or the game has outgrown the book's limit.
    e.BookPos = 0;
    if (!BookData || pos.GameLength >= e.BookLimit) return false;
    // 2. Back to the oldest position the history still knows.
    const int top = pos.Ply;
    while (pos.Ply > HistoryFirst && IsMove(pos.History(pos.Ply)))
        TakeBackGameMove(pos, pos.History(pos.Ply));
    // 3. Only a game that started at the standard position carries the marker.
    int played = 0;
    bool found = false;
    if (pos.History(pos.Ply).Captured == BookMarker) found = Walk(e, top, played, list);
    // 4. Every game move again, whether the walk played it or not.
    for (; played > 0; --played) TakeBackGameMove(pos, pos.History(pos.Ply));
    while (pos.Ply < top) PlayGameMove(pos, pos.History(pos.Ply + 1));
    // 5. Choose among the replies; an index the position does not have is no reply.
    int chosen = found ? ChooseReply(e.BookPos, random) : -1;
    if (chosen < 0) {
        e.BookPos = 0;
        return false;
    }
    int index = BookData[chosen] & BookIndexBits;
    bool usable = false;
    {
        RaisedPly raised(pos);
        GenerateAll(pos, list);
        usable = index < list.Count && !LeavesKingInCheck(pos, list.Moves[index]);
    }
    if (!usable) {
        e.BookPos = 0;
        return false;
    }
    e.BookPos = chosen;
    e.MainLine[0] = list.Moves[index];
    e.MainLine[1] = NullMove;
    e.MainValue = 0;
    e.Search.IterDepth = 0;
    e.Search.RootLegal = 0;
    return true;
}

} // namespace velmor
