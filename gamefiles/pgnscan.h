// PGN text as tokens (tag pairs, comments, move-text words and game ends), and where the
// games of a text begin: at a tag section, or at move text that follows a finished game,
// whatever tag comes first and whether or not a game has tags at all.
#pragma once

#include "gamefiles/gametext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

enum TPgnTokenKind : uint8_t {
    ptTag,     // [Name "value"]: Name and the value unescaped and trimmed
    ptComment, // {...} or ; to the line's end, the pieces of its lines trimmed and joined
    ptWord,    // a move, a move number (split from a move glued to it) or anything else
    ptResult,  // "1-0", "0-1", "1/2-1/2" or "*": the game's end
    // Only from a scanner that keeps the tree:
    ptVariationStart, // "("
    ptVariationEnd,   // ")"
    ptNag,            // "$n": the digits
};

struct PgnToken {
    TPgnTokenKind Kind = ptWord;
    std::string Name;
    std::string Text;
    // Where the token starts.
    size_t Line = 0;
    size_t Column = 0;
};

// Walks the text from a line and column on; variations, numeric annotation glyphs, escape
// lines ("%" in the first column) and bracketed text that is no tag pair are passed over,
// unless keepTree gives the brackets and glyphs as tokens of their own.
class PgnScanner {
public:
    explicit PgnScanner(const GameText& text, size_t line = 0, size_t column = 0,
                        bool keepTree = false);
    // False at the end of the text.
    bool Next(PgnToken& token);

private:
    bool AtEnd() const { return line >= text.LineCount(); }
    std::string_view Rest() const;
    void NextLine();
    void SkipBlanks();
    void ReadTag(PgnToken& token);
    void ReadBraceComment(PgnToken& token);
    void SkipVariation();
    void SkipBracketed();
    void ReadWord(PgnToken& token);

    const GameText& text;
    size_t line;
    size_t column;
    // The move of a word such as "12.e4", given out after its number.
    std::string pendingMove;
    size_t pendingColumn = 0;
    bool keepTree = false;
};

// Follows the tokens of a text and tells where each game begins: at a tag that does not
// follow other tags, or at move text (a move number or a move) after a finished game or
// before any game.
class PgnGameSplitter {
public:
    bool StartsGame(const PgnToken& token);
    // Whether the game has met its end token.
    bool Ended() const { return state == sNone; }

private:
    enum State : uint8_t { sNone, sTags, sMoves };
    State state = sNone;
};

// Whether a word reads as a move number ("12", "12.", "12...").
bool IsMoveNumberWord(std::string_view word);
// Whether a word has the shape of a move in standard or long algebraic notation.
bool IsSanShaped(std::string_view word);
// Whether a tag name is a PGN symbol: a letter or digit, then letters, digits and "_+#=:-".
bool IsPgnSymbol(std::string_view name);
// A tag value from the double quote at text[i]: "\"" and "\\" stand for the characters they
// escape, any other backslash is kept, and a value without its closing quote runs to the
// last "]". Leaves i after the closing quote (or at the end) and answers whether it closed.
bool ReadTagValue(std::string_view text, size_t& i, std::string& value);

// Whether the text holds PGN: a tag pair, or a move number followed by a move, or moves
// ended by a result, anywhere outside comments.
bool HoldsPgn(const GameText& text);

} // namespace velmor
