// What the move text takes from the settings and the language file: the notation chosen and
// the words of the move line. Kept in one place so the text code does not reach into the
// settings record or the language file anywhere else.
#pragma once

#include "notation/movetext.h"

#include <cstdint>
#include <string>

namespace velmor {

// A Notation setting as a mode (0 to 2); a value out of range is long algebraic.
NotationMode NotationOf(int32_t notation);
// The live record's Notation setting as a mode.
NotationMode NotationSetting();
// A numbered message of the move line (2011 to 2014); argument fills its "%s".
std::string MoveWordText(int number, const std::string& argument = {});
// The name of a piece type in the language in use.
std::string PieceWordText(int piece);

} // namespace velmor
