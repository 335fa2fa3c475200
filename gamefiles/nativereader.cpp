// Reading the native game format: a header pass for the information, the start position and
// the settings, then a moves pass that enters the moves with their comments.
#include "gamefiles/boardlines.h"
#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "platform/text.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace velmor {

namespace {

// The section the header pass is in; the last bracketed heading decides how each plain line below
// it is read. Headings without a branch of their own, "[EndGame]" among them, lead back to Header.
enum class Section { Header, Board, Settings, Tags, Moves };

int32_t NumberOr(std::string_view text, int32_t fallback) {
    return ParseLeadingNumber<int32_t>(TrimBlanks(text)).value_or(fallback);
}

// Takes the colon off, so "Castling:" gives "Castling". A word without a colon, or a lone ":",
// gives an empty name, which matches no key.
std::string_view KeyOf(std::string_view word) {
    return word.size() > 1 && word.back() == ':' ? word.substr(0, word.size() - 1)
                                                 : std::string_view{};
}

struct HeaderPass {
    TGameLoader& Loader;
    PositionText Position;
    bool BoardMarked = false;
    bool Result = true;
    double WhiteTime = 0;
    double BlackTime = 0;
    bool Rotated = false;

    explicit HeaderPass(TGameLoader& loader) : Loader(loader) {
        Position.Board = TBoardArray{};
        Position.Info = TPositionInfo{};
        // Bit 2 is the king's side and bit 1 the queen's side. WriteBoard leaves the Castling line
        // out when all four rights stand, so a missing line must mean 3 for both.
        Position.Info.Castling[White] = Position.Info.Castling[Black] = 3;
    }

    void HeaderLine(const KeyLine& key) {
        for (int i = 0; i < GameInfoCount; ++i) {
            std::string value;
            if (ReadKey(key.Word, GameInfoNames[static_cast<size_t>(i)], key.Value, value)) {
                Loader.Tag(GameInfoNames[static_cast<size_t>(i)], value);
                return;
            }
        }
        if (ReadKeyFloat(key.Word, "WhiteTime", key.Value, WhiteTime)) return;
        if (ReadKeyFloat(key.Word, "BlackTime", key.Value, BlackTime)) return;
        ReadKeyBool(key.Word, "Rotated", key.Value, Rotated);
    }

    // Named keys are tried first; any other line that is not blank must be a piece line.
    void BoardLine(std::string_view line, const KeyLine& key) {
        TPositionInfo& info = Position.Info;
        const std::string_view name = KeyOf(key.Word);
        if (EqualsNoCase(name, "FirstMove")) {
            const int32_t move = std::clamp(NumberOr(key.Value, 1), 1, 100000);
            // Adds to the ply instead of setting it, so FirstMove and Player may come in either
            // order. From ply 0, "FirstMove: 12" gives 22 and "Player: Black" makes it 23, which
            // WriteBoard turns back into 23 / 2 + 1 = 12. The cap keeps repeated lines from adding
            // up without end.
            Position.FirstPly = std::min(Position.FirstPly + 2 * move - 2, 200001);
        } else if (EqualsNoCase(name, "Player")) {
            if (!key.Value.empty() && AsciiUpper(key.Value.front()) == 'B') ++Position.FirstPly;
        } else if (EqualsNoCase(name, "Castling")) {
            // The line lists every right that stands, so the defaults go first; an empty value
            // leaves none. "WK BQ" gives White 2 and Black 1.
            info.Castling[White] = info.Castling[Black] = 0;
            std::string_view rest = key.Value;
            while (!rest.empty()) {
                const KeyLine word = SplitKeyLine(rest);
                const std::string right = UpperCaseAscii(word.Word);
                if (right == "WK") info.Castling[White] |= 2;
                if (right == "WQ") info.Castling[White] |= 1;
                if (right == "BK") info.Castling[Black] |= 2;
                if (right == "BQ") info.Castling[Black] |= 1;
                rest = word.Value;
            }
        } else if (EqualsNoCase(name, "EnPassant")) {
            const std::string_view square = TrimBlanks(key.Value);
            // Zero means no square, and stays unless the value is a square from a1 to h8; "e3"
            // gives file 5, rank 3.
            info.EpFile = info.EpRank = 0;
            if (square.size() == 2) {
                const char file = AsciiLower(square[0]);
                if (file >= 'a' && file <= 'h' && square[1] >= '1' && square[1] <= '8') {
                    info.EpFile = static_cast<uint8_t>(file - 'a' + 1);
                    info.EpRank = static_cast<uint8_t>(square[1] - '0');
                }
            }
        } else if (EqualsNoCase(name, "FiftyMove")) {
            info.HalfMoves = std::max(0, NumberOr(key.Value, 0));
        } else if (!line.empty() && !ReadPieceLine(line, Position.Board)) {
            Loader.Error(1006, {});
            Result = false;
        }
    }

