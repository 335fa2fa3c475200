// The PGN tokens of a text and the beginnings of its games.
#include "gamefiles/pgnscan.h"

#include "platform/text.h"

namespace velmor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSymbolContinuation(char c) {
    return IsAsciiAlnum(c) || std::string_view("_+#=:-").find(c) != std::string_view::npos;
}

// ReadWord asks this after it has split off a move number; "1-0" arrives whole because its digits
// are followed by a hyphen and not a full stop.
bool IsResultWord(std::string_view word) {
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

// A word ends at a blank or where a comment, a variation, a bracket or a glyph opens.
bool EndsWord(char c) {
    // ")" is not in the set: ReadWord ends a word there only when the tree is kept.
    return IsBlank(c) || std::string_view("{(;[$").find(c) != std::string_view::npos;
}

} // namespace

bool IsMoveNumberWord(std::string_view word) {
    size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits])) ++digits;
    if (digits == 0) return false;
    for (size_t i = digits; i < word.size(); ++i)
        if (word[i] != '.') return false;
    return true;
}

// Strips the word from both ends and asks whether the rest is used up. "Nbxd7+" loses "+", then
// "N", then the square "d7"; the "bx" left is an origin file and a capture, so it passes. No board
// is consulted, so an impossible move passes too.
bool IsSanShaped(std::string_view word) {
    // Every library's words pass through here: the sets are tested by hand rather than
    // searched for.
    const auto isSuffix = [](char c) { return c == '+' || c == '#' || c == '!' || c == '?'; };
    const auto isPiece = [](char c) {
        return c == 'K' || c == 'Q' || c == 'R' || c == 'B' || c == 'N' || c == 'P';
    };
    const auto isPromotion = [](char c) {
        // Setting this bit turns an ASCII capital into its small letter, so "e8=Q" and "e8q" both
        // count.
        c = static_cast<char>(c | 0x20);
        return c == 'q' || c == 'r' || c == 'b' || c == 'n';
    };
    while (!word.empty() && isSuffix(word.back())) word.remove_suffix(1);
    if (word.size() >= 3 && (word[0] == 'O' || word[0] == '0') &&
        (word == "O-O" || word == "O-O-O" || word == "0-0" || word == "0-0-0"))
        return true;
    // 1. The piece, and the promotion piece with or without "=".
    if (!word.empty() && isPiece(word.front())) word.remove_prefix(1);
    // Three characters at least, so that a square can still stand before the promotion letter.
    if (word.size() >= 3 && isPromotion(word.back())) {
        word.remove_suffix(1);
        if (!word.empty() && word.back() == '=') word.remove_suffix(1);
    }
    // 2. The destination square.
    if (word.size() < 2) return false;
    const char file = word[word.size() - 2];
    const char rank = word.back();
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return false;
    word.remove_suffix(2);
    // 3. What may come before it: an origin file, rank or square and a capture or hyphen.
    size_t i = 0;
    // Each of the three parts may be missing, but their order is fixed; a character that fits none
    // of them leaves i short of the end and the word is refused.
    if (i < word.size() && word[i] >= 'a' && word[i] <= 'h') ++i;
    if (i < word.size() && word[i] >= '1' && word[i] <= '8') ++i;
    if (i < word.size() && (word[i] == 'x' || word[i] == ':' || word[i] == '-')) ++i;
    return i == word.size();
}

// ReadTag skips a bracket whose name fails here, and the writer leaves such a tag out, so both
// sides keep to the same names.
bool IsPgnSymbol(std::string_view name) {
    if (name.empty() || !IsAsciiAlnum(name.front())) return false;
    for (const char c : name)
        if (!IsSymbolContinuation(c)) return false;
    return true;
}

bool ReadTagValue(std::string_view text, size_t& i, std::string& value) {
    value.clear();
    // The caller has i on the opening quote; the first step passes it.
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            value += text[++i];
        } else if (c == '"') {
            ++i;
            return true;
        } else {
            value += c;
        }
    }
    // With no closing quote the value has swallowed the rest of the text: from "Open] it holds
    // Open] and is cut back to Open. Without a "]" it stays whole.
    const size_t bracket = value.find_last_of(']');
    if (bracket != std::string::npos) value.resize(bracket);
    return false;
}

