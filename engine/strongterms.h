// The weights of the strong evaluation, in 1/256 pawn, each with its middlegame and endgame
// value where it has both. The values (strongweights.cpp) are written by the tuner
// (tools/strength/tune.cpp) from quiet positions of played games; it changes them in place
// through StrongTermList.
#pragma once

#include <vector>

namespace velmor {

struct StrongTerms {
    // Indexed by piece (King 1 .. Pawn 6).
    int PieceMg[7];
    int PieceEg[7];
    int MobilityMg[7];
    int MobilityEg[7];
    int AttackWeight[7];
    // Passed pawns by their rank from their own side (0 = first rank).
    int PassedMg[8];
    int PassedEg[8];
    // Endgame weight, per rank of the passer, of the kings' distances to the square ahead.
    int PassedEnemyKing;
    int PassedOwnKing;
    // Placement: piece-square tables by piece (King 1 .. Pawn 6) and square seen from the
    // piece's own side (rank from its first rank * 8 + file), added to the material.
    int PsqMg[7][64];
    int PsqEg[7][64];
    // Pawn structure, per pawn (doubled: per pawn beyond the first on its file).
    int Doubled[2];
    int Isolated[2];
    // Per rank forward of a pawn defended by a pawn or standing beside one.
    int Connected[2];
    // A piece other than a pawn attacked by an enemy pawn.
    int ThreatByPawn[2];
    int BishopPair[2];
    int RookOpen;
    int RookHalfOpen;
    int RookFileEg;
    // The king's shelter: king off its first three ranks, per file beside it without an own
    // pawn, with the pawn three or more and two ranks ahead, without an enemy pawn.
    int ShelterAdvanced;
    int ShelterMissing;
    int ShelterFar;
    int ShelterNear;
    int ShelterOpen;
    // The attack table's weight in 1/16 (the table is halved without the queen).
    int SafetyScale;
    int Tempo;
};

// The weights the evaluation reads.
StrongTerms& StrongEvalTerms();

// Every field of the table in order, for the tuner to write it out as source; Rows is above 1
// for the piece-square tables.
struct StrongTermField {
    const char* Name;
    int* Values;
    int Count;
    int Rows;
};
std::vector<StrongTermField> StrongTermFields();

// Every tunable weight by name, for the tuner.
struct StrongTermRef {
    const char* Name;
    int* Value;
};
std::vector<StrongTermRef> StrongTermList();

} // namespace velmor
