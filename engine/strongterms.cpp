/*
 * Gives access to one shared table of evaluation weights in three forms: the table itself, a
 * description of its fields, and a flat list of single weights. The last two hold pointers into
 * the table rather than copies, so a write through them changes what the first returns. The field
 * description covers whole arrays, unused slots included, while the flat list leaves out slots
 * that no piece, rank or square can use.
 */
#include "engine/strongterms.h"

#include "engine/types.h"

#include <iterator>

namespace velmor {

// The table itself, written by the tuner (strongweights.cpp).
extern StrongTerms StrongWeights;

StrongTerms& StrongEvalTerms() {
    return StrongWeights;
}

std::vector<StrongTermField> StrongTermFields() {
    StrongTerms& t = StrongWeights;
    auto one = [](const char* name, int& value) { return StrongTermField{name, &value, 1, 1}; };
    // Taking the array by reference keeps its length in the type, so std::size counts the
    // elements; a plain pointer would lose it.
    auto row = [](const char* name, auto& values) {
        return StrongTermField{name, values, static_cast<int>(std::size(values)), 1};
    };
    // The table is handed out as one run of 448 values, with the weight of a piece and square at
    // piece * 64 + square.
    auto rows = [](const char* name, int(&values)[7][64]) {
        return StrongTermField{name, values[0], 7 * 64, 7};
    };
    // The order is that of the declarations in StrongTerms; a new field needs its entry at the
    // same place.
    return {row("PieceMg", t.PieceMg),
            row("PieceEg", t.PieceEg),
            row("MobilityMg", t.MobilityMg),
            row("MobilityEg", t.MobilityEg),
            row("AttackWeight", t.AttackWeight),
            row("PassedMg", t.PassedMg),
            row("PassedEg", t.PassedEg),
            one("PassedEnemyKing", t.PassedEnemyKing),
            one("PassedOwnKing", t.PassedOwnKing),
            rows("PsqMg", t.PsqMg),
            rows("PsqEg", t.PsqEg),
            row("Doubled", t.Doubled),
            row("Isolated", t.Isolated),
            row("Connected", t.Connected),
            row("ThreatByPawn", t.ThreatByPawn),
            row("BishopPair", t.BishopPair),
            one("RookOpen", t.RookOpen),
            one("RookHalfOpen", t.RookHalfOpen),
            one("RookFileEg", t.RookFileEg),
            one("ShelterAdvanced", t.ShelterAdvanced),
            one("ShelterMissing", t.ShelterMissing),
            one("ShelterFar", t.ShelterFar),
            one("ShelterNear", t.ShelterNear),
            one("ShelterOpen", t.ShelterOpen),
            one("SafetyScale", t.SafetyScale),
            one("Tempo", t.Tempo)};
}

std::vector<StrongTermRef> StrongTermList() {
    std::vector<StrongTermRef> list;
    // Elements of one array share its name, so only their order in the list tells them apart.
    auto add = [&list](const char* name, int* values, int count) {
        for (int i = 0; i < count; ++i) list.push_back({name, values + i});
    };
    StrongTerms& t = StrongWeights;
    // Material from queen to pawn; the king has no value to tune.
    add("PieceMg", t.PieceMg + 2, 5);
    add("PieceEg", t.PieceEg + 2, 5);
    // Codes 2 to 5, queen to knight; king and pawn slots stay out.
    add("MobilityMg", t.MobilityMg + 2, 4);
    add("MobilityEg", t.MobilityEg + 2, 4);
    add("AttackWeight", t.AttackWeight + 2, 4);
    // Ranks 1 to 6, since a pawn never stands on rank 0 or 7.
    add("PassedMg", t.PassedMg + 1, 6);
    add("PassedEg", t.PassedEg + 1, 6);
    add("PassedEnemyKing", &t.PassedEnemyKing, 1);
    add("PassedOwnKing", &t.PassedOwnKing, 1);
    // Every square a piece can stand on; a pawn never stands on its first or last rank.
    for (int piece = King; piece <= Pawn; ++piece) {
        // For a pawn this gives indices 8 to 55, the second to the seventh rank.
        const int first = piece == Pawn ? 8 : 0;
        const int count = piece == Pawn ? 48 : 64;
        add("PsqMg", t.PsqMg[piece] + first, count);
        add("PsqEg", t.PsqEg[piece] + first, count);
    }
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
