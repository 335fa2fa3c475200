#include "engine/strongterms.h"

#include <string>

namespace velmor {

namespace {

StrongTerms Terms = {
    .PieceMg = {0, 0, 2450, 1220, 830, 800, 210},
    .PieceEg = {0, 0, 2600, 1360, 880, 760, 280},
    .MobilityMg = {0, 0, 3, 5, 8, 10, 0},
    .MobilityEg = {0, 0, 6, 10, 9, 8, 0},
    .AttackWeight = {0, 0, 5, 3, 2, 2, 0},
    .PassedMg = {0, 5, 10, 20, 40, 70, 110, 0},
    .PassedEg = {0, 15, 25, 50, 90, 150, 230, 0},
    .PassedEnemyKing = 5,
    .PassedOwnKing = 2,
    .PawnRank = {4, 10},
    .PawnCentreRank = {6, 0},
    .PawnCentreHome = 20,
    .KnightCentre = {14, 10},
    .KnightHome = 10,
    .BishopCentre = {6, 6},
    .BishopHome = 10,
    .RookSeventh = {40, 30},
    .QueenCentre = {3, 8},
    .KingRank = 40,
    .KingFile = {10, 30, 20, -30, -60, -30, 30, 10},
    .KingCentre = 18,
    .Doubled = {12, 24},
    .Isolated = {14, 20},
    .Connected = {0, 0},
    .ThreatByPawn = {0, 0},
    .BishopPair = {60, 90},
    .RookOpen = 50,
    .RookHalfOpen = 24,
    .RookFileEg = 16,
    .ShelterAdvanced = 60,
    .ShelterMissing = 36,
    .ShelterFar = 20,
    .ShelterNear = 8,
    .ShelterOpen = 14,
    .SafetyScale = 16,
    .Tempo = 20,
};

} // namespace

StrongTerms& StrongEvalTerms() {
    return Terms;
}

std::vector<StrongTermRef> StrongTermList() {
    std::vector<StrongTermRef> list;
    auto add = [&list](const char* name, int* values, int count) {
        for (int i = 0; i < count; ++i) list.push_back({name, values + i});
    };
    StrongTerms& t = Terms;
    // Material from queen to pawn; the king has no value to tune.
    add("PieceMg", t.PieceMg + 2, 5);
    add("PieceEg", t.PieceEg + 2, 5);
    add("MobilityMg", t.MobilityMg + 2, 4);
    add("MobilityEg", t.MobilityEg + 2, 4);
    add("AttackWeight", t.AttackWeight + 2, 4);
    add("PassedMg", t.PassedMg + 1, 6);
    add("PassedEg", t.PassedEg + 1, 6);
    add("PassedEnemyKing", &t.PassedEnemyKing, 1);
    add("PassedOwnKing", &t.PassedOwnKing, 1);
    add("PawnRank", t.PawnRank, 2);
    add("PawnCentreRank", t.PawnCentreRank, 2);
    add("PawnCentreHome", &t.PawnCentreHome, 1);
    add("KnightCentre", t.KnightCentre, 2);
    add("KnightHome", &t.KnightHome, 1);
    add("BishopCentre", t.BishopCentre, 2);
    add("BishopHome", &t.BishopHome, 1);
    add("RookSeventh", t.RookSeventh, 2);
    add("QueenCentre", t.QueenCentre, 2);
    add("KingRank", &t.KingRank, 1);
    add("KingFile", t.KingFile, 8);
    add("KingCentre", &t.KingCentre, 1);
    add("Doubled", t.Doubled, 2);
    add("Isolated", t.Isolated, 2);
    add("Connected", t.Connected, 2);
    add("ThreatByPawn", t.ThreatByPawn, 2);
    add("BishopPair", t.BishopPair, 2);
    add("RookOpen", &t.RookOpen, 1);
    add("RookHalfOpen", &t.RookHalfOpen, 1);
    add("RookFileEg", &t.RookFileEg, 1);
    add("ShelterAdvanced", &t.ShelterAdvanced, 1);
    add("ShelterMissing", &t.ShelterMissing, 1);
    add("ShelterFar", &t.ShelterFar, 1);
    add("ShelterNear", &t.ShelterNear, 1);
    add("ShelterOpen", &t.ShelterOpen, 1);
    add("SafetyScale", &t.SafetyScale, 1);
    add("Tempo", &t.Tempo, 1);
    return list;
}

} // namespace velmor
