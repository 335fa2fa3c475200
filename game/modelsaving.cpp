// The game model's game handed to the writers.
#include "game/modelsaving.h"

#include "engine/interface.h"
#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "gamefiles/positionfiles.h"
#include "platform/text.h"
#include "settings/settingsrecord.h"

#include <cmath>

namespace velmor {

namespace {

// Ticks run at 91 per 5 seconds.
constexpr double TicksPerDay = 86400.0 * 91.0 / 5.0;

// Tests the entry at CurrentPly, not the game's last ply, so the answer fits the current board
// that SaveEPD writes; no entry there counts as no resignation.
bool LastIsResignation(const GameRecord& record) {
    const TGameEntry* last = record.EntryOfPly(record.CurrentPly);
    return last != nullptr && IsResignationEntry(last->Move);
}

} // namespace

PositionText GameStartPosition(const TGameModel& model) {
    PositionText start = StandardPosition();
    model.GetStartPosition(start.Board, start.Info);
    // FirstPly also tells who moves first: an even ply is White, an odd one Black.
    start.FirstPly = model.Record().FirstPly;
    return start;
}

TGameWriter WriterOfExtension(const std::string& extension) {
    // The dot is part of the comparison, so "pgn" without it gets the native writer.
    const std::string upper = UpperCaseAscii(extension);
    if (upper == ".PGN") return gwPGN;
    if (upper == ".EPD") return gwEPD;
    if (upper == ".FEN") return gwFEN;
    return gwVelmor3;
}

void WriteGame(GameText& text, const TGameModel& model, TGameWriter writer,
               const TSaveExtras& extras) {
    // Lines are promoted in this copy, which leaves the model's own game as it was.
    GameRecord promoted;
    if (extras.ShownLineAsMain) {
        promoted = model.Record();
        // Each promotion lifts the line shown one level, until no variation holds its end.
        for (int start = promoted.VariationStart(promoted.EndPly - 1);
             start >= 0 && promoted.PromoteLine(start);
             start = promoted.VariationStart(promoted.EndPly - 1)) {
        }
    }
    const GameRecord& record = extras.ShownLineAsMain ? promoted : model.Record();
    switch (writer) {
    // FEN and EPD hold the position now on the board, so they return before the start position is
    // built.
    case gwFEN: SaveFEN(text, model.CurrentBoard(), model.CurrentInfo(), record.BoardPly()); return;
    case gwEPD:
        SaveEPD(text, model.CurrentBoard(), model.CurrentInfo(), record.BoardPly(),
                model.CurrentComment(), model.Info(), LastIsResignation(record));
        return;
    default: break;
    }
    const PositionText start = GameStartPosition(model);
    const GameToSave game{
        record,           model.Info(),     start,         model.StartIsStandard(),
        extras.WhiteTime, extras.BlackTime, extras.Rotated};
    if (writer == gwPGN)
        SavePGN(text, game);
    else
        SaveVelmor3(text, game, model.Settings());
}

// A day has 1572480 ticks, so 786240 ticks give 0.5.
double TicksToDayFraction(int ticks) {
    return ticks / TicksPerDay;
}

int DayFractionToTicks(double fraction) {
    // NaN, infinities, zero and negative fractions all become 0 ticks.
    if (!std::isfinite(fraction) || fraction <= 0) return 0;
    // Rounding, not truncating, lets a tick count survive the trip through a fraction.
    const double ticks = std::round(fraction * TicksPerDay);
    // The limit is tested while the value is still a double, because casting one beyond int's
    // range is undefined.
    return ticks >= 2147483647.0 ? 2147483647 : static_cast<int>(ticks);
}

} // namespace velmor
