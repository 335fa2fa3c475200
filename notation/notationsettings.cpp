// The settings and language texts the move text uses.
#include "notation/notationsettings.h"

#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

namespace velmor {

NotationMode NotationOf(int32_t notation) {
    // The range test comes before the cast, so a stored number such as 3 or -1 is replaced and the
    // result is one of the named modes.
    if (notation < nmStandard || notation > nmComputer) return nmLongAlgebraic;
    return static_cast<NotationMode>(notation);
}

NotationMode NotationSetting() {
    // Reads the record at each call, so a changed setting counts from the next call on.
    return NotationOf(SettingsRecord.Notation);
}

std::string MoveWordText(int number, const std::string& argument) {
    return MessageTextFormatted(number, argument);
}

std::string PieceWordText(int piece) {
    return PieceTypeName(piece);
}

} // namespace velmor
