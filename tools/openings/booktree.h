// The opening book built from the openings: a tree of move numbers in generation order,
// shaped for play and written in the book's byte layout.
//
// The shape:
// - The root's children are fixed: e4, d4, Nf3, c4 and f4, which the engine chooses among,
//   then b3, g3, b4 and g4, which it only follows. Openings that begin otherwise are left out.
// - Elsewhere the replies are ordered by how common they are, counted as the number of
//   openings that go through them (ties: generation order). A few preferred replies, listed
//   in booktree.cpp, go first where the list gives no clear favourite.
// - The engine may choose a reply that at least two openings go through and that is at least
//   an eighth as common as the most common one; the first reply is always choosable. The
//   others are known only, after the marker.
// - A move whose number does not fit the six bits of a node byte ends its line there, and so
//   does the book limit of 200 plies.
#pragma once

#include "tools/openings/ecoreader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

constexpr std::size_t BookBytes = 32000;

struct BookFigures {
    // Node bytes after the root byte, markers among them, the longest line in plies and the
    // largest move number used.
    int Nodes = 0;
    int Markers = 0;
    int Longest = 0;
    int MaxIndex = 0;
    // Openings in the book, openings that begin with a move the root does not have, and
    // openings cut short at a move number of 63 or more or at the book limit.
    int Openings = 0;
    int OutsideRoot = 0;
    int CutShort = 0;
};

// The book bytes, padded with zeros to BookBytes. False, with a message, when the tree does
// not fit.
bool BuildOpeningBook(const std::vector<OpeningLine>& lines, std::vector<uint8_t>& book,
                      BookFigures& figures, std::string& error);

} // namespace velmor
