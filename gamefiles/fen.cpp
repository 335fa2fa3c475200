// Reading and writing the Forsyth placement, FEN4, FEN and EPD texts.
#include "gamefiles/fen.h"

#include "platform/text.h"
#include "settings/letters.h"

#include <algorithm>
#include <limits>

namespace velmor {

namespace {

// The next blank-separated field; leading blanks skipped, a missing field is empty.
std::string_view NextField(std::string_view& text) {
    size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    size_t end = text.find(' ');
    std::string_view field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return field;
}

// A decimal number, or the default when the text does not start with one. A number too large
// to hold is still a number: it stands at the nearest end, for the callers to clamp.
int NumberOr(std::string_view text, int fallback) {
    if (const auto value = ParseLeadingNumber<int>(text)) return *value;
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || !IsAsciiDigit(digits[0])) return fallback;
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// Full moves count from 1; a huge number must not overflow the ply count.
constexpr int MaxFullMoveNumber = 100000;

int PliesForMoveNumber(int fullMove) {
    return 2 * std::clamp(fullMove, 1, MaxFullMoveNumber) - 2;
}

// The half-move count is added to as moves are played. Any count above every possible first
// ply is refused by the start-of-game check all the same, so the clamp changes no verdict.
int HalfMoveCount(int count) {
    return std::clamp(count, 0, 2 * MaxFullMoveNumber);
}

} // namespace

std::string BoardForsyth(const TBoardArray& board) {
    std::string text;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int file = 1; file <= 8; ++file) {
            const TBoardCell& cell = board.At(file, rank);
            if (cell.Piece < King || cell.Piece > Pawn) {
                ++empty;
                continue;
            }
            if (empty) text += static_cast<char>('0' + empty);
            empty = 0;
            char letter = PieceLetter(cell.Piece);
            text += cell.Colour == Black ? AsciiLower(letter) : letter;
        }
        if (empty) text += static_cast<char>('0' + empty);
        if (rank > 1) text += '/';
    }
    return text;
}

std::string BoardFEN4(const TBoardArray& board, const TPositionInfo& info, int sideToMove) {
    std::string text = BoardForsyth(board);
    text += ' ';
    text += AsciiLower(ColourLetter(sideToMove));
    text += ' ';
    std::string castling;
    if (info.Castling[White] & 2) castling += 'K';
    if (info.Castling[White] & 1) castling += 'Q';
    if (info.Castling[Black] & 2) castling += 'k';
    if (info.Castling[Black] & 1) castling += 'q';
    text += castling.empty() ? "-" : castling;
    text += ' ';
    if (info.EpFile >= 1 && info.EpFile <= 8 && info.EpRank >= 1 && info.EpRank <= 8)
        text += SquareName({info.EpFile, info.EpRank});
    else
        text += '-';
    return text;
}

std::string BoardFEN(const TBoardArray& board, const TPositionInfo& info, int sideToMove,
                     int fullMoveNumber) {
    return BoardFEN4(board, info, sideToMove) + ' ' + std::to_string(info.HalfMoves) + ' ' +
           std::to_string(fullMoveNumber);
}

std::string BoardEPD(const TBoardArray& board, const TPositionInfo& info, int sideToMove,
                     int fullMoveNumber, int currentPly, const EpdFields& fields) {
    std::string text = BoardFEN4(board, info, sideToMove);
    auto operation = [&text](const char* opcode, std::string_view operand) {
        text += ' ';
        text += opcode;
        text += ' ';
        text += operand;
        text += ';';
    };
    if (!fields.Comment.empty()) {
        // One line: line breaks of the comment become blanks.
        std::string comment = fields.Comment.substr(0, 80);
        for (char& c : comment)
            if (c == '\r' || c == '\n') c = ' ';
        operation("c0", comment);
    }
    if (!fields.Eco.empty()) operation("eco", fields.Eco);
    if (currentPly > 0) operation("fmvn", std::to_string(fullMoveNumber));
    if (info.HalfMoves > 0) operation("hmvc", std::to_string(info.HalfMoves));
    if (fields.Resigned) text += " resign;";
    if (!fields.Opening.empty()) operation("v0", fields.Opening);
    if (!fields.Event.empty()) {
        text += ' ';
        text += fields.Event;
    }
    return text;
}

