// Writing the native game format, section by section in the order readers expect.
#include "gamefiles/boardlines.h"
#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "notation/movelist.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/settingskeys.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr TGameInfoTag HeaderKeyOrder[GameInfoCount] = {
    giEvent,      giSite,     giRound,        giDate,      giTime,         giOpening,
    giECO,        giWhite,    giWhiteTitle,   giWhiteELO,  giWhiteCountry, giBlack,
    giBlackTitle, giBlackELO, giBlackCountry, giAnnotator, giEventDate};

std::string RightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The number field of a move line: "N." in 5 columns before a White move, "N..." in 14
// before a Black move that starts a line.
std::string NumberField(int ply) {
    const bool black = (ply & 1) != 0;
    const size_t width = black ? 14 : 5;
    std::string field = std::to_string(ply / 2 + 1) + (black ? "..." : ".");
    field.resize(width, ' ');
    return field;
}

void WriteBoard(GameText& text, const PositionText& start) {
    text.WriteLine("[Board]");
    if (start.FirstPly >= 2) text.WriteKeyInt("FirstMove", start.FirstPly / 2 + 1);
    if (start.FirstPly & 1) text.WriteKey("Player", "Black");
    // All four rights are the default and go unwritten; none is an empty value.
    const TPositionInfo& info = start.Info;
    std::string castling;
    if (info.Castling[White] & 2) castling += " WK";
    if (info.Castling[White] & 1) castling += " WQ";
    if (info.Castling[Black] & 2) castling += " BK";
    if (info.Castling[Black] & 1) castling += " BQ";
    if (castling.size() < 12) text.WriteLine("Castling:" + castling);
    if (info.EpFile >= 1 && info.EpFile <= 8 && info.EpRank >= 1 && info.EpRank <= 8)
        text.WriteKey("EnPassant", SquareName({info.EpFile, info.EpRank}));
    if (info.HalfMoves > 0) text.WriteKeyInt("FiftyMove", info.HalfMoves);
    for (int rank = 1; rank <= 8; ++rank)
        for (int file = 1; file <= 8; ++file) {
            const TBoardCell& cell = start.Board.At(file, rank);
            if (cell.Piece >= King && cell.Piece <= Pawn)
                text.WriteLine(PieceLineText(cell.Colour, cell.Piece, file, rank));
        }
}

void WriteMoves(GameText& text, const GameRecord& record, NotationMode notation) {
    text.WriteLine("[Moves]");
    text.WriteCommentLines(record.GameComment);
    std::string line;
    const int end = record.FirstPly + record.EntryCount();
    for (int ply = record.FirstPly; ply < end; ++ply) {
        const TGameEntry& entry = *record.EntryOfPly(ply);
        if (line.empty()) line = NumberField(ply);
        // A move that fills its column (a long promotion with check) would run into the
        // next one; readers split the line at blanks.
        const std::string move = PaddedPlyText(record, notation, ply);
        if (line.back() != ' ' && !move.starts_with(' ')) line += ' ';
        line += move;
        const bool hasComment = !TrimBlanks(entry.Comment).empty();
        if ((ply & 1) || hasComment) {
            text.WriteLine(RightTrimmed(line));
            line.clear();
            text.WriteCommentLines(entry.Comment);
        }
    }
    if (!line.empty()) text.WriteLine(RightTrimmed(line));
}

bool LineHasTree(const TGameLine& line) {
    for (const TGameEntry& entry : line)
        if (!entry.Variations.empty() || !entry.Nags.empty() || !entry.MoreComments.empty() ||
            !entry.LeadComments.empty())
            return true;
    return false;
}

// The whole tree as PGN move text, one "Pgn:" key per line: a section older readers pass
// over quietly, while the moves section still holds the main line for them.
void WriteTree(GameText& text, const GameToSave& game) {
    const GameRecord& record = game.Record;
    if (!LineHasTree(record.GameEntries) && record.MoreGameComments.empty() &&
        record.GameNags.empty())
        return;
    GameText tree;
    tree.BeginWrite("");
    SavePGNMoveText(tree, game);
    text.WriteLine("[Tree]");
    for (size_t i = 0; i < tree.LineCount(); ++i)
        text.WriteLine("Pgn: " + std::string(tree.Line(i)));
}

} // namespace

void SaveVelmor3(GameText& text, const GameToSave& game, const TSettingsRecord& settings) {
    // 1. to 4. The header: information, clocks and orientation.
    text.WriteLine("[Velmor Game]");
    for (TGameInfoTag tag : HeaderKeyOrder) text.WriteKey(GameInfoNames[tag], game.Info[tag]);
    text.WriteKeyFloat("WhiteTime", game.WhiteTime);
    text.WriteKeyFloat("BlackTime", game.BlackTime);
    text.WriteKeyBool("Rotated", game.Rotated);
    // Tags of no field, and the result as read, so that a PGN game survives a native save.
    if (!game.Info.Result.empty() || !game.Info.OtherTags.empty()) {
        text.WriteLine("[Tags]");
        text.WriteKey("Result", game.Info.Result);
        for (const auto& [name, value] : game.Info.OtherTags) text.WriteKey(name, value);
    }
    // 5. A set-up start position.
    if (!game.StartIsStandard) WriteBoard(text, game.Start);
    // 6. The settings groups that travel with games.
    const auto settingsLines = GameSettingsLines(settings);
    if (!settingsLines.empty()) {
        text.WriteLine("[Settings]");
        for (const auto& [key, value] : settingsLines) text.WriteLine(key + ": " + value);
    }
    // 7. The moves and comments.
    if (game.Record.EntryCount() > 0 || !TrimBlanks(game.Record.GameComment).empty())
        WriteMoves(text, game.Record.MainLineAtEnd(),
                   static_cast<NotationMode>(std::clamp(settings.Notation, 0, 2)));
    // 8. The tree, when the game has more than its main line and comments.
    WriteTree(text, game);
    // 9. The end.
    text.WriteLine("[EndGame]");
}

} // namespace velmor
