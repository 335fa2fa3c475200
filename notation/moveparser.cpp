// The move matcher and the parser for typed moves.
#include "notation/moveparser.h"

#include "notation/descriptive.h"
#include "platform/text.h"
#include "settings/letters.h"

#include <vector>

namespace velmor {

namespace {

bool IsLowerFile(char c) {
    return c >= 'a' && c <= 'h';
}

bool IsFileLetter(char c) {
    return IsLowerFile(c) || (c >= 'A' && c <= 'H');
}

bool IsRankDigit(char c) {
    return c >= '1' && c <= '8';
}

bool FileFits(uint8_t file, uint8_t patternFile, FileKind kind) {
    if (patternFile == 0 || file == patternFile) return true;
    if (kind == WingRange) return file > patternFile && file <= patternFile + 3;
    if (kind == EitherWing) return file == 9 - patternFile;
    return false;
}

// The parts of a text once its suffix, castling and promotion have been dealt with.
struct SplitText {
    std::string_view Origin;
    std::string_view Destination;
};

SplitText SplitMove(std::string_view text) {
    for (char separator : {'-', 'x', 'X'}) {
        const size_t at = text.find(separator);
        if (at != std::string_view::npos)
            return {TrimBlanks(text.substr(0, at)), TrimBlanks(text.substr(at + 1))};
    }
    if (text.size() >= 3) return {text.substr(0, text.size() - 2), text.substr(text.size() - 2)};
    return {{}, text};
}

// The promotion piece named at the end of a text, taken off it: after "=", after "(", or a
// piece letter right after a last-rank digit. 0 when none is named.
uint8_t TakePromotion(std::string_view& text) {
    for (char mark : {'=', '('}) {
        const size_t at = text.rfind(mark);
        if (at == std::string_view::npos) continue;
        const std::string_view name = TrimBlanks(text.substr(at + 1));
        text = TrimBlanks(text.substr(0, at));
        size_t length = 0;
        const uint8_t piece = LeadingPieceName(name, length);
        return length == name.size() ? piece : 0;
    }
    if (text.size() >= 3 && (text[text.size() - 2] == '1' || text[text.size() - 2] == '8')) {
        if (const int piece = PieceTypeOfLetter(AsciiUpper(text.back()))) {
            text.remove_suffix(1);
            return static_cast<uint8_t>(piece);
        }
    }
    return 0;
}

// One reading of the origin: a pattern to match and how to match it.
struct OriginTry {
    MovePattern Pattern;
    uint8_t Captured = 0;
    uint8_t Special = SpecialAny;
    FileKind ToKind = ExactFile;
    FileKind FromKind = ExactFile;
};

// The algebraic origin after its piece name: nothing, a from-rank, a from-file or a square.
bool ReadAlgebraicFrom(std::string_view text, MovePattern& pattern) {
    if (text.empty()) return true;
    if (text.size() == 1 && IsRankDigit(text[0])) {
        pattern.FromRank = static_cast<uint8_t>(DigitNumber(text[0]));
        return true;
    }
    if (text.size() == 1 && IsFileLetter(text[0])) {
        pattern.FromFile = static_cast<uint8_t>(FileNumber(text[0]));
        return true;
    }
    if (text.size() == 2 && IsFileLetter(text[0]) && IsRankDigit(text[1])) {
        pattern.FromFile = static_cast<uint8_t>(FileNumber(text[0]));
        pattern.FromRank = static_cast<uint8_t>(DigitNumber(text[1]));
        return true;
    }
    return false;
}

bool ReadAlgebraicWithPiece(std::string_view text, MovePattern& pattern) {
    size_t length = 0;
    pattern.Piece = LeadingPieceName(text, length);
    return pattern.Piece != 0 && ReadAlgebraicFrom(text.substr(length), pattern);
}

// The algebraic readings of an origin, in the order they are tried.
std::vector<OriginTry> AlgebraicTries(std::string_view origin, const MovePattern& to) {
    std::vector<OriginTry> tries;
    auto add = [&](uint8_t piece, std::string_view from, bool withPiece) {
        OriginTry attempt;
        attempt.Pattern = to;
        attempt.Pattern.Piece = piece;
        const bool read = withPiece ? ReadAlgebraicWithPiece(from, attempt.Pattern)
                                    : ReadAlgebraicFrom(from, attempt.Pattern);
        if (read) tries.push_back(attempt);
    };
    if (origin.empty()) {
        add(Pawn, {}, false);
        add(Empty, {}, false);
    } else if (!IsLowerFile(origin[0])) {
        add(Empty, origin, true);
        if (IsFileLetter(origin[0])) add(Empty, origin, false);
    } else {
        add(Pawn, origin, false);
        add(Empty, origin, false);
        add(Empty, origin, true);
    }
    return tries;
}

// The descriptive reading of an origin, with the destination's designation.
std::vector<OriginTry> DescriptiveTries(std::string_view origin, const Designation& to,
                                        uint8_t sideToMove) {
    std::vector<OriginTry> tries;
    OriginTry base;
    base.Pattern.ToFile = to.File;
    base.Pattern.ToRank = to.Rank;
    base.Captured = to.Piece;
    base.ToKind = to.Kind;
    auto add = [&](const Designation& from) {
        OriginTry attempt = base;
        attempt.Pattern.Piece = from.Piece;
        attempt.Pattern.FromFile = from.File;
        attempt.Pattern.FromRank = from.Rank;
        attempt.FromKind = from.Kind;
        attempt.Special = from.Piece >= King && from.Piece <= Knight ? SpecialNone : SpecialAny;
        tries.push_back(attempt);
    };
    if (origin.empty()) {
        Designation pawn;
        pawn.Piece = Pawn;
        add(pawn);
        add(Designation{});
        return tries;
    }
    Designation from;
    if (ReadDesignation(origin, sideToMove, from)) add(from);
    return tries;
}

enum class ReadResult { NotRead, Rejected, Read };

// Steps 5 to 7 of reading a move in one notation.
ReadResult ReadInMode(const GameRecord& record, const SplitText& parts, uint8_t promotion,
                      bool descriptive, MovePattern& pattern) {
    // 5. The destination.
    std::vector<OriginTry> tries;
    if (descriptive) {
        Designation to;
        if (!ReadDesignation(parts.Destination, record.SideToMove(), to))
            return ReadResult::NotRead;
        if (to.File == 0 && to.Rank == 0 && to.Piece == 0) return ReadResult::NotRead;
        tries = DescriptiveTries(parts.Origin, to, record.SideToMove());
    } else {
        const std::string_view to = parts.Destination;
        if (to.size() != 2 || !IsFileLetter(to[0]) || !IsRankDigit(to[1]))
            return ReadResult::NotRead;
        MovePattern toPattern;
        toPattern.ToFile = static_cast<uint8_t>(FileNumber(to[0]));
        toPattern.ToRank = static_cast<uint8_t>(DigitNumber(to[1]));
        tries = AlgebraicTries(parts.Origin, toPattern);
    }

    // 6. The origin: the first reading that fits exactly one legal move.
    for (OriginTry& attempt : tries) {
        const TMoveInfo* matched = nullptr;
        if (MatchMoves(record.LegalMoves, attempt.Pattern, attempt.Captured, attempt.Special,
                       attempt.ToKind, attempt.FromKind, &matched) != 1)
            continue;
        // 7. A promotion piece only fits a pawn's move to the last rank, matched as a queen.
        if (promotion != 0) {
            if (matched->Special != SpecialPromotion || matched->Piece != Queen)
                return ReadResult::Rejected;
            attempt.Pattern.Piece = promotion;
        }
        pattern = attempt.Pattern;
        return ReadResult::Read;
    }
    return ReadResult::NotRead;
}

} // namespace

TMoveInfo PatternMove(const MovePattern& pattern) {
    TMoveInfo move;
    move.Piece = pattern.Piece;
    move.FromFile = pattern.FromFile;
    move.FromRank = pattern.FromRank;
    move.ToFile = pattern.ToFile;
    move.ToRank = pattern.ToRank;
    return move;
}

int MatchMoves(const TMoveInfo* legalMoves, MovePattern& pattern, uint8_t capturedType,
               uint8_t special, FileKind toFileKind, FileKind fromFileKind,
               const TMoveInfo** matched) {
    // 1. On the last rank a piece's move is never a promotion, and a pawn's always is (to a
    //    queen unless the text says otherwise).
    MovePattern wanted = pattern;
    if (wanted.ToRank == 1 || wanted.ToRank == 8) {
        if (wanted.Piece >= Queen && wanted.Piece <= Knight && special == SpecialAny)
            special = SpecialNone;
        else if (wanted.Piece == Pawn) {
            wanted.Piece = Queen;
            special = SpecialPromotion;
        }
    }
    // 2. Count the fitting moves.
    int count = 0;
    const TMoveInfo* last = nullptr;
    for (const TMoveInfo* m = legalMoves; m->Piece != Empty; ++m) {
        if (wanted.Piece != 0 && m->Piece != wanted.Piece) continue;
        if (!FileFits(m->FromFile, wanted.FromFile, fromFileKind)) continue;
        if (wanted.FromRank != 0 && m->FromRank != wanted.FromRank) continue;
        if (!FileFits(m->ToFile, wanted.ToFile, toFileKind)) continue;
        if (wanted.ToRank != 0 && m->ToRank != wanted.ToRank) continue;
        if (capturedType != 0 && m->Captured != capturedType) continue;
        if (special != SpecialAny && m->Special != special) continue;
        ++count;
        last = m;
    }
    // 3. A unique move completes the pattern.
    if (count == 1) {
        pattern = {last->Piece, last->FromFile, last->FromRank, last->ToFile, last->ToRank};
        if (matched) *matched = last;
    }
    return count;
}

std::string CleanMoveSuffix(std::string_view text) {
    while (!text.empty() && !IsAsciiAlnum(text.back())) text.remove_suffix(1);
    for (std::string_view tail : {"CH", "EP", "E.P"}) {
        if (EndsWithNoCase(text, tail)) text.remove_suffix(tail.size());
        text = TrimTrailingBlanks(text);
    }
    return std::string(text);
}

bool ParseMove(GameRecord& record, std::string_view text, MovePattern& pattern) {
    // 1. Suffix marks.
    const std::string cleaned = CleanMoveSuffix(TrimBlanks(text));
    std::string_view move = TrimBlanks(cleaned);

    // 2. Castling, left to the engine to judge.
    const std::string upper = UpperCaseAscii(move);
    const uint8_t homeRank = record.SideToMove() == White ? 1 : 8;
    if (upper == "O-O-O" || move == "0-0-0" || upper == "O-O" || move == "0-0") {
        const uint8_t toFile = upper.size() == 5 ? 3 : 7;
        pattern = {King, 5, homeRank, toFile, homeRank};
        return true;
    }

    // 3. The promotion piece; only a queen, rook, bishop or knight can be promoted to.
    const uint8_t promotion = TakePromotion(move);
    if (promotion == King || promotion == Pawn) return false;

    // 4. Origin and destination.
    const SplitText parts = SplitMove(move);

    // 5 to 7 in the current notation, then (8) in the other one, which then stays in force.
    ReadResult result = ReadInMode(record, parts, promotion, record.DescriptiveMode, pattern);
    if (result == ReadResult::NotRead) {
        result = ReadInMode(record, parts, promotion, !record.DescriptiveMode, pattern);
        if (result == ReadResult::Read) record.DescriptiveMode = !record.DescriptiveMode;
    }
    return result == ReadResult::Read;
}

bool IsMoveToken(std::string_view token) {
    return !CleanMoveSuffix(token).empty();
}

bool TurnIsPly(const GameRecord& record, std::string_view token) {
    const std::string number = std::to_string(record.EndPly / 2 + 1);
    if (token == number) return true;
    const std::string_view mark = (record.EndPly & 1) ? "..." : ".";
    return token.size() == number.size() + mark.size() &&
           token.substr(0, number.size()) == number && token.substr(number.size()) == mark;
}

ResultWordKind ResultWord(std::string_view text, uint8_t sideToMove) {
    text = TrimBlanks(text);
    const std::string upper = UpperCaseAscii(text);
    if (upper.rfind("RESIGN", 0) == 0 || (text == "1-0" && sideToMove == Black) ||
        (text == "0-1" && sideToMove == White))
        return rwResignation;
    if (upper.rfind("DRAW", 0) == 0 || text == "1/2-1/2" || text == "1/2" || text == ".5-.5" ||
        text == ".5")
        return rwDraw;
    return rwNone;
}

} // namespace velmor
