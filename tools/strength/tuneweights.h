// The tuner's checks of a fitted table and its writer of the table as source.
#pragma once

#include "engine/strongterms.h"

#include <cstdio>
#include <string>

namespace velmor {

// False, with the reason, for weights no chess player would sign: a piece worth nothing or
// less, alone or with the table's value of some square, the pieces out of their order (queen,
// rook, minor pieces, pawn), doubled or isolated pawns as a gain, a passed pawn worth less
// than none.
bool SaneWeights(const StrongTerms& t, std::string& why);

// The evaluation's table as it stands, as engine/strongweights.cpp, the piece-square tables a
// rank a line from the piece's first rank.
void WriteWeights(std::FILE* out);

} // namespace velmor
