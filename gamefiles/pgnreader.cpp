// Reading PGN: the select list from the tags alone, the tag pass of the chosen game and the
// move-text pass, which keeps the comments, and the variations and glyphs for a loader that
// keeps the tree, and skips escape lines and bracketed text.
#include "gamefiles/pgn.h"

#include "gamefiles/pgnscan.h"
#include "platform/text.h"
#include "platform/textcodec.h"

namespace velmor {

namespace {

std::string_view Part(std::string_view text, size_t start, size_t count) {
    return start >= text.size() ? std::string_view{} : text.substr(start, count);
}

// The select list's words for the tags of one game, in the order they come.
class ItemBuilder {
public:
    void Add(std::string_view name, std::string_view value);
    std::string Text() const;

private:
    std::string event;
    std::string parts;
    std::string eco;
    std::string opening;
    bool hasEvent = false;
};

void ItemBuilder::Add(std::string_view name, std::string_view value) {
    if (EqualsNoCase(name, "Event")) {
        event.assign(value);
        hasEvent = true;
    } else if (EqualsNoCase(name, "Site")) {
        if (value != "?") parts.append(" at ").append(value);
    } else if (EqualsNoCase(name, "Date")) {
        if (Part(value, 4, 6) != ".??.??") {
            if (Part(value, 7, 3) != ".??")
                parts.append(" on ").append(value);
            else
                parts.append(" in ").append(Part(value, 0, 7));
        } else {
            parts.append(" in ").append(Part(value, 0, 4));
        }
    } else if (EqualsNoCase(name, "Round")) {
        if (value != "?" && value != "-") parts.append(" round ").append(value);
    } else if (EqualsNoCase(name, "White")) {
        parts.append("; ").append(value);
    } else if (EqualsNoCase(name, "Black")) {
        parts.append(" vs ").append(value);
    } else if (EqualsNoCase(name, "Result")) {
        parts.append(" ").append(value);
    } else if (EqualsNoCase(name, "ECO")) {
        eco.assign(value);
    } else if (EqualsNoCase(name, "Opening")) {
        opening.assign(value);
    }
}

std::string ItemBuilder::Text() const {
    if (hasEvent) return event + parts;
    // A game without an event starts with its first part, and one without any of the
    // roster's tags (an openings file) is named by its opening.
    std::string_view text = parts;
    if (text.starts_with("; ")) text.remove_prefix(2);
    text = TrimBlanks(text);
    if (!text.empty()) return std::string(text);
    const std::string named = std::string(TrimBlanks(eco + " " + opening));
    return named.empty() ? "?" : named;
}

// Evaluation and move signs that stand as words of their own ("!?", "+/-", "=").
bool IsAnnotationSign(std::string_view word) {
    return word.find_first_not_of("!?+-=/~.") == std::string_view::npos;
}

// Whether the result names the side to move as the loser, as a resignation does.
bool ResultFitsSideToMove(std::string_view result, bool blackToMove) {
    return result == "1/2-1/2" || (result == "1-0" && blackToMove) ||
           (result == "0-1" && !blackToMove);
}

// The two passes over the tokens of one game.
class GameReader {
public:
    explicit GameReader(TGameLoader& loader, int firstPly = 0)
        : Loader(loader), FirstPly(firstPly) {}
    // 1. The tag pass; false when the game could not be started.
    bool ReadTags(const std::vector<PgnToken>& tokens);
    // 2. The move-text pass; it ends at the game's end token or when a move is refused.
    void ReadMoves(const std::vector<PgnToken>& tokens);
    // The move-text pass a token at a time, then the variations left open closed.
    void Take(const PgnToken& token);
    void Finish();

private:
    bool ReadWord(std::string_view word);
    void ReadResult(std::string_view result);

