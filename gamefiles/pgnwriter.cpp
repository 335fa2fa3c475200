// Writing one game as PGN: the tag roster, the optional tags, the set-up position, the tags
// kept from reading, and the flowed move text with comments and the result.
#include "gamefiles/pgn.h"

#include "gamefiles/pgnscan.h"
#include "gamefiles/positionfiles.h"
#include "notation/movelist.h"
#include "notation/movetext.h"
#include "platform/text.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace velmor {

namespace {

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

// The move text as words and comments, the brackets of the variations glued to the moves
// and comments beside them as export format writes them.
class MoveTextWords {
public:
    void Word(std::string word) {
        if (OpenBracketLast())
            words.back().Text += word;
        else
            words.push_back({std::move(word), false, {}, {}});
    }
    void Comment(const std::string& text) {
        // Nothing in a brace comment can close it early.
        std::string kept = std::string(TrimBlanks(text));
        std::replace(kept.begin(), kept.end(), '}', ')');
        if (kept.empty()) return;
        std::string before;
        if (OpenBracketLast()) {
            before = std::move(words.back().Text);
            words.pop_back();
        }
        words.push_back({std::move(kept), true, std::move(before), {}});
    }
    void Open() { words.push_back({"(", false, {}, {}}); }
    void Close() {
        if (words.empty() || OpenBracketLast())
            words.push_back({")", false, {}, {}});
        else if (words.back().Comment)
            words.back().After += ')';
        else
            words.back().Text += ')';
    }
    void WriteTo(GameText& text) const {
        for (const Piece& word : words) {
            if (!word.Comment) {
                text.WriteWord(word.Text);
                continue;
            }
            // A comment that fits a line takes its brackets with it; a longer one flows
            // over lines, and they stand apart.
            const std::string whole = word.Before + "{" + word.Text + "}" + word.After;
            if (Utf8Length(whole) <= ShortComment) {
                text.WriteWord(whole);
                continue;
            }
            if (!word.Before.empty()) text.WriteWord(word.Before);
            text.WriteBraceComment(word.Text);
            if (!word.After.empty()) text.WriteWord(word.After);
        }
    }

private:
    static constexpr size_t ShortComment = 60;
    struct Piece {
        std::string Text;
        bool Comment = false;
        // Brackets on either side of a comment.
        std::string Before;
        std::string After;
    };
    bool OpenBracketLast() const {
        return !words.empty() && !words.back().Comment && !words.back().Text.empty() &&
               words.back().Text.find_first_not_of('(') == std::string::npos;
    }
    std::vector<Piece> words;
};

// One line of the tree from startPly on: each move with its number word where one is due
// (White's moves, and Black's at the start of a line or after a comment or variation), its
// glyphs, its comments, then the variations that replace it.
void WriteLine(MoveTextWords& out, const TGameLine& line, int startPly) {
    bool numberDue = true;
    for (size_t j = 0; j < line.size(); ++j) {
        const TGameEntry& entry = line[j];
        const int ply = startPly + static_cast<int>(j);
        const bool black = (ply & 1) != 0;
        for (const std::string& comment : entry.LeadComments) {
            out.Comment(comment);
            numberDue = true;
        }
        // A resignation or draw is written as its result, without a number.
        const bool pseudoMove = IsResignationEntry(entry.Move) || IsDrawEntry(entry.Move);
        if ((!black || numberDue) && !pseudoMove)
            out.Word(std::to_string(ply / 2 + 1) + (black ? "..." : "."));
        out.Word(MoveText(nmStandard, entry.Move, black ? Black : White));
        for (const int nag : entry.Nags) out.Word("$" + std::to_string(nag));
        numberDue = false;
        if (!TrimBlanks(entry.Comment).empty()) {
            out.Comment(entry.Comment);
            numberDue = true;
        }
        for (const std::string& comment : entry.MoreComments) {
            out.Comment(comment);
            numberDue = true;
        }
        for (const TGameLine& variation : entry.Variations) {
            if (variation.empty()) continue;
            out.Open();
            WriteLine(out, variation, ply);
            out.Close();
            numberDue = true;
        }
    }
}

void WriteMoveText(GameText& text, const GameRecord& record, const std::string& openResult) {
    // 1. The game comments, alone.
    bool gameComment = text.WriteBraceComment(record.GameComment);
    for (const std::string& comment : record.MoreGameComments)
        gameComment = text.WriteBraceComment(comment) || gameComment;
    if (gameComment) text.FlushLine();
    // 2. The tree in the order it was written, after the glyphs of the start.
    MoveTextWords words;
    for (const int nag : record.GameNags) words.Word("$" + std::to_string(nag));
    WriteLine(words, record.FileOrder(), record.FirstPly);
    words.WriteTo(text);
    // 3. The result token; a resignation or draw entry is its own result.
    const int count = record.EntryCount();
    std::string token = count > 0 ? ResultText(record, nmComputer, record.Winner) : openResult;
    if (token == "*" && !openResult.empty()) token = openResult;
    if (!token.empty()) text.WriteWord(token);
}

} // namespace

void SavePGN(GameText& text, const GameToSave& game) {
    const GameRecord last = game.Record.MainLineAtEnd();
    const std::string result = ResultOfGame(last, game.Info);
    WriteTags(text, game, result);
    text.WriteLine("");
    WriteMoveText(text, last, result);
    text.WriteLine("");
}

void SavePGNMoveText(GameText& text, const GameToSave& game) {
    const GameRecord last = game.Record.MainLineAtEnd();
    WriteMoveText(text, last, ResultOfGame(last, game.Info));
    text.FlushLine();
}

} // namespace velmor
