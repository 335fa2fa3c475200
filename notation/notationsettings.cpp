// The settings and language texts the move text uses.
#include "notation/notationsettings.h"

#include "engine/types.h"

namespace velmor {

NotationMode NotationSetting() {
    return nmLongAlgebraic;
}

std::string MoveWordText(int number, const std::string& argument) {
    switch (number) {
    case 2011: return "en passant";
    case 2012: return "castles king side";
    case 2013: return "castles queen side";
    case 2014: return "promotes to " + argument;
    default: return {};
    }
}

std::string PieceWordText(int piece) {
    return piece >= King && piece <= Pawn ? PieceName[piece] : "";
}

} // namespace velmor
