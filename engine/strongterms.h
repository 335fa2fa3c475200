// The weights of the strong evaluation, in 1/256 pawn, each with its middlegame and endgame
// value where it has both. The values in strongterms.cpp come from tuning over quiet
// positions of played games (tools/strength/tune.cpp); the tuner changes them in place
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
    // Placement: per rank forward, per step away from the centre, on the home rank.
    int PawnRank[2];
    int PawnCentreRank[2];
    int PawnCentreHome;
    int KnightCentre[2];
    int KnightHome;
    int BishopCentre[2];
    int BishopHome;
    int RookSeventh[2];
    int QueenCentre[2];
    int KingRank;
    int KingFile[8];
    int KingCentre;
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

// Every tunable weight by name, for the tuner.
struct StrongTermRef {
    const char* Name;
    int* Value;
};
std::vector<StrongTermRef> StrongTermList();

} // namespace velmor
