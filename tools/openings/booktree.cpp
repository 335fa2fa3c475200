// Building and writing the opening book tree.
#include "tools/openings/booktree.h"

#include "engine/book.h"
#include "engine/rules.h"
#include "notation/movetext.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace velmor {

namespace {

const std::vector<std::string> ChoosableFirstMoves = {"e2e4", "d2d4", "g1f3", "c2c4", "f2f4"};
const std::vector<std::string> KnownFirstMoves = {"b2b3", "g2g3", "b2b4", "g2g4"};

// Replies put first where the openings list has no favourite: after a line of coordinate
// moves, the reply. After 1.b3 every reply of the list is equally common; d5 is the sound
// central answer.
struct PreferredReply {
    std::vector<std::string> Line;
    std::string Reply;
};
const std::vector<PreferredReply> PreferredReplies = {
    {{"b2b3"}, "d7d5"},
};

// At least this many openings through a reply, and at least 1/ChoiceShare of the openings
// through the most common reply, make a reply choosable.
constexpr int ChoiceMinimum = 2;
constexpr int ChoiceShare = 8;

// The engine leaves the book after this many plies at most (its default book limit), so
// deeper moves would never be read.
constexpr int MaxBookPlies = 200;

struct BookNode {
    int Index = 0;
    int Count = 0;
    bool Preferred = false;
    bool Choosable = false;
    std::vector<std::unique_ptr<BookNode>> Children;

    // The child of this move number, made when there is none yet.
    BookNode* Child(int index) {
        for (auto& child : Children)
            if (child->Index == index) return child.get();
        Children.push_back(std::make_unique<BookNode>());
        Children.back()->Index = index;
        return Children.back().get();
    }
    BookNode* Find(int index) const {
        for (const auto& child : Children)
            if (child->Index == index) return child.get();
        return nullptr;
    }
};

// The generation numbers of a line of coordinate moves from the initial position; false when
// a move is not legal there.
bool CoordinateIndices(const std::vector<std::string>& moves, std::vector<int>& indices) {
    Position pos;
    SetupPosition(pos, nullptr, nullptr, White);
    MoveList list;
    indices.clear();
    for (const std::string& text : moves) {
        int found = -1;
        {
            RaisedPly raised(pos);
            GenerateAll(pos, list);
            for (int i = 0; i < list.Count && found < 0; ++i)
                if (MoveText(nmCoordinates, EngineToMoveInfo(list.Moves[i]), pos.Player) == text &&
                    !LeavesKingInCheck(pos, list.Moves[i]))
                    found = i;
        }
        if (found < 0) return false;
        const TEngineMove move = list.Moves[found];
        PlayRecordedGameMove(pos, move);
        indices.push_back(found);
    }
    return true;
}

bool RootIndices(const std::vector<std::string>& moves, std::vector<int>& indices,
                 std::string& error) {
    indices.clear();
    for (const std::string& move : moves) {
        std::vector<int> one;
        if (!CoordinateIndices({move}, one)) {
            error = "the first move " + move + " is not generated";
            return false;
        }
        indices.push_back(one[0]);
    }
    return true;
}

// Marks the preferred replies whose line the tree holds; a reply missing there is reported.
void MarkPreferred(BookNode& root) {
    for (const PreferredReply& preferred : PreferredReplies) {
        std::vector<std::string> moves = preferred.Line;
        moves.push_back(preferred.Reply);
        std::vector<int> indices;
        if (!CoordinateIndices(moves, indices)) continue;
        BookNode* node = &root;
        for (std::size_t i = 0; node && i + 1 < indices.size(); ++i) node = node->Find(indices[i]);
        if (!node) continue;
        if (BookNode* reply = node->Find(indices.back()))
            reply->Preferred = true;
        else
            std::fprintf(stderr, "velmor-openings: the preferred reply %s is not in the list\n",
                         preferred.Reply.c_str());
    }
}

// Orders a node's replies below the root and decides which are choosable, then the same
// further down.
void Shape(BookNode& node) {
    auto& children = node.Children;
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
        if (a->Preferred != b->Preferred) return a->Preferred;
        if (a->Count != b->Count) return a->Count > b->Count;
        return a->Index < b->Index;
    });
    int most = 0;
    for (const auto& child : children) most = std::max(most, child->Count);
    for (std::size_t i = 0; i < children.size(); ++i) {
        BookNode& child = *children[i];
        child.Choosable =
            i == 0 || (child.Count >= ChoiceMinimum && child.Count * ChoiceShare >= most);
        Shape(child);
    }
    // The choosable replies stay together in front, ahead of the marker.
    std::stable_partition(children.begin(), children.end(),
                          [](const auto& child) { return child->Choosable; });
}

