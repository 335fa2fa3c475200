// Move records and legal-move lists for the notation tests, written from squares so that a
// case reads like the position it stands for.
#pragma once

#include "engine/types.h"
#include "notation/gamerecord.h"
#include "settings/letters.h"
#include "settings/settingsrecord.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace velmor::testing {

inline SquarePair Sq(const char* name) {
    return {static_cast<uint8_t>(name[0] - 'a' + 1), static_cast<uint8_t>(name[1] - '0')};
}

// A move as the engine lists it. For a promotion piece is the new piece; for castling the
// rook squares are filled in as the engine does.
inline TMoveInfo Mv(uint8_t piece, const char* from, const char* to, uint8_t captured = 0,
                    uint8_t special = SpecialNone) {
    TMoveInfo m;
    m.Piece = piece;
    m.FromFile = Sq(from).File, m.FromRank = Sq(from).Rank;
    m.ToFile = Sq(to).File, m.ToRank = Sq(to).Rank;
    m.Captured = captured;
    m.IsCapture = captured != 0 || special == SpecialEnPassant;
    m.Special = special;
    if (special == SpecialEnPassant) m.Extra1File = m.ToFile, m.Extra1Rank = m.FromRank;
    if (special == SpecialCastling) {
        const bool shortSide = m.ToFile > m.FromFile;
        m.Extra1File = shortSide ? 8 : 1, m.Extra1Rank = m.ToRank;
        m.Extra2File = shortSide ? 6 : 4, m.Extra2Rank = m.ToRank;
    }
    return m;
}

inline TMoveInfo WithState(TMoveInfo m, uint8_t state) {
    m.State = state;
    return m;
}

// The four promotions of one pawn move, queen first.
inline std::vector<TMoveInfo> Promotions(const char* from, const char* to, uint8_t captured = 0) {
    std::vector<TMoveInfo> moves;
    for (uint8_t piece : {Queen, Rook, Bishop, Knight})
        moves.push_back(Mv(piece, from, to, captured, SpecialPromotion));
    return moves;
}

// Copies a list into the record's legal moves, with the end record after it.
inline void SetLegalMoves(GameRecord& record, const std::vector<TMoveInfo>& moves) {
    size_t i = 0;
    for (; i < moves.size() && i < MaxLegalMoves; ++i) record.LegalMoves[i] = moves[i];
    record.LegalMoves[i] = TMoveInfo{};
}

inline std::vector<TMoveInfo> Join(std::initializer_list<std::vector<TMoveInfo>> parts) {
    std::vector<TMoveInfo> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The twenty moves of the initial position for the side to move.
inline std::vector<TMoveInfo> InitialMoves(uint8_t side) {
    std::vector<TMoveInfo> moves;
    const char back = side == White ? '1' : '8';
    const char pawns = side == White ? '2' : '7';
    const int step = side == White ? 1 : -1;
    for (char file = 'a'; file <= 'h'; ++file) {
        const std::string from{file, pawns};
        const std::string one{file, static_cast<char>(pawns + step)};
        const std::string two{file, static_cast<char>(pawns + 2 * step)};
        moves.push_back(Mv(Pawn, from.c_str(), one.c_str()));
        moves.push_back(Mv(Pawn, from.c_str(), two.c_str()));
    }
    for (const char* knight : {"b", "g"}) {
        const std::string from{knight[0], back};
        for (char file : {static_cast<char>(knight[0] - 1), static_cast<char>(knight[0] + 1)}) {
            const std::string to{file, static_cast<char>(back + 2 * step)};
            moves.push_back(Mv(Knight, from.c_str(), to.c_str()));
        }
    }
    return moves;
}

// Custom letters for as long as it lives: White, Black, then king to pawn.
class ScopedLetters {
public:
    explicit ScopedLetters(const char* letters) {
        const TLetterIndex order[8] = {liWhite, liBlack,  liKing,   liQueen,
                                       liRook,  liBishop, liKnight, liPawn};
        ResetSettings(Record);
        for (int i = 0; i < 8; ++i) Record.Letters[order[i]] = letters[i];
        Record.Letters[liBlank] = ' ';
        Record.TextType = 1;
        UseLetterSettings(&Record);
    }
    ~ScopedLetters() { UseLetterSettings(nullptr); }
    ScopedLetters(const ScopedLetters&) = delete;
    ScopedLetters& operator=(const ScopedLetters&) = delete;

private:
    TSettingsRecord Record;
};

} // namespace velmor::testing
