// Reading descriptive piece names and squares.
#include "notation/descriptive.h"

#include "platform/text.h"
#include "settings/letters.h"

#include <string>

namespace velmor {

namespace {

// The whole text is one piece name.
uint8_t WholePieceName(std::string_view text) {
    size_t length = 0;
    const uint8_t piece = LeadingPieceName(text, length);
    return piece != 0 && length == text.size() ? piece : 0;
}

// The files of the wing a leading piece name stands for, as a pattern file and its kind.
bool WingOf(uint8_t wingPiece, Designation& result) {
    switch (wingPiece) {
    case King: result.File = 5, result.Kind = WingRange; return true;
    case Queen: result.File = 1, result.Kind = WingRange; return true;
    case Rook: result.File = 1, result.Kind = EitherWing; return true;
    case Bishop: result.File = 3, result.Kind = EitherWing; return true;
    case Knight: result.File = 2, result.Kind = EitherWing; return true;
    default: return false;
    }
}

// The fixed file names of descriptive notation.
uint8_t NamedFile(const std::string& name) {
    static const struct {
        const char* Name;
        uint8_t File;
    } Names[] = {{"QR", 1}, {"QN", 2}, {"QKT", 2}, {"QB", 3},  {"Q", 4},
                 {"K", 5},  {"KB", 6}, {"KN", 7},  {"KKT", 7}, {"KR", 8}};
    for (const auto& entry : Names)
        if (name == entry.Name) return entry.File;
    return 0;
}

// The rook, knight or bishop file named alone: 1, 2 or 3 counted from the edge.
uint8_t EdgeFileOf(const std::string& name) {
    if (name == "R") return 1;
    if (name == "N" || name == "KT") return 2;
    if (name == "B") return 3;
    return 0;
}

bool ReadSquarePart(std::string_view text, uint8_t sideToMove, uint8_t wingPiece,
                    Designation& result) {
    // 1. A last digit is the rank, counted from the side to move.
    if (!text.empty() && text.back() >= '1' && text.back() <= '8') {
        const int digit = text.back() - '0';
        result.Rank = static_cast<uint8_t>(sideToMove == Black ? 9 - digit : digit);
        text.remove_suffix(1);
    }
    if (text.empty()) return true;
    // 2. The rest is a file name; a rook, knight or bishop file alone lies on the wing named
    //    before, or on either wing.
    const std::string name = UpperCaseAscii(text);
    if (const uint8_t file = NamedFile(name)) {
        result.File = file;
        result.Kind = ExactFile;
        return true;
    }
    const uint8_t edgeFile = EdgeFileOf(name);
    if (edgeFile == 0) return false;
    if (wingPiece == King) {
        result.File = static_cast<uint8_t>(9 - edgeFile);
        result.Kind = ExactFile;
    } else if (wingPiece == Queen) {
        result.File = edgeFile;
        result.Kind = ExactFile;
    } else {
        result.File = edgeFile;
        result.Kind = EitherWing;
    }
    return true;
}

} // namespace

uint8_t LeadingPieceName(std::string_view text, size_t& length) {
    if (text.size() >= 2 && AsciiUpper(text[0]) == 'K' && AsciiUpper(text[1]) == 'T') {
        length = 2;
        return Knight;
    }
    if (text.empty()) return 0;
    const int piece = PieceTypeOfLetter(AsciiUpper(text[0]));
    if (piece == 0) return 0;
    length = 1;
    return static_cast<uint8_t>(piece);
}

bool ReadDesignation(std::string_view text, uint8_t sideToMove, Designation& result) {
    result = {};
    // 1. A "/" separates the piece part from the square part.
    std::string_view piecePart = text;
    std::string_view squarePart;
    const size_t slash = text.rfind('/');
    const bool hasSquarePart = slash != std::string_view::npos;
    if (hasSquarePart) {
        piecePart = text.substr(0, slash);
        squarePart = text.substr(slash + 1);
    }

    // 2. One piece name is the piece.
    uint8_t wingPiece = 0;
    if (const uint8_t piece = WholePieceName(piecePart)) {
        result.Piece = piece;
    } else if (!piecePart.empty()) {
        // 3. Two names are a wing and a piece (KB, QKT); anything else without a square part
        //    is itself the square (KB3, K4).
        size_t length = 0;
        const uint8_t first = LeadingPieceName(piecePart, length);
        const uint8_t second = first != 0 ? WholePieceName(piecePart.substr(length)) : 0;
        if (second != 0) {
            if (!WingOf(first, result)) return false;
            wingPiece = first;
            result.Piece = second;
        } else if (!hasSquarePart) {
            squarePart = piecePart;
        } else {
            return false;
        }
    }

    // 4. The square part gives the rank and the file.
    return ReadSquarePart(squarePart, sideToMove, wingPiece, result);
}

} // namespace velmor