// Fixes the root's replies in their order: the choosable ones, then the known ones.
void ShapeRoot(BookNode& root, const std::vector<int>& choosable, const std::vector<int>& known) {
    std::vector<std::unique_ptr<BookNode>> ordered;
    auto take = [&](int index, bool canChoose) {
        BookNode* node = root.Child(index);
        auto at = std::find_if(root.Children.begin(), root.Children.end(),
                               [&](const auto& child) { return child.get() == node; });
        ordered.push_back(std::move(*at));
        root.Children.erase(at);
        Shape(*ordered.back());
        ordered.back()->Choosable = canChoose;
    };
    for (int index : choosable) take(index, true);
    for (int index : known) take(index, false);
    root.Children = std::move(ordered);
}

// Pre-order: each reply, its own replies right after it; the marker between the choosable
// and the known replies.
void Write(const BookNode& node, int depth, std::vector<uint8_t>& out, BookFigures& figures) {
    figures.Longest = std::max(figures.Longest, depth);
    const auto& children = node.Children;
    bool markerWritten = false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const BookNode& child = *children[i];
        // The first reply is always choosable, so a list never starts with the marker.
        if (!child.Choosable && !markerWritten) {
            out.push_back(BookChoiceMarker);
            ++figures.Markers;
            markerWritten = true;
        }
        uint8_t byte = static_cast<uint8_t>(child.Index);
        if (!child.Children.empty()) byte |= BookHasChildren;
        if (i + 1 == children.size()) byte |= BookLastChild;
        out.push_back(byte);
        figures.MaxIndex = std::max(figures.MaxIndex, child.Index);
        if (!child.Children.empty()) Write(child, depth + 1, out, figures);
    }
}

} // namespace

bool BuildOpeningBook(const std::vector<OpeningLine>& lines, std::vector<uint8_t>& book,
                      BookFigures& figures, std::string& error) {
    figures = BookFigures{};
    // 1. The root's replies as generation numbers.
    std::vector<int> choosable, known;
    if (!RootIndices(ChoosableFirstMoves, choosable, error) ||
        !RootIndices(KnownFirstMoves, known, error))
        return false;
    // 2. Every opening that begins with one of them, counted along its line.
    BookNode root;
    for (const OpeningLine& line : lines) {
        if (line.Indices.empty()) continue;
        const int first = line.Indices[0];
        if (std::find(choosable.begin(), choosable.end(), first) == choosable.end() &&
            std::find(known.begin(), known.end(), first) == known.end()) {
            ++figures.OutsideRoot;
            continue;
        }
        ++figures.Openings;
        BookNode* node = &root;
        for (std::size_t ply = 0; ply < line.Indices.size(); ++ply) {
            const int index = line.Indices[ply];
            if (index >= BookChoiceMarker || ply >= MaxBookPlies) {
                ++figures.CutShort;
                break;
            }
            node = node->Child(index);
            ++node->Count;
        }
    }
    // 3. The shape: order and choice.
    MarkPreferred(root);
    ShapeRoot(root, choosable, known);
    // 4. The bytes.
    book.assign(1, 0xFF);
    Write(root, 1, book, figures);
    figures.Nodes = static_cast<int>(book.size()) - 1;
    if (book.size() > BookBytes) {
        error = "the book needs " + std::to_string(book.size()) + " bytes, more than " +
                std::to_string(BookBytes);
        return false;
    }
    book.resize(BookBytes, 0);
    return true;
}

} // namespace velmor
