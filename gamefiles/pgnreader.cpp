// Reading PGN: the select list from the tags alone, the tag pass of the chosen game and the
// move-text pass, which skips variations, glyphs, escape lines and bracketed text and keeps
// the comments.
#include "gamefiles/pgn.h"

#include "platform/text.h"
#include "platform/textcodec.h"

namespace velmor {

namespace {

std::string_view Part(std::string_view text, size_t start, size_t count) {
    return start >= text.size() ? std::string_view{} : text.substr(start, count);
}

void AppendTagToItem(std::string& item, std::string_view name, std::string_view value) {
    if (EqualsNoCase(name, "Site")) {
        if (value != "?") item.append(" at ").append(value);
    } else if (EqualsNoCase(name, "Date")) {
        if (Part(value, 4, 6) != ".??.??") {
            if (Part(value, 7, 3) != ".??")
                item.append(" on ").append(value);
            else
                item.append(" in ").append(Part(value, 0, 7));
        } else {
            item.append(" in ").append(Part(value, 0, 4));
        }
    } else if (EqualsNoCase(name, "Round")) {
        if (value != "?" && value != "-") item.append(" round ").append(value);
    } else if (EqualsNoCase(name, "White")) {
        item.append("; ").append(value);
    } else if (EqualsNoCase(name, "Black")) {
        item.append(" vs ").append(value);
    } else if (EqualsNoCase(name, "Result")) {
        item.append(" ").append(value);
    }
}

// The tags of the game information that the tag pass takes, besides "Event".
bool IsInfoTag(std::string_view name) {
    return GameInfoTagOf(name) > 0;
}

// The move-text pass over the lines of one game.
class MoveTextReader {
public:
    explicit MoveTextReader(TGameLoader& loader) : Loader(loader) {}

    // False when the game's reading of moves has ended.
    bool ReadLine(std::string_view raw);

private:
    bool CloseOpenConstruct(std::string_view& line);
    bool ReadWords(std::string_view line);
    bool ReadWord(std::string_view word);
    // The position of the parenthesis that closes `depth` open ones, ignoring those inside
    // braces; npos with `depth` updated when the line does not close them all.
    static size_t FindClosingParenthesis(std::string_view line, int& depth);