// The text is held by reference and must outlive the scanner.
PgnScanner::PgnScanner(const GameText& gameText, size_t firstLine, size_t firstColumn,
                       bool keepingTree)
    : text(gameText), line(firstLine), column(firstColumn), keepTree(keepingTree) {}

std::string_view PgnScanner::Rest() const {
    const std::string_view all = text.Line(line);
    // The starting column comes from the caller and may lie past the line's end, where substr
    // would throw.
    return column < all.size() ? all.substr(column) : std::string_view{};
}

void PgnScanner::NextLine() {
    ++line;
    column = 0;
}

void PgnScanner::SkipBlanks() {
    const std::string_view rest = Rest();
    size_t i = 0;
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    column += i;
}

bool PgnScanner::Next(PgnToken& token) {
    // The second half of a split word goes out before anything more is read. ReadWord stays on its
    // line, so the current line is still the move's.
    if (!pendingMove.empty()) {
        token = PgnToken{ptWord, {}, std::move(pendingMove), line, pendingColumn};
        // A moved-from string has no promised content; without the clear the same move could be
        // given out again.
        pendingMove.clear();
        return true;
    }
    while (!AtEnd()) {
        // 1. Escape lines, and the blanks before the next token.
        if (column == 0 && text.Line(line).starts_with('%')) {
            NextLine();
            continue;
        }
        SkipBlanks();
        const std::string_view rest = Rest();
        if (rest.empty()) {
            NextLine();
            continue;
        }
        // The kind starts as ptWord, and ReadTag leaves it so when the bracket is no tag pair; the
        // test after that call relies on it.
        token = PgnToken{ptWord, {}, {}, line, column};
        // 2. By the first character.
        switch (rest.front()) {
        case '[':
            ReadTag(token);
            if (token.Kind == ptTag) return true;
            continue;
        case '{': ReadBraceComment(token); return true;
        case ';':
            token.Kind = ptComment;
            token.Text = std::string(TrimBlanks(rest.substr(1)));
            NextLine();
            return true;
        case '(':
            if (keepTree) {
                token.Kind = ptVariationStart;
                ++column;
                return true;
            }
            SkipVariation();
            continue;
        case ')':
            // Without the tree, a ")" that SkipVariation did not consume is read as the start of a
            // word.
            if (!keepTree) break;
            token.Kind = ptVariationEnd;
            ++column;
            return true;
        case '$': {
            size_t end = 1;
            while (end < rest.size() && IsDigit(rest[end])) ++end;
            column += end;
            // A "$" without digits is dropped even when the tree is kept.
            if (!keepTree || end == 1) continue;
            token.Kind = ptNag;
            token.Text = std::string(rest.substr(1, end - 1));
            return true;
        }
        default: break;
        }
        ReadWord(token);
        return true;
    }
    return false;
}

void PgnScanner::ReadTag(PgnToken& token) {
    // 1. "[", the name, blanks, and a string in double quotes, or it is no tag pair.
    const std::string_view rest = Rest();
    size_t i = 1;
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    const size_t nameStart = i;
    while (i < rest.size() && IsSymbolContinuation(rest[i])) ++i;
    const std::string_view name = rest.substr(nameStart, i - nameStart);
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    if (!IsPgnSymbol(name) || i >= rest.size() || rest[i] != '"') {
        // The column has not moved yet, so the skip starts at the "[" itself and may run over
        // several lines.
        SkipBracketed();
        return;
    }
    // 2. The value.
    std::string value;
    const bool closed = ReadTagValue(rest, i, value);
    token.Kind = ptTag;
    token.Name = std::string(name);
    token.Text = std::string(TrimBlanks(value));
    // Both i and close count from the "[". In [Round "3"] the value ends with i at 10, where the
    // "]" stands, and the column moves on by 11. If the quote or the bracket is not closed on this
    // line, the rest of the line is dropped.
    const size_t close = closed ? rest.find(']', i) : std::string_view::npos;
    if (close == std::string_view::npos)
        NextLine();
    else
        column += close + 1;
}

void PgnScanner::ReadBraceComment(PgnToken& token) {
    token.Kind = ptComment;
    ++column;
    while (!AtEnd()) {
        const std::string_view rest = Rest();
        const size_t close = rest.find('}');
        // When no "}" is found the count is npos and the piece is the whole rest of the line. A
        // comment never closed runs to the end of the text and is still given out.
        const std::string_view piece = TrimBlanks(rest.substr(0, close));
        if (!piece.empty()) {
            if (!token.Text.empty()) token.Text += ' ';
            token.Text += piece;
        }
        if (close != std::string_view::npos) {
            column += close + 1;
            return;
        }
        NextLine();
    }
}

