// Reading the ECO classification file and replaying its openings.
#include "tools/openings/ecoreader.h"

#include "engine/rules.h"
#include "notation/gamerecord.h"
#include "notation/moveparser.h"
#include "notation/movetext.h"
#include "platform/text.h"

namespace velmor {

namespace {

bool IsSpaceOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsDelimiter(char c) {
    return IsSpaceOrControl(c) || c == '[' || c == ']' || c == '{' || c == '}' || c == '(' ||
           c == ')' || c == ';' || c == '"';
}

bool IsResult(std::string_view word) {
    return word == "*" || word == "1-0" || word == "0-1" || word == "1/2-1/2";
}

// Reads the text through one game after another, keeping the line count for messages.
class PgnScanner {
public:
    explicit PgnScanner(std::string_view text) : Text(text) {}

    std::vector<EcoGame> Run() {
        while (At < Text.size()) {
            const char c = Text[At];
            if (c == '\n') {
                ++Line;
                ++At;
            } else if (IsSpaceOrControl(c)) {
                ++At;
            } else if (c == '%' && (At == 0 || Text[At - 1] == '\n')) {
                SkipLine();
            } else if (c == '[') {
                // Tags after moves begin the next game.
                if (!Current.Words.empty()) Flush();
                ReadTag();
            } else if (c == '{') {
                SkipUntil('}');
            } else if (c == ';') {
                SkipLine();
            } else if (c == '(') {
                SkipVariation();
            } else if (IsDelimiter(c)) {
                ++At;
            } else {
                ReadWord();
            }
        }
        Flush();
        return std::move(Games);
    }

private:
    void Begin() {
        if (Current.LineNumber == 0) Current.LineNumber = Line;
    }

    void Flush() {
        if (!Current.Words.empty()) Games.push_back(std::move(Current));
        Current = EcoGame{};
    }

    void SkipLine() {
        while (At < Text.size() && Text[At] != '\n') ++At;
    }

    // Past the closing character (or to the end), counting lines.
    void SkipUntil(char close) {
        for (++At; At < Text.size(); ++At) {
            if (Text[At] == '\n') ++Line;
            if (Text[At] == close) {
                ++At;
                return;
            }
        }
    }

    // A variation, with its nested variations and comments.
    void SkipVariation() {
        int depth = 0;
        while (At < Text.size()) {
            const char c = Text[At];
            if (c == '{') {
                SkipUntil('}');
                continue;
            }
            if (c == '\n') ++Line;
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) {
                ++At;
                return;
            }
            ++At;
        }
    }

    // [Name "value"]: a value ends at its closing quote or at the end of its line; \" and
    // \\ stand for the character escaped.
    void ReadTag() {
        Begin();
        ++At;
        while (At < Text.size() && Text[At] != '\n' && IsSpaceOrControl(Text[At])) ++At;
        const std::size_t nameStart = At;
        while (At < Text.size() && !IsDelimiter(Text[At])) ++At;
        const std::string_view name = Text.substr(nameStart, At - nameStart);
        while (At < Text.size() && Text[At] != '\n' && Text[At] != '"' && Text[At] != ']') ++At;
        std::string value;
        if (At < Text.size() && Text[At] == '"') {
            for (++At; At < Text.size() && Text[At] != '\n' && Text[At] != '"'; ++At) {
                if (Text[At] == '\\' && At + 1 < Text.size() && Text[At + 1] != '\n') ++At;
                // Control characters would break the one-line records made from the value.
                value += IsSpaceOrControl(Text[At]) ? ' ' : Text[At];
            }
        }
        while (At < Text.size() && Text[At] != '\n' && Text[At] != ']') ++At;
        if (At < Text.size() && Text[At] == ']') ++At;
        if (EqualsNoCase(name, "ECO")) Current.Code = value;
        if (EqualsNoCase(name, "Opening")) Current.Opening = value;
        if (EqualsNoCase(name, "Variation")) Current.Variation = value;
    }

    // A move word, a move number (maybe glued to its move, as 1.e4), an annotation or the
    // result that ends the game.
    void ReadWord() {
        const std::size_t start = At;
        while (At < Text.size() && !IsDelimiter(Text[At])) ++At;
        std::string_view word = Text.substr(start, At - start);
        if (IsResult(word)) {
            Flush();
            return;
        }
        if (word[0] == '$') return;
        std::size_t digits = 0;
        while (digits < word.size() && IsAsciiDigit(word[digits])) ++digits;
        std::size_t dots = digits;
        while (dots < word.size() && word[dots] == '.') ++dots;
        if (dots == word.size() || dots > digits) word.remove_prefix(dots);
        if (word.empty()) return;
        Begin();
        Current.Words.emplace_back(word);
    }

    std::string_view Text;
    std::size_t At = 0;
    int Line = 1;
    EcoGame Current;
    std::vector<EcoGame> Games;
};

// The legal moves and the castling rights of the position, as the parser reads them.
void RefreshRecord(Position& pos, GameRecord& record) {
    ListMoves(pos, TMoveInfo{}, record.LegalMoves, MaxLegalMoves);
    RaisedPly raised(pos);
    record.CurrentInfo.Castling[White] = CastlingAvailable(pos, White);
    record.CurrentInfo.Castling[Black] = CastlingAvailable(pos, Black);
}

} // namespace

std::vector<EcoGame> ReadEcoGames(std::string_view text) {
    return PgnScanner(text).Run();
}

bool ReplayEcoGame(const EcoGame& game, OpeningLine& line, std::string& error) {
    line = OpeningLine{};
    line.Code = game.Code;
    line.Name = game.Opening;
    if (!line.Name.empty() && !game.Variation.empty()) line.Name += ", ";
    line.Name += game.Variation;
    Position pos;
    SetupPosition(pos, nullptr, nullptr, White);
    GameRecord record;
    record.Clear(0);
    MoveList generated;
    for (const std::string& word : game.Words) {
        // 1. The word as exactly one legal move, read as a user's typed move is read.
        RefreshRecord(pos, record);
        const uint8_t side = pos.Player;
        MovePattern pattern;
        TEngineMove move;
        if (!ParseMove(record, word, pattern) ||
            !MatchEnteredMove(pos, PatternMove(pattern), move)) {
            error = word;
            return false;
        }
        // 2. Its number among the generated moves, which is what the book stores.
        {
            RaisedPly raised(pos);
            GenerateAll(pos, generated);
        }
        int index = 0;
        while (index < generated.Count && !(generated.Moves[index] == move)) ++index;
        if (index == generated.Count) {
            error = word;
            return false;
        }
        // 3. Played as a game move.
        PlayRecordedGameMove(pos, move);
        const TMoveInfo played = EngineToMoveInfo(move);
        record.AddEntry(played);
        line.Moves.push_back(move);
        line.Indices.push_back(index);
        if (!line.MoveText.empty()) line.MoveText += ' ';
        line.MoveText += MoveText(nmCoordinates, played, side);
    }
    return true;
}

} // namespace velmor