    TGameLoader& Loader;
    int Open = 0;     // constructs open from an earlier line
    char Awaited = 0; // the character that closes them
};

size_t MoveTextReader::FindClosingParenthesis(std::string_view line, int& depth) {
    bool inBrace = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inBrace) {
            inBrace = c != '}';
        } else if (c == '{') {
            inBrace = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool MoveTextReader::ReadLine(std::string_view raw) {
    // a. Escape lines; a tag line of another game ends the pass, other tag lines are skipped.
    if (!raw.empty() && raw.front() == '%') return true;
    std::string_view line = TrimBlanks(raw);
    if (IsTagLine(line, "Event")) return false;
    if (Open == 0 && !TagName(line).empty()) return true;
    // b. A construct opened on an earlier line.
    if (Open > 0 && !CloseOpenConstruct(line)) return true;
    // c. The rest of the line.
    return ReadWords(line);
}

bool MoveTextReader::CloseOpenConstruct(std::string_view& line) {
    size_t close = std::string_view::npos;
    if (Awaited == ')') {
        close = FindClosingParenthesis(line, Open);
    } else {
        close = line.find(Awaited);
    }
    if (close == std::string_view::npos) {
        if (Awaited == '}') Loader.AddComment(line);
        return false;
    }
    if (Awaited == '}') Loader.AddComment(TrimTrailingBlanks(line.substr(0, close)));
    line = TrimLeadingBlanks(line.substr(close + 1));
    Open = 0;
    return true;
}

bool MoveTextReader::ReadWords(std::string_view line) {
    while (!line.empty()) {
        const char first = line.front();
        if (first == '$') {
            // A numeric annotation glyph.
            size_t end = 1;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
            line = TrimLeadingBlanks(line.substr(end));
        } else if (first == '(') {
            // A variation, perhaps nested, perhaps running on over lines.
            int depth = 1;
            const size_t close = FindClosingParenthesis(line.substr(1), depth);
            if (close == std::string_view::npos) {
                Awaited = ')';
                Open = depth;
                return true;
            }
            line = TrimLeadingBlanks(line.substr(close + 2));
        } else if (first == ';') {
            Loader.AddComment(TrimLeadingBlanks(line.substr(1)));
            return true;
        } else if (first == '[') {
            const size_t close = line.find(']');
            if (close == std::string_view::npos) {
                Awaited = ']';
                Open = 1;
                return true;
            }
            line = TrimLeadingBlanks(line.substr(close + 1));
        } else if (first == '{') {
            const size_t close = line.find('}');
            if (close == std::string_view::npos) {
                Loader.AddComment(TrimLeadingBlanks(line.substr(1)));
                Awaited = '}';
                Open = 1;
                return true;
            }
            Loader.AddComment(TrimBlanks(line.substr(1, close - 1)));
            line = TrimLeadingBlanks(line.substr(close + 1));
        } else {
            // A word ends at a blank or where a construct opens.
            size_t end = 0;
            while (
                end < line.size() && line[end] != ' ' && line[end] != '\t' &&
                (end == 0 || std::string_view("{(;[$").find(line[end]) == std::string_view::npos))
                ++end;
            std::string_view word = line.substr(0, end);
            line = TrimLeadingBlanks(line.substr(end));
            // A move number glued to its move splits after the number's full stops.
            size_t digits = 0;
            while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
            if (digits > 0 && digits < word.size() && word[digits] == '.') {
                size_t dots = digits;
                while (dots < word.size() && word[dots] == '.') ++dots;
                if (dots < word.size()) {
                    if (!ReadWord(word.substr(0, dots))) return false;
                    word.remove_prefix(dots);
                }
            }
            if (!ReadWord(word)) return false;
        }
    }
    return true;
}

// Evaluation and move signs that stand as words of their own ("!?", "+/-", "=").
bool IsAnnotationSign(std::string_view word) {
    return word.find_first_not_of("!?+-=/~.") == std::string_view::npos;
}

bool MoveTextReader::ReadWord(std::string_view word) {
    if (Loader.IsNextMoveNumber(word) || word == "*") return true;
    if (!IsMoveToken(word)) {
        // Neither move nor sign: the file holds something else here, and the user is told.
        if (!IsAnnotationSign(word)) Loader.Error(1076, std::string(word));
        return true;
    }
    if (Loader.GameOver()) return true;
    return Loader.EnterMove(word);
}

} // namespace

std::vector<std::string> PgnSelectList(const GameText& text) {
    std::vector<std::string> items;
    std::string item;
    bool building = false;
    for (size_t i = 0; i < text.LineCount(); ++i) {
        const std::string_view line = TrimBlanks(text.Line(i));
        const std::string_view name = TagName(line);
        if (name.empty()) continue;
        const std::string_view value = TagValue(line);
        if (EqualsNoCase(name, "Event")) {
            if (building) items.push_back(std::to_string(items.size() + 1) + ". " + item);
            item.assign(value);
            building = true;
        } else if (building) {
            AppendTagToItem(item, name, value);
        }
    }
    if (building) items.push_back(std::to_string(items.size() + 1) + ". " + item);
    return items;
}

bool LoadPGN(const GameText& text, size_t selected, TGameLoader& loader) {
    // 1. Tag pass: the selected game runs from its "Event" tag to the next one.
    size_t eventLine = text.LineCount();
    size_t counter = 0;
    bool setUp = false;
    PositionText position = StandardPosition();
    for (size_t i = 0; i < text.LineCount(); ++i) {
        const std::string_view line = TrimBlanks(text.Line(i));
        const std::string_view name = TagName(line);
        if (name.empty()) continue;
        const std::string_view value = TagValue(line);
        if (EqualsNoCase(name, "Event")) {
            if (eventLine < text.LineCount()) break;
            if (counter++ == selected) {
                eventLine = i;
                loader.Tag("Event", value);
            }
            continue;
        }
        if (eventLine == text.LineCount()) continue;
        if (IsInfoTag(name)) {
            loader.Tag(GameInfoNames[static_cast<size_t>(GameInfoTagOf(name))], value);
        } else if (EqualsNoCase(name, "SetUp")) {
            if (value == "1") setUp = true;
        } else if (EqualsNoCase(name, "FEN")) {
            setUp = true;
            FENBoard(value, position);
        } else {
            loader.Tag(name, value);
        }
    }
    if (eventLine == text.LineCount()) return false;
    // 2. The game starts from its set-up position or the standard one.
    if (!loader.StartGame(setUp ? &position : nullptr)) {
        loader.EndGame();
        return true;
    }
    // 3. Move-text pass, from the line after the "Event" tag (in a file that follows the
    // roster it is a tag line and is skipped; without the roster it may hold moves).
    MoveTextReader reader(loader);
    for (size_t i = eventLine + 1; i < text.LineCount(); ++i)
        if (!reader.ReadLine(text.Line(i))) break;
    loader.EndGame();
    return true;
}

} // namespace velmor