void PgnScanner::SkipVariation() {
    // Nested variations count; parentheses inside comments do not.
    int depth = 0;
    // Kept outside the line loop, since a brace comment may go on over several lines.
    bool inBrace = false;
    while (!AtEnd()) {
        const std::string_view rest = Rest();
        size_t i = 0;
        for (; i < rest.size(); ++i) {
            const char c = rest[i];
            if (inBrace) {
                inBrace = c != '}';
            } else if (c == '{') {
                inBrace = true;
            } else if (c == ';') {
                // The rest of the line is a comment, so its parentheses must not change the depth.
                i = rest.size();
                break;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                column += i + 1;
                return;
            }
        }
        NextLine();
    }
}

void PgnScanner::SkipBracketed() {
    while (!AtEnd()) {
        const size_t close = Rest().find(']');
        if (close != std::string_view::npos) {
            column += close + 1;
            return;
        }
        NextLine();
    }
}

void PgnScanner::ReadWord(PgnToken& token) {
    const std::string_view rest = Rest();
    // The first character is taken whatever it is, so each call moves the scanner forward.
    size_t end = 1;
    while (end < rest.size() && !EndsWord(rest[end]) && !(keepTree && rest[end] == ')')) ++end;
    std::string_view word = rest.substr(0, end);
    column += end;
    // A move number glued to its move splits after the number's full stops.
    size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits])) ++digits;
    // "12...Nf6" has 2 digits and its full stops end at 5: "12..." goes out now and "Nf6" waits
    // with its column 5 further on. "12." has nothing after the stops and stays whole.
    if (digits > 0 && digits < word.size() && word[digits] == '.') {
        size_t dots = digits;
        while (dots < word.size() && word[dots] == '.') ++dots;
        if (dots < word.size()) {
            // Copied before the word is cut to its number, which would lose the move.
            pendingMove = std::string(word.substr(dots));
            pendingColumn = token.Column + dots;
            word = word.substr(0, dots);
        }
    }
    token.Kind = IsResultWord(word) ? ptResult : ptWord;
    token.Text = std::string(word);
}

// The answer depends on the tokens seen before, so each token is to be passed once and in order.
// For two tags, "1.", "e4", "1-0", "1.", only the first tag and the last "1." start a game.
bool PgnGameSplitter::StartsGame(const PgnToken& token) {
    switch (token.Kind) {
    case ptTag: {
        // Only the first tag of a section starts a game; one that follows moves does so even when
        // no result came between.
        const bool starts = state != sTags;
        state = sTags;
        return starts;
    }
    case ptWord:
        if (state == sNone) {
            // Stray words after a result open no game and leave the state as it was.
            if (!IsMoveNumberWord(token.Text) && !IsSanShaped(token.Text)) return false;
            state = sMoves;
            return true;
        }
        state = sMoves;
        return false;
    case ptResult: state = sNone; return false;
    // These leave the state alone, so a comment between two tags does not split the section.
    case ptComment:
    case ptVariationStart:
    case ptVariationEnd:
    case ptNag: return false;
    }
    return false;
}

bool HoldsPgn(const GameText& text) {
    PgnScanner scanner(text);
    PgnToken token;
    bool afterNumber = false;
    int moves = 0;
    while (scanner.Next(token)) {
        switch (token.Kind) {
        case ptTag: return true;
        case ptResult:
            // A result proves nothing by itself; "e4 e5 1-0" is PGN, while in "e4 or 1-0" the word
            // between resets the count.
            if (moves > 0) return true;
            break;
        case ptWord:
            if (IsSanShaped(token.Text)) {
                if (afterNumber) return true;
                ++moves;
            } else if (!IsMoveNumberWord(token.Text)) {
                moves = 0;
            }
            afterNumber = IsMoveNumberWord(token.Text);
            continue;
        case ptComment:
        case ptVariationStart:
        case ptVariationEnd:
        // Passed over without touching afterNumber, so a comment may stand between a number and
        // its move.
        case ptNag: continue;
        }
        afterNumber = false;
        moves = 0;
    }
    return false;
}

} // namespace velmor