    void Run(const GameText& text) {
        Section section = Section::Header;
        for (size_t i = 1; i < text.LineCount(); ++i) {
            const std::string_view line = TrimBlanks(text.Line(i));
            const std::string upper = UpperCaseAscii(line);
            if (upper == "[WHITE TO PLAY]") {
                Position.FirstPly = 0;
            } else if (upper == "[BLACK TO PLAY]") {
                Position.FirstPly = 1;
            } else if (upper == "[BOARD]") {
                section = Section::Board;
                BoardMarked = true;
            } else if (upper == "[SETTINGS]") {
                section = Section::Settings;
            } else if (upper == "[TAGS]") {
                section = Section::Tags;
            } else if (upper == "[MOVES]") {
                // Comment lines are no header keys, whatever word they start with.
                section = Section::Moves;
            } else if (!line.empty() && line.front() == '[') {
                section = Section::Header;
            } else {
                const KeyLine key = SplitKeyLine(line);
                switch (section) {
                case Section::Header:
                    // Unknown keys are skipped quietly; a line that is no key at all is not
                    // of this format, and the user hears what was passed over.
                    if (KeyOf(key.Word).empty() && !line.empty())
                        Loader.Error(1076, std::string(line));
                    else
                        HeaderLine(key);
                    break;
                case Section::Board: BoardLine(line, key); break;
                case Section::Settings:
                    if (!KeyOf(key.Word).empty()) Loader.Setting(KeyOf(key.Word), key.Value);
                    break;
                case Section::Tags:
                    if (!KeyOf(key.Word).empty()) Loader.Tag(KeyOf(key.Word), key.Value);
                    break;
                case Section::Moves: break;
                }
            }
        }
    }
};

// Files written before the columns kept a blank between them run a White move that fills
// its column into the reply ("1.    e7xd8=R+Kg8-f7"): no move is that long, so a word across
// the end of the White column is two.
std::string ColumnsApart(std::string_view line) {
    constexpr size_t WhiteColumnEnd = 14;
    constexpr size_t NumberFieldWidth = 5;
    if (line.size() <= WhiteColumnEnd || line[WhiteColumnEnd - 1] == ' ' ||
        line[WhiteColumnEnd] == ' ')
        return std::string(line);
    const std::string_view number = line.substr(0, line.find(' '));
    if (number.size() >= NumberFieldWidth || !number.ends_with('.') || number.ends_with(".."))
        return std::string(line);
    return std::string(line.substr(0, WhiteColumnEnd)) + ' ' +
           std::string(line.substr(WhiteColumnEnd));
}

// The lines of the tree section, without their keys.
GameText TreeText(const GameText& text) {
    GameText tree;
    tree.BeginWrite("");
    bool inTree = false;
    for (size_t i = 1; i < text.LineCount(); ++i) {
        const std::string_view line = TrimBlanks(text.Line(i));
        if (!line.empty() && line.front() == '[') {
            inTree = EqualsNoCase(line, "[Tree]");
            continue;
        }
        const KeyLine key = SplitKeyLine(line);
        if (inTree && EqualsNoCase(key.Word, "Pgn:")) tree.WriteLine(key.Value);
    }
    return tree;
}

// The moves pass; false when a move could not be entered. With the tree to read, the moves
// section (its main line again) is passed over.
void MovesPass(const GameText& text, TGameLoader& loader, bool treeRead) {
    bool inMoves = false;
    for (size_t i = 1; i < text.LineCount(); ++i) {
        const std::string_view line = TrimBlanks(text.Line(i));
        const std::string upper = UpperCaseAscii(line);
        if (upper == "[DEMO]") {
            loader.Demo();
            continue;
        }
        if (upper == "[MOVES]") {
            inMoves = !treeRead;
            continue;
        }
        if (!line.empty() && line.front() == '[') {
            inMoves = false;
            continue;
        }
        if (!inMoves) continue;
        const std::string columns = ColumnsApart(line);
        const KeyLine first = SplitKeyLine(columns);
        if (!loader.GameOver() && loader.IsNextMoveNumber(first.Word)) {
            // A move line: the number, a move, and perhaps the reply.
            const KeyLine move = SplitKeyLine(first.Value);
            if (!loader.EnterMove(move.Word)) return;
            if (loader.GameOver()) continue;
            if (!loader.EnterMove(move.Value)) return;
        } else if (UpperCaseAscii(first.Word) == "COMMENT") {
            loader.AddComment(first.Value);
        } else if (loader.HasComment() && !first.Word.empty()) {
            loader.AddComment(std::string(first.Word) + " " + std::string(first.Value));
        } else if (!first.Word.empty()) {
            loader.Error(1076, std::string(line));
        }
    }
}

} // namespace

bool LoadVelmor3(const GameText& text, TGameLoader& loader) {
    // 1. and 2. The header pass.
    HeaderPass header(loader);
    header.Run(text);
    loader.Clocks(header.WhiteTime, header.BlackTime);
    loader.Rotated(header.Rotated);
    // 3. The game starts from the position read or the standard one.
    if (!loader.StartGame(header.BoardMarked ? &header.Position : nullptr)) {
        loader.EndGame();
        return false;
    }
    // 4. and 5. The moves pass, or the tree for a loader that keeps one.
    const GameText tree = loader.KeepsTree() ? TreeText(text) : GameText{};
    const bool treeRead = tree.LineCount() > 0;
    MovesPass(text, loader, treeRead);
    if (treeRead) LoadPGNMoveText(tree, header.BoardMarked ? header.Position.FirstPly : 0, loader);
    loader.EndGame();
    return header.Result;
}

} // namespace velmor