std::string_view FEN4Board(std::string_view text, PositionText& out) {
    // 1. An empty board, no rights, no en-passant square.
    out.Board = TBoardArray{};
    out.Info = TPositionInfo{};
    // 2. The placement, from a8 along the ranks down to h1.
    std::string_view placement = NextField(text);
    int s = 0;
    for (char c : placement) {
        if (s >= 64) break;
        if (c == '/') {
            if (s % 8 != 0) s = (s / 8 + 1) * 8;
        } else if (c >= '1' && c <= '8') {
            s += c - '0';
        } else {
            int piece = PieceTypeOfLetter(AsciiUpper(c));
            if (piece != 0) {
                TBoardCell& cell = out.Board.At(s % 8 + 1, 8 - s / 8);
                cell.Piece = static_cast<uint8_t>(piece);
                cell.Colour = c >= 'A' && c <= 'Z' ? White : Black;
            }
            ++s;
        }
    }
    // 3. Side to move.
    std::string_view side = NextField(text);
    out.FirstPly = side == "B" || side == "b" ? 1 : 0;
    // 4. Castling rights.
    for (char c : NextField(text)) {
        if (c == 'K') out.Info.Castling[White] |= 2;
        if (c == 'Q') out.Info.Castling[White] |= 1;
        if (c == 'k') out.Info.Castling[Black] |= 2;
        if (c == 'q') out.Info.Castling[Black] |= 1;
    }
    // 5. En-passant square.
    std::string_view ep = NextField(text);
    if (ep.size() == 2) {
        char file = AsciiLower(ep[0]);
        if (file >= 'a' && file <= 'h' && ep[1] >= '1' && ep[1] <= '8') {
            out.Info.EpFile = static_cast<uint8_t>(file - 'a' + 1);
            out.Info.EpRank = static_cast<uint8_t>(ep[1] - '0');
        }
    }
    return text;
}

void FENBoard(std::string_view text, PositionText& out) {
    text = FEN4Board(text, out);
    out.Info.HalfMoves = HalfMoveCount(NumberOr(NextField(text), 0));
    out.FirstPly += PliesForMoveNumber(NumberOr(NextField(text), 1));
}

std::string EPDBoard(std::string_view text, PositionText& out, EpdFields& fields) {
    // 1. The four fields.
    text = FEN4Board(text, out);
    std::string comment;
    bool moveNumbered = false;
    // 2. Operations up to each ";".
    for (size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
        std::string_view operation = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end + 1);
        text = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
        size_t split = operation.find(' ');
        std::string_view opcode = operation.substr(0, split);
        std::string_view operand = split == std::string_view::npos
                                       ? std::string_view{}
                                       : TrimBlanks(operation.substr(split));
        if (EqualsNoCase(opcode, "hmvc"))
            out.Info.HalfMoves = HalfMoveCount(NumberOr(operand, 0));
        else if (EqualsNoCase(opcode, "fmvn") && !moveNumbered) {
            out.FirstPly += PliesForMoveNumber(NumberOr(operand, 1));
            moveNumbered = true;
        } else if (EqualsNoCase(opcode, "c0"))
            comment = std::string(operand);
        else if (EqualsNoCase(opcode, "v0"))
            fields.Opening = std::string(operand);
        else if (EqualsNoCase(opcode, "eco"))
            fields.Eco = std::string(operand);
        else if (EqualsNoCase(opcode, "id"))
            fields.Id = std::string(operand);
        else if (EqualsNoCase(opcode, "bm"))
            fields.BestMove = std::string(operand);
    }
    // 3. Without a move number the half-move count tells the least one the game can have
    // reached; the count is what the line is about, the number only has to fit it.
    if (!moveNumbered && out.Info.HalfMoves > out.FirstPly)
        out.FirstPly += (out.Info.HalfMoves - out.FirstPly + 1) / 2 * 2;
    // 4. What is left is the event.
    fields.Event = std::string(TrimBlanks(text));
    return comment;
}

PositionText StandardPosition() {
    PositionText position;
    FENBoard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", position);
    return position;
}

} // namespace velmor
