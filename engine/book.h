// The opening book: a pre-order tree of move indices in generation order, built into the
// program. The engine replays the game through it at every Think and, when the game is
// still in the book, answers with one of the book's replies without searching.
//
// The book bytes come from a generated source file that defines, in namespace velmor,
//     extern const unsigned char OpeningBookData[] = {...};
//     extern const std::size_t OpeningBookSize = sizeof OpeningBookData;
// (`extern` on the definitions, since a const at namespace scope is otherwise local to its
// file). The engine refers to both weakly, so a program linked without that file simply has
// no book. Since a weak reference never pulls a member out of a static library, the generated
// file must be linked as an object of the program itself (a source of the executable or of
// an OBJECT library it links), not only as part of velmor_engine.
#pragma once

#include "engine/enginestate.h"
#include "engine/random.h"

#include <cstddef>
#include <cstdint>

namespace velmor {

// Node byte: bits 0-5 the move index, bit 6 children follow, bit 7 last child; the byte 63
// alone separates the replies the engine may choose from those it only follows.
constexpr uint8_t BookIndexBits = 63;
constexpr uint8_t BookHasChildren = 64;
constexpr uint8_t BookLastChild = 128;
constexpr uint8_t BookChoiceMarker = 63;

// The book is one for the whole program and only read while engines run: it is chosen at
// start-up (or by a test) before any engine searches.
// The book is one for the whole program: it is chosen at start-up (or by a test) before any
// engine searches, and only read from then on.
// Takes the book built into the program; false when there is none.
bool LoadBuiltInBook();
// Uses these bytes as the book from now on (nullptr or size 0: no book). The bytes must
// outlive their use.
void SetOpeningBook(const uint8_t* data, std::size_t size);
bool HaveOpeningBook();

// The lookup at the start of Think, with the history renumbered (Ply at -1). On a reply it
// returns true with the move in MainLine[0] (MainLine[1] null, MainValue, the iteration
// depth and the root move count 0) and BookPos at the chosen node; otherwise BookPos is 0.
// The reply is drawn from the engine's own random source.
bool BookLookup(EngineState& e, RandomSource& random);

} // namespace velmor