    TGameLoader& Loader;
    int FirstPly = 0;
    // The plies entered on the line being read, so that the reader knows who is to move,
    // and the count of each line the open variations branch from.
    int Entered = 0;
    std::vector<int> outerEntered;
    bool ended = false;
    // The variation being passed over (one the loader could not open, or whose move was
    // refused) and how deep its brackets go; a refused one still closes in the loader.
    int passing = 0;
    bool closePassed = false;
};

bool GameReader::ReadTags(const std::vector<PgnToken>& tokens) {
    bool setUp = false;
    PositionText position = StandardPosition();
    for (const PgnToken& token : tokens) {
        if (token.Kind != ptTag) continue;
        const int field = GameInfoTagOf(token.Name);
        if (field >= 0) {
            Loader.Tag(GameInfoNames[static_cast<size_t>(field)], token.Text);
        } else if (EqualsNoCase(token.Name, "SetUp")) {
            if (token.Text == "1") setUp = true;
        } else if (EqualsNoCase(token.Name, "FEN")) {
            setUp = true;
            FENBoard(token.Text, position);
        } else {
            Loader.Tag(token.Name, token.Text);
        }
    }
    // Puzzle collections often give a half-move count the position's move number could not
    // have reached; other readers take the count as it stands, and so do we.
    position.HalfMovesAsGiven = true;
    FirstPly = setUp ? position.FirstPly : 0;
    if (Loader.StartGame(setUp ? &position : nullptr)) return true;
    Loader.EndGame();
    return false;
}

void GameReader::ReadMoves(const std::vector<PgnToken>& tokens) {
    for (const PgnToken& token : tokens) Take(token);
    Finish();
}

void GameReader::Take(const PgnToken& token) {
    auto closeVariation = [this] {
        Loader.EndVariation();
        Entered = outerEntered.back();
        outerEntered.pop_back();
    };
    if (passing > 0) {
        if (token.Kind == ptVariationStart) ++passing;
        if (token.Kind == ptVariationEnd && --passing == 0 && closePassed) {
            closePassed = false;
            closeVariation();
        }
        return;
    }
    switch (token.Kind) {
    case ptTag: break;
    // Comments after the end still belong to the game, to its last move.
    case ptComment:
        Loader.AddComment(token.Text);
        Loader.EndComment();
        break;
    case ptWord:
        if (ended || ReadWord(token.Text)) break;
        if (outerEntered.empty()) {
            ended = true;
        } else {
            passing = 1;
            closePassed = true;
        }
        break;
    case ptResult:
        // Some programs end their variations with a result, which says nothing.
        if (!outerEntered.empty()) break;
        if (!ended) ReadResult(token.Text);
        ended = true;
        break;
    case ptVariationStart:
        if (ended || !Loader.StartVariation()) {
            passing = 1;
            break;
        }
        outerEntered.push_back(Entered);
        --Entered;
        break;
    case ptVariationEnd:
        if (!outerEntered.empty()) closeVariation();
        break;
    case ptNag:
        if (!ended) Loader.Nag(ParseLeadingNumber<int>(token.Text).value_or(0));
        break;
    }
}

void GameReader::Finish() {
    while (!outerEntered.empty()) {
        Loader.EndVariation();
        Entered = outerEntered.back();
        outerEntered.pop_back();
    }
}

bool GameReader::ReadWord(std::string_view word) {
    // Move numbers are passed over whatever they say: a game may start at any number, and
    // one that disagrees with the position's is no reason to refuse the moves.
    if (IsMoveNumberWord(word)) return true;
    if (!IsMoveToken(word)) {
        // Neither move nor sign: the file holds something else here, and the user is told.
        if (!IsAnnotationSign(word))
            Loader.Error(1076, std::string(word));
        else if (!Loader.GameOver() && NagOfSign(word) != 0)
            Loader.Nag(NagOfSign(word));
        return true;
    }
    if (Loader.GameOver()) return true;
    // A move's "!" and "?" are glyphs of their own.
    const size_t signs = word.find_last_not_of("!?") + 1;
    const std::string_view suffix = word.substr(signs);
    if (!suffix.empty() && signs > 0 && IsMoveToken(word.substr(0, signs)))
        word = word.substr(0, signs);
    if (!Loader.EnterMove(word)) return false;
    ++Entered;
    if (word.size() == signs && NagOfSign(suffix) != 0) Loader.Nag(NagOfSign(suffix));
    return true;
}

void GameReader::ReadResult(std::string_view result) {
    if (result == "*" || Loader.GameOver()) return;
    // A result against the side that has just moved is no resignation the record can hold;
    // it is the game's result all the same.
    const bool blackToMove = ((FirstPly + Entered) & 1) != 0;
    if (ResultFitsSideToMove(result, blackToMove))
        Loader.EnterMove(result);
    else
        Loader.Tag("Result", result);
}

// The tokens of the game starting at the line and column, up to the next game.
std::vector<PgnToken> GameTokens(const GameText& text, size_t line, size_t column) {
    std::vector<PgnToken> tokens;
    PgnScanner scanner(text, line, column, true);
    PgnGameSplitter splitter;
    PgnToken token;
    // The games split where the index splits them, which never looks into a variation.
    int depth = 0;
    while (scanner.Next(token)) {
        if (token.Kind == ptVariationStart) ++depth;
        if (depth == 0 && splitter.StartsGame(token) && !tokens.empty()) break;
        if (token.Kind == ptVariationEnd && depth > 0) --depth;
        if (tokens.empty() && token.Kind == ptComment) continue;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace

std::vector<PgnGameEntry> PgnGameIndex(const GameText& text) {
    std::vector<PgnGameEntry> games;
    ItemBuilder item;
    auto finish = [&games, &item] {
        if (games.empty()) return;
        games.back().Item = std::to_string(games.size()) + ". " + item.Text();
        item = ItemBuilder{};
    };
    PgnScanner scanner(text);
    PgnGameSplitter splitter;
    PgnToken token;
    while (scanner.Next(token)) {
        if (splitter.StartsGame(token)) {
            finish();
            games.push_back({token.Line, token.Column, {}, {}, 0});
        }
        if (games.empty()) continue;
        if (token.Kind == ptTag) {
            item.Add(token.Name, token.Text);
            games.back().Tags.emplace_back(std::move(token.Name), std::move(token.Text));
        } else if (token.Kind == ptWord && IsSanShaped(token.Text)) {
            // Counted from the words' shape alone: no move is played, so a large library
            // lists as fast as its text is scanned.
            ++games.back().Plies;
        }
    }
    finish();
    return games;
}

std::vector<std::string> PgnSelectList(const GameText& text) {
    std::vector<std::string> items;
    for (PgnGameEntry& game : PgnGameIndex(text)) items.push_back(std::move(game.Item));
    return items;
}

bool LoadPGN(const GameText& text, size_t selected, TGameLoader& loader) {
    PgnScanner scanner(text);
    PgnGameSplitter splitter;
    PgnToken token;
    size_t counter = 0;
    while (scanner.Next(token)) {
        if (!splitter.StartsGame(token)) continue;
        if (counter++ == selected) return LoadPGNAt(text, token.Line, token.Column, loader);
    }
    return false;
}

namespace {

// LoadPGNAt for a loader done when its game is over: the tags come before the move text, so
// the tag pass takes those before the first move-text token, and the moves are read as they
// are scanned, until the loader is done with the game.
bool LoadUntilDone(const GameText& text, size_t line, size_t column, TGameLoader& loader) {
    PgnScanner scanner(text, line, column, true);
    PgnGameSplitter splitter;
    GameReader reader(loader);
    std::vector<PgnToken> head;
    bool started = false;
    int depth = 0;
    bool any = false;
    for (PgnToken token; scanner.Next(token);) {
        // 1. The game's extent, as GameTokens finds it.
        if (token.Kind == ptVariationStart) ++depth;
        if (depth == 0 && splitter.StartsGame(token) && any) break;
        if (token.Kind == ptVariationEnd && depth > 0) --depth;
        if (!any && token.Kind == ptComment) continue;
        any = true;
        // 2. The tags and the comments among them, then the moves a token at a time.
        if (!started && (token.Kind == ptTag || token.Kind == ptComment)) {
            head.push_back(std::move(token));
            continue;
        }
        if (!started) {
            started = true;
            if (!reader.ReadTags(head)) return true;
            for (const PgnToken& before : head) reader.Take(before);
        }
        reader.Take(token);
        if (loader.GameOver()) break;
    }
    if (!any) return false;
    if (!started) {
        if (!reader.ReadTags(head)) return true;
        for (const PgnToken& before : head) reader.Take(before);
    }
    reader.Finish();
    loader.EndGame();
    return true;
}

} // namespace

bool LoadPGNAt(const GameText& text, size_t line, size_t column, TGameLoader& loader) {
    if (loader.DoneWhenOver()) return LoadUntilDone(text, line, column, loader);
    const std::vector<PgnToken> tokens = GameTokens(text, line, column);
    if (tokens.empty()) return false;
    GameReader reader(loader);
    if (reader.ReadTags(tokens)) {
        reader.ReadMoves(tokens);
        loader.EndGame();
    }
    return true;
}

void LoadPGNMoveText(const GameText& text, int firstPly, TGameLoader& loader) {
    std::vector<PgnToken> tokens;
    PgnScanner scanner(text, 0, 0, true);
    for (PgnToken token; scanner.Next(token);) tokens.push_back(std::move(token));
    GameReader(loader, firstPly).ReadMoves(tokens);
}

} // namespace velmor
