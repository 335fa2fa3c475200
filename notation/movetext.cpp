// Writing a move in the notations, and the disambiguation level of standard algebraic.
#include "notation/movetext.h"

#include "notation/gamerecord.h"
#include "notation/notationsettings.h"
#include "settings/letters.h"

namespace velmor {

namespace {

std::string FromPart(NotationMode mode, const TMoveInfo& move) {
    const SquarePair from{move.FromFile, move.FromRank};
    if (mode != nmStandard) return SquareName(from);
    switch (move.Ambiguity) {
    case AmbiguitySquare: return SquareName(from);
    case AmbiguityRank: return {RankDigit(move.FromRank)};
    case AmbiguityFile: return {FileLetter(move.FromFile)};
    default: return {};
    }
}

std::string Suffix(NotationMode mode, const TMoveInfo& move) {
    if (mode == nmCoordinates) return {};
    if (move.State == gsCheck) return "+";
    if (move.State == gsCheckmate) return mode == nmStandard ? "#" : "*";
    return {};
}

bool IsPawnCapture(const TMoveInfo& move) {
    return move.IsCapture && (move.Piece == Pawn || move.Special == SpecialPromotion);
}

// Counts the legal moves with the move's piece, destination and kind, and optionally its
// from-file or from-rank.
int CountRivals(const TMoveInfo& move, const TMoveInfo* legalMoves, bool sameFile, bool sameRank) {
    int count = 0;
    for (const TMoveInfo* m = legalMoves; m->Piece != Empty; ++m) {
        if (m->Piece != move.Piece || m->ToFile != move.ToFile || m->ToRank != move.ToRank ||
            m->Special != move.Special)
            continue;
        if (sameFile && m->FromFile != move.FromFile) continue;
        if (sameRank && m->FromRank != move.FromRank) continue;
        ++count;
    }
    return count;
}

} // namespace

std::string MoveText(NotationMode mode, const TMoveInfo& move, uint8_t side) {
    // 1. Resignation: the result token names the other side as the winner.
    if (IsResignationEntry(move)) {
        if (mode == nmLongAlgebraic) return "Resigns";
        if (mode == nmCoordinates) return {};
        return side == Black ? "1-0" : "0-1";
    }
    // 2. Agreed draw.
    if (IsDrawEntry(move)) {
        if (mode == nmLongAlgebraic) return "Draw";
        if (mode == nmCoordinates) return {};
        return "1/2-1/2";
    }
    // 3. No move.
    if (move.Piece == Empty) return {};

    // 4. Castling, except in bare coordinates where it is an ordinary king move.
    if (move.Special == SpecialCastling && mode != nmCoordinates) {
        std::string text = move.ToFile < move.FromFile ? "o-o-o" : "o-o";
        if (mode == nmStandard)
            for (char& c : text) c = c == 'o' ? 'O' : c;
        return text + Suffix(mode, move);
    }

    std::string text;
    // 5. The piece letter; pawns and promotions have none.
    const bool promotion = move.Special == SpecialPromotion;
    if ((mode == nmStandard || mode == nmLongAlgebraic) && move.Piece != Pawn && !promotion)
        text += PieceLetter(move.Piece);
    // 6. The from part.
    text += FromPart(mode, move);
    // 7. The separator and the destination.
    if (mode == nmStandard || mode == nmLongAlgebraic) {
        if (move.IsCapture)
            text += 'x';
        else if (mode == nmLongAlgebraic)
            text += '-';
    }
    text += SquareName({move.ToFile, move.ToRank});
    // 8. The piece promoted to.
    if (promotion && mode != nmCoordinates) {
        text += '=';
        text += PieceLetter(move.Piece);
    }
    // 9. Check and mate.
    return text + Suffix(mode, move);
}

std::string PaddedMoveText(NotationMode mode, const TMoveInfo& move, uint8_t side) {
    std::string text = MoveText(mode, move, side);
    if (text.empty() || text.back() >= '0') text += ' ';
    if (text.find('=') == std::string::npos) text += "  ";
    if (text.size() < 9) text.insert(0, 9 - text.size(), ' ');
    return text;
}

std::string BestLineMoveText(NotationMode mode, const TMoveInfo& move, uint8_t side) {
    if (mode == nmStandard) mode = nmLongAlgebraic;
    return MoveText(mode, move, side);
}

void SetAmbiguity(TMoveInfo& move, const TMoveInfo* legalMoves) {
    // 1. Unique by piece and destination; a pawn capture always shows its file.
    if (!IsPawnCapture(move) && CountRivals(move, legalMoves, false, false) == 1) {
        move.Ambiguity = AmbiguityNone;
        return;
    }
    // 2. The file is preferred to the rank.
    if (CountRivals(move, legalMoves, true, false) == 1) {
        move.Ambiguity = AmbiguityFile;
        return;
    }
    // 3. The rank, else the whole square.
    move.Ambiguity =
        CountRivals(move, legalMoves, false, true) == 1 ? AmbiguityRank : AmbiguitySquare;
}

} // namespace velmor
