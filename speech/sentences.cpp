// The file sequences that make up each spoken sentence.
#include "speech/sentences.h"

namespace velmor {

namespace {

// The word file of a voice: "M" + "Knight" + ".wav".
std::string Word(char voice, const std::string& word) {
    return std::string(1, voice) + word + ".wav";
}

std::string SideWord(uint8_t side) {
    return side == White ? "White" : "Black";
}

bool IsPiece(uint8_t piece) {
    return piece >= King && piece <= Pawn;
}

// The word of a piece; a code that is no piece adds nothing.
void AddPiece(TSentence& s, char voice, uint8_t piece) {
    if (IsPiece(piece)) s.push_back(Word(voice, PieceName[piece]));
}

void AddSquare(TSentence& s, char voice, int file, int rank) {
    s.push_back(Word(voice, std::string(1, FileLetter(file))));
    s.push_back(Word(voice, std::string(1, RankDigit(rank))));
}

void AddCastling(TSentence& s, char voice, bool queenSide, const TSoundFileTest& exists) {
    const std::string whole = Word(voice, queenSide ? "CastleQ" : "CastleK");
    if (exists(whole)) {
        s.push_back(whole);
        return;
    }
    s.push_back(Word(voice, "Castles"));
    s.push_back(Word(voice, "On"));
    s.push_back(Word(voice, queenSide ? "Queen" : "King"));
    s.push_back(Word(voice, "Side"));
}

// The squares along a rank or a file: the name of the line first, then each square.
TSentence LineSentence(const TBoardArray& board, char voice, bool alongRank, int line) {
    if (line < 1 || line > 8) return {};
    TSentence s{Word(voice, std::string(1, alongRank ? RankDigit(line) : FileLetter(line)))};
    for (int i = 1; i <= 8; ++i) {
        const int file = alongRank ? i : line;
        const int rank = alongRank ? line : i;
        const TBoardCell& cell = board.At(file, rank);
        if (IsPiece(cell.Piece)) {
            s.push_back(Word(voice, SideWord(cell.Colour)));
            AddPiece(s, voice, cell.Piece);
        } else {
            s.push_back(
                Word(voice, std::string(1, alongRank ? FileLetter(file) : RankDigit(rank))));
        }
    }
    return s;
}

} // namespace

char VoiceLetter(int32_t voiceSetting, const TSoundFileTest& exists) {
    if (voiceSetting == 1) return 'F';
    if (voiceSetting == 2) {
        if (exists("g1.wav")) return 'G';
        if (exists("z1.wav")) return 'z';
    }
    return 'M';
}

TVoices ChooseVoices(const TSettingsRecord& settings, const TSoundFileTest& exists) {
    TVoices v;
    v.Letters[White] = VoiceLetter(settings.WhiteVoice, exists);
    v.Letters[Black] = VoiceLetter(settings.BlackVoice, exists);
    return v;
}

TSentence MoveSentence(const TMoveInfo& move, uint8_t side, const TVoices& voices,
                       const TSoundFileTest& exists) {
    // 1. An empty record says nothing, nor do the resignation and agreed-draw entries, which
    //    carry no piece.
    if (move.Piece == Empty) return {};
    const char v = voices.Of(side);
    // 2. The side.
    TSentence s{Word(v, SideWord(side))};
    // 3. Castling is one phrase.
    if (move.Special == SpecialCastling) {
        AddCastling(s, v, move.ToFile < move.FromFile, exists);
        return s;
    }
    // 4. The piece that moved: a promotion was made by a pawn.
    AddPiece(s, v, move.Special == SpecialPromotion ? Pawn : move.Piece);
    // 5. Where it came from.
    s.push_back(Word(v, "On"));
    AddSquare(s, v, move.FromFile, move.FromRank);
    // 6. What it took on the way, or where it went.
    if (move.IsCapture && move.Special != SpecialEnPassant) {
        s.push_back(Word(v, "Takes"));
        AddPiece(s, v, move.Captured);
        s.push_back(Word(v, "On"));
    } else {
        s.push_back(Word(v, "To"));
    }
    // 7. The destination.
    AddSquare(s, v, move.ToFile, move.ToRank);
    // 8. The special kinds end the sentence.
    if (move.Special == SpecialEnPassant) {
        s.push_back(Word(v, "Takes"));
        s.push_back(Word(v, "Pawn"));
        s.push_back(Word(v, "EnPassa"));
    } else if (move.Special == SpecialPromotion) {
        s.push_back(Word(v, "Promote"));
        s.push_back(Word(v, "To"));
        AddPiece(s, v, move.Piece);
    }
    return s;
}

std::string StateSound(uint8_t state, uint8_t sideThatMoved, uint8_t winner,
                       const TVoices& voices) {
    const uint8_t sideToMove = sideThatMoved == White ? Black : White;
    switch (state) {
    case gsCheck: return Word(voices.Of(sideThatMoved), "check");
    case gsCheckmate: return Word(voices.Of(winner), "mate");
    case gsStalemate: return Word(voices.Of(sideToMove), "stale");
    case gsLost: return Word(voices.Of(sideThatMoved), "resign");
    case gsFiftyMoves:
    case gsRepetition:
    case gsNoMaterial:
    case gsDrawAgreed: return Word(voices.Of(sideToMove), "draw");
    case gsTimeForfeit: return "ding.wav";
    default: return {};
    }
}

TSentence RankSentence(int rank, const TBoardArray& board, char voice) {
    return LineSentence(board, voice, true, rank);
}

TSentence FileSentence(int file, const TBoardArray& board, char voice) {
    return LineSentence(board, voice, false, file);
}

TSentence TurnSentence(std::span<const TMoveInfo> legalMoves, uint8_t sideToMove, char voice) {
    TSentence s;
    for (const TMoveInfo& m : legalMoves) {
        if (m.Piece == 0) break;
        if (m.Special != SpecialEnPassant) continue;
        s.push_back(Word(voice, "EnPassa"));
        s.push_back(Word(voice, "On"));
        AddSquare(s, voice, m.ToFile, m.ToRank);
        break;
    }
    s.push_back(Word(voice, SideWord(sideToMove)));
    return s;
}

} // namespace velmor
