// The narration of the position: the counts of both sides and the sentences made of them.
#include "notation/narration.h"

#include "settings/language.h"
#include "settings/messages.h"

#include <cstdlib>

namespace velmor {

namespace {

// Material points by piece code; the king counts nothing.
constexpr int PiecePoints[7] = {0, 0, 9, 5, 3, 3, 1};

// The centre weight of a square: 1 in the block c3 to f6, 2 in d4 to e5, else 0.
int CentreWeight(int file, int rank) {
    if (file < 3 || file > 6 || rank < 3 || rank > 6) return 0;
    return (file >= 4 && file <= 5 && rank >= 4 && rank <= 5) ? 2 : 1;
}

void CountMoves(const TMoveInfo* moves, int side, NarrationCounts& counts) {
    bool reached[9][9] = {};
    for (const TMoveInfo* m = moves; m != nullptr && m->Piece != Empty; ++m) {
        ++counts.Moves[side];
        if (m->ToFile < 1 || m->ToFile > 8 || m->ToRank < 1 || m->ToRank > 8) continue;
        counts.Centre[side] += CentreWeight(m->ToFile, m->ToRank);
        // Castling and promotions do not say which squares a side controls.
        if (m->Special == SpecialNone || m->Special == SpecialEnPassant)
            reached[m->ToFile][m->ToRank] = true;
    }
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) counts.Squares[side] += reached[file][rank];
}

// The side with the larger count; Black only when its count is the larger.
int Leader(const int counts[2]) {
    return counts[Black] > counts[White] ? Black : White;
}

// The comparison of one count: "about equal" when the two differ by less than the margin,
// otherwise the leader's sentence, both with names and counts.
std::string CompareCounts(const int counts[2], int margin, int equalMessage, int leadMessage) {
    if (std::abs(counts[White] - counts[Black]) < margin)
        return MessageTextFormatted(equalMessage, ColourName(White), counts[White],
                                    ColourName(Black), counts[Black]);
    const int leader = Leader(counts);
    const int other = leader == White ? Black : White;
    return MessageTextFormatted(leadMessage, ColourName(leader), counts[leader], ColourName(other),
                                counts[other]);
}

// The castling line of one side: 2211 both rights, 2212 king side only (bit 2), 2213 queen
// side only (bit 1); none when the side has no right.
void AddCastlingLine(std::vector<std::string>& lines, int side, uint8_t rights) {
    const bool kingSide = rights & 2, queenSide = rights & 1;
    if (kingSide && queenSide)
        lines.push_back(MessageTextFormatted(2211, ColourName(side)));
    else if (kingSide)
        lines.push_back(MessageTextFormatted(2212, ColourName(side)));
    else if (queenSide)
        lines.push_back(MessageTextFormatted(2213, ColourName(side)));
}

const TMoveInfo* EnPassantMove(const TMoveInfo* moves) {
    for (const TMoveInfo* m = moves; m != nullptr && m->Piece != Empty; ++m)
        if (m->Special == SpecialEnPassant) return m;
    return nullptr;
}

} // namespace

std::string Narration::Text() const {
    std::string text;
    for (size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += Lines[i];
    }
    return text;
}

NarrationCounts CountNarration(const NarrationPosition& position) {
    NarrationCounts counts;
    // 1. Material and the pieces in the centre, from the board.
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TBoardCell& cell = position.Board.At(file, rank);
            if (cell.Piece == Empty || cell.Piece > Pawn || cell.Colour > Black) continue;
            counts.Material[cell.Colour] += PiecePoints[cell.Piece];
            counts.Centre[cell.Colour] += CentreWeight(file, rank);
        }
    // 2. Moves, squares reached and moves into the centre, from each side's list.
    const int mover = position.SideToMove == Black ? Black : White;
    CountMoves(position.LegalMoves, mover, counts);
    CountMoves(position.OpponentMoves, mover == White ? Black : White, counts);
    return counts;
}

Narration Narrate(const NarrationPosition& position) {
    Narration result;
    result.Layout = MessageTextFormatted(2094, position.Fen);
    std::vector<std::string>& lines = result.Lines;
    const bool moveMade = position.CurrentPly >= position.FirstPly;

    // 1. The standard start before the first move has nothing to tell yet.
    if (position.StartIsStandard && !moveMade) {
        lines.push_back(MessageText(2201));
        return result;
    }
    // 2. The opening reached, once the game has begun and when it has a name (a set-up
    //    position rarely has one).
    if (position.ShowECO && moveMade && !position.Opening.empty()) {
        lines.push_back(position.Opening + ".");
        lines.emplace_back();
    }
    // 3. A finished game is not compared any further.
    if (position.GameOver) {
        lines.push_back(MessageText(2202));
        return result;
    }
    const NarrationCounts counts = CountNarration(position);

    // 4. Material: level, or the leader with its lead in figures and in words; a single
    //    point has sentences of its own, since "points" does not go with one.
    if (counts.Material[White] == counts.Material[Black]) {
        lines.push_back(counts.Material[White] == 1
                            ? MessageText(1116)
                            : MessageTextFormatted(2203, counts.Material[White]));
    } else {
        const int leader = Leader(counts.Material);
        const int other = leader == White ? Black : White;
        const int lead = counts.Material[leader] - counts.Material[other];
        lines.push_back(lead == 1
                            ? MessageTextFormatted(1115, ColourName(leader), ColourName(other))
                            : MessageTextFormatted(2204, ColourName(leader), lead,
                                                   ColourName(other), NumberWord(lead)));
    }
    lines.emplace_back();
    // 5. Moves, squares and the centre.
    lines.push_back(CompareCounts(counts.Moves, 3, 2205, 2206));
    lines.emplace_back();
    lines.push_back(CompareCounts(counts.Squares, 2, 2207, 2208));
    lines.emplace_back();
    if (std::abs(counts.Centre[White] - counts.Centre[Black]) < 3)
        lines.push_back(MessageText(2209));
    else
        lines.push_back(MessageTextFormatted(2210, ColourName(Leader(counts.Centre))));
    // 6. Castling rights still held.
    const TPositionInfo& info = position.Info;
    if ((info.Castling[White] & 3) != 0 || (info.Castling[Black] & 3) != 0) {
        lines.emplace_back();
        AddCastlingLine(lines, White, info.Castling[White]);
        AddCastlingLine(lines, Black, info.Castling[Black]);
    }
    // 7. An en-passant capture among the legal moves.
    if (const TMoveInfo* m = EnPassantMove(position.LegalMoves)) {
        lines.emplace_back();
        const int mover = position.SideToMove == Black ? Black : White;
        lines.push_back(
            MessageTextFormatted(2214, ColourName(mover), SquareName({m->ToFile, m->ToRank})));
    }
    return result;
}

std::string NumberWord(int n) {
    if (n < 0) n = 0;
    return MessageText(n < 40 ? 2100 + n : 2140);
}

} // namespace velmor
