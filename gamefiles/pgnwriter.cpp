// Writing one game as PGN: the tag roster, the optional tags, the set-up position, the tags
// kept from reading, and the flowed move text with comments and the result.
#include "gamefiles/pgn.h"

#include "gamefiles/pgnscan.h"
#include "gamefiles/positionfiles.h"
#include "notation/movelist.h"

namespace velmor {

namespace {

// The record as it stands at its last entry: the result belongs to the whole game, not to
// the ply the user happens to be looking at.
GameRecord AtLastEntry(const GameRecord& record) {
    GameRecord last = record;
    last.CurrentPly = record.FirstPly + record.EntryCount() - 1;
    return last;
}

// Token mode 1 names the result of the game; an open game keeps the result it was read with.
std::string ResultOfGame(const GameRecord& last, const TGameInfo& info) {
    const std::string token = ResultText(last, nmLongAlgebraic, last.Winner);
    return token == "*" && !info.Result.empty() ? info.Result : token;
}

// A tag as other readers take it: a name that is a PGN symbol, and the value with its double
// quotes and backslashes escaped.
void WritePgnTag(GameText& text, std::string_view name, std::string_view value,
                 std::string_view fallback) {
    if (!IsPgnSymbol(name)) return;
    std::string escaped;
    for (const char c : value.empty() ? fallback : value) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    text.WriteTag(name, escaped, "");
}

void WriteTags(GameText& text, const GameToSave& game, const std::string& result) {
    const TGameInfo& info = game.Info;
    // 1. The seven-tag roster with its defaults.
    WritePgnTag(text, "Event", info[giEvent], "?");
    WritePgnTag(text, "Site", info[giSite], "?");
    WritePgnTag(text, "Date", info[giDate], "????.??.??");
    WritePgnTag(text, "Round", info[giRound], "-");
    WritePgnTag(text, "White", info[giWhite], "?");
    WritePgnTag(text, "Black", info[giBlack], "?");
    WritePgnTag(text, "Result", result, "*");
    // 2. The optional tags that hold text.
    for (TGameInfoTag tag : {giTime, giOpening, giECO, giWhiteTitle, giWhiteELO, giWhiteCountry,
                             giBlackTitle, giBlackELO, giBlackCountry, giAnnotator, giEventDate})
        WritePgnTag(text, PgnTagName(tag), info[tag], "");
    // 3. The position of a game that did not start from the standard one.
    if (!game.StartIsStandard) {
        WritePgnTag(text, "SetUp", "1", "");
        WritePgnTag(text, "FEN", BoardStartFEN(game.Start), "");
    }
    // 4. Tags kept from reading.
    for (const auto& [name, value] : info.OtherTags) WritePgnTag(text, name, value, "");
}

void WriteMoveText(GameText& text, const GameRecord& record, const std::string& openResult) {
    // 1. The game comment, alone.
    if (text.WriteBraceComment(record.GameComment)) text.FlushLine();
    // 2. Each entry with its number word, its move and its comment.
    const int count = record.EntryCount();
    const int end = record.FirstPly + count;
    for (int ply = record.FirstPly; ply < end; ++ply) {
        const TGameEntry& entry = *record.EntryOfPly(ply);
        const bool black = (ply & 1) != 0;
        const bool afterComment =
            ply == record.FirstPly || !record.EntryOfPly(ply - 1)->Comment.empty();
        const bool closingPseudoMove =
            ply == end - 1 && (IsResignationEntry(entry.Move) || IsDrawEntry(entry.Move));
        if ((!black || afterComment) && !closingPseudoMove)
            text.WriteWord(std::to_string(ply / 2 + 1) + (black ? "..." : "."));
        text.WriteWord(PlyText(record, nmStandard, ply));
        text.WriteBraceComment(entry.Comment);
    }
    // 3. The result token; a resignation or draw entry is its own result.
    std::string token = count > 0 ? ResultText(record, nmComputer, record.Winner) : openResult;
    if (token == "*" && !openResult.empty()) token = openResult;
    if (!token.empty()) text.WriteWord(token);
}

} // namespace

void SavePGN(GameText& text, const GameToSave& game) {
    const GameRecord last = AtLastEntry(game.Record);
    const std::string result = ResultOfGame(last, game.Info);
    WriteTags(text, game, result);
    text.WriteLine("");
    WriteMoveText(text, last, result);
    text.WriteLine("");
}

} // namespace velmor
