// The strong search's evaluation, term by term. Placement is a middlegame and an endgame
// piece-square table per piece, tuned with the other weights (strongweights.cpp).
#include "engine/strongeval.h"

#include "engine/rules.h"
#include "engine/strongterms.h"

#include <algorithm>
#include <cstdlib>

namespace velmor {

const int StrongPieceValue[7] = {0, 0, 2500, 1280, 840, 820, 256};

namespace {

constexpr int PhaseWeight[7] = {0, 0, 4, 2, 1, 1, 0};
constexpr int FullPhase = 24;

// Mobility counts the reachable squares beyond the usual count.
constexpr int MobilityBase[7] = {0, 0, 13, 7, 6, 4, 0};

// The penalty by the sum of the attackers' weights near the king.
constexpr int SafetyTable[32] = {0,   0,   4,    10,   20,   34,   52,   74,   100,  130, 164,
                                 202, 244, 290,  340,  394,  452,  514,  580,  650,  724, 802,
                                 884, 970, 1060, 1150, 1240, 1330, 1420, 1510, 1600, 1700};

// Rank from the colour's own side.
int RelativeRank(int square, uint8_t colour) {
    return colour == White ? RankOf(square) : 7 - RankOf(square);
}

struct Score {
    int Mg = 0;
    int Eg = 0;
    void Add(int mg, int eg) {
        Mg += mg;
        Eg += eg;
    }
};

// Placement: the square from the piece's own side, rank by rank from its first.
void AddPlacement(Score& s, uint8_t piece, int square, uint8_t colour) {
    const StrongTerms& t = StrongEvalTerms();
    const int index = RelativeRank(square, colour) * 8 + FileOf(square);
    s.Add(t.PsqMg[piece][index], t.PsqEg[piece][index]);
}

struct PawnFiles {
    // Per colour: pawns per file, and the most and least advanced relative ranks per file.
    int Count[2][8]{};
    int Front[2][8]{};
    int Back[2][8]{};
};

void CollectPawns(const Position& pos, PawnFiles& files) {
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 8; ++f) {
            files.Front[c][f] = -1;
            files.Back[c][f] = 8;
        }
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i <= pos.PieceLast[c]; ++i) {
            const PieceEntry& e = pos.Lists[c][i];
            if (e.Piece != Pawn) continue;
            const int f = FileOf(e.Square);
            const int r = RelativeRank(e.Square, static_cast<uint8_t>(c));
            ++files.Count[c][f];
            files.Front[c][f] = std::max(files.Front[c][f], r);
            files.Back[c][f] = std::min(files.Back[c][f], r);
        }
}

// A pawn is passed when no enemy pawn stands ahead of it on its file or the files beside.
bool IsPassed(const PawnFiles& files, uint8_t colour, int square) {
    const int f = FileOf(square);
    const int r = RelativeRank(square, colour);
    const int enemy = colour ^ 1;
    for (int g = std::max(0, f - 1); g <= std::min(7, f + 1); ++g) {
        if (files.Count[enemy][g] == 0) continue;
        // The enemy's least advanced pawn, in our ranks, is its most forward from our side.
        const int enemyNearest = 7 - files.Back[enemy][g];
        const int enemyFurthest = 7 - files.Front[enemy][g];
        if (enemyNearest > r || enemyFurthest > r) return false;
    }
    return true;
}

void AddPawnStructure(const Position& pos, const PawnFiles& files, uint8_t colour, Score& s) {
    const StrongTerms& t = StrongEvalTerms();
    const int enemy = colour ^ 1;
    const int ownKing = pos.KingSquare(colour);
    const int enemyKing = pos.KingSquare(static_cast<uint8_t>(enemy));
    for (int f = 0; f < 8; ++f) {
        const int count = files.Count[colour][f];
        if (count == 0) continue;
        if (count > 1) s.Add(-t.Doubled[0] * (count - 1), -t.Doubled[1] * (count - 1));
        const bool left = f > 0 && files.Count[colour][f - 1] > 0;
        const bool right = f < 7 && files.Count[colour][f + 1] > 0;
        if (!left && !right) s.Add(-t.Isolated[0] * count, -t.Isolated[1] * count);
    }
    for (int i = 0; i <= pos.PieceLast[colour]; ++i) {
        const PieceEntry& e = pos.Lists[colour][i];
        if (e.Piece != Pawn) continue;
        const int r = RelativeRank(e.Square, colour);
        auto ownPawn = [&pos, colour](int square) {
            return OnBoard(square) && pos.Cells[square].Piece == Pawn &&
                   pos.Cells[square].Colour == colour;
        };
        if (PawnAttacks(pos, colour, e.Square) || ownPawn(e.Square - 1) || ownPawn(e.Square + 1))
            s.Add(t.Connected[0] * r, t.Connected[1] * r);
        if (!IsPassed(files, colour, e.Square)) continue;
        int mg = t.PassedMg[r];
        int eg = t.PassedEg[r];
        // The square in front: a blocked passer is worth less; the kings' distances matter
        // in the endgame.
        const int front = e.Square + PawnDir[colour];
        if (OnBoard(front)) {
            if (pos.Cells[front].Piece != Empty) {
                mg /= 2;
                eg /= 2;
            }
            auto distance = [](int a, int b) {
                return std::max(std::abs(FileOf(a) - FileOf(b)), std::abs(RankOf(a) - RankOf(b)));
            };
            eg += (distance(front, enemyKing) * t.PassedEnemyKing -
                   distance(front, ownKing) * t.PassedOwnKing) *
                  r;
        }
        s.Add(mg, eg);
    }
}

// Mobility of the officers, and the attacks on the squares around the enemy king.
void AddActivity(const Position& pos, uint8_t colour, Score& s, int& attackUnits, int& attackers) {
    const StrongTerms& t = StrongEvalTerms();
    const int enemy = colour ^ 1;
    const int enemyKing = pos.KingSquare(static_cast<uint8_t>(enemy));
    auto nearKing = [enemyKing](int square) {
        return std::abs(FileOf(square) - FileOf(enemyKing)) <= 1 &&
               std::abs(RankOf(square) - RankOf(enemyKing)) <= 1;
    };
    // Squares attacked by enemy pawns count as unreachable.
    auto pawnGuarded = [&pos, enemy](int square) {
        return PawnAttacks(pos, static_cast<uint8_t>(enemy), square);
    };
    for (int i = 1; i <= pos.OfficerLast[colour]; ++i) {
        const PieceEntry& e = pos.Lists[colour][i];
        const uint8_t piece = e.Piece;
        if (piece == Empty || piece == Pawn) continue;
        if (pawnGuarded(e.Square)) s.Add(-t.ThreatByPawn[0], -t.ThreatByPawn[1]);
        int reach = 0;
        int hits = 0;
        if (piece == Knight) {
            for (int d : KnightDir) {
                const int to = e.Square + d;
                if (!OnBoard(to)) continue;
                if (nearKing(to)) ++hits;
                if ((pos.Cells[to].Piece == Empty || pos.Cells[to].Colour != colour) &&
                    !pawnGuarded(to))
                    ++reach;
            }
        } else {
            const int first = piece == Bishop ? 4 : 0;
            const int last = piece == Rook ? 3 : 7;
            for (int k = first; k <= last; ++k)
                for (int to = e.Square + Dir[k]; OnBoard(to); to += Dir[k]) {
                    if (nearKing(to)) ++hits;
                    const EngineCell& cell = pos.Cells[to];
                    if (cell.Piece == Empty) {
                        if (!pawnGuarded(to)) ++reach;
                        continue;
                    }
                    if (cell.Colour != colour) ++reach;
                    break;
                }
        }
        const int extra = reach - MobilityBase[piece];
        s.Add(extra * t.MobilityMg[piece], extra * t.MobilityEg[piece]);
        if (hits > 0) {
            ++attackers;
            attackUnits += t.AttackWeight[piece] * hits;
        }
    }
}

// The pawns in front of the king on its file and the files beside.
int ShelterPenalty(const Position& pos, const PawnFiles& files, uint8_t colour) {
    const StrongTerms& t = StrongEvalTerms();
    const int king = pos.KingSquare(colour);
    const int kf = FileOf(king);
    const int kr = RelativeRank(king, colour);
    if (kr > 2) return t.ShelterAdvanced;
    int penalty = 0;
    for (int f = std::max(0, kf - 1); f <= std::min(7, kf + 1); ++f) {
        if (files.Count[colour][f] == 0) {
            penalty += t.ShelterMissing;
        } else {
            const int advance = files.Back[colour][f] - kr;
            if (advance > 2)
                penalty += t.ShelterFar;
            else if (advance == 2)
                penalty += t.ShelterNear;
        }
        if (files.Count[colour ^ 1][f] == 0) penalty += t.ShelterOpen;
    }
    return penalty;
}

} // namespace

bool HasOfficers(const Position& pos, uint8_t colour) {
    for (int i = 1; i <= pos.OfficerLast[colour]; ++i) {
        const uint8_t piece = pos.Lists[colour][i].Piece;
        if (piece != Empty && piece != Pawn) return true;
    }
    return false;
}

int StrongEvaluate(const Position& pos) {
    const StrongTerms& t = StrongEvalTerms();
    // 1. Material, placement and the phase.
    Score side[2];
    int phase = 0;
    int bishops[2] = {0, 0};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i <= pos.PieceLast[c]; ++i) {
            const PieceEntry& e = pos.Lists[c][i];
            if (e.Piece == Empty) continue;
            side[c].Add(t.PieceMg[e.Piece], t.PieceEg[e.Piece]);
            AddPlacement(side[c], e.Piece, e.Square, static_cast<uint8_t>(c));
            phase += PhaseWeight[e.Piece];
            if (e.Piece == Bishop) ++bishops[c];
        }
    PawnFiles files;
    CollectPawns(pos, files);
    int attackUnits[2] = {0, 0};
    int attackers[2] = {0, 0};
    for (int c = 0; c < 2; ++c) {
        const uint8_t colour = static_cast<uint8_t>(c);
        // 2. The bishop pair, pawns, passed pawns.
        if (bishops[c] >= 2) side[c].Add(t.BishopPair[0], t.BishopPair[1]);
        AddPawnStructure(pos, files, colour, side[c]);
        // 3. Rooks on open and half-open files.
        for (int i = 1; i <= pos.OfficerLast[c]; ++i) {
            const PieceEntry& e = pos.Lists[c][i];
            if (e.Piece != Rook) continue;
            const int f = FileOf(e.Square);
            if (files.Count[c][f] == 0)
                side[c].Add(files.Count[c ^ 1][f] == 0 ? t.RookOpen : t.RookHalfOpen, t.RookFileEg);
        }
        // 4. Mobility and attacks on the enemy king.
        AddActivity(pos, colour, side[c], attackUnits[c], attackers[c]);
    }
    // 5. King safety: the shelter, and the attack on the king once two pieces join it.
    for (int c = 0; c < 2; ++c) {
        const int enemy = c ^ 1;
        side[c].Add(-ShelterPenalty(pos, files, static_cast<uint8_t>(c)), 0);
        if (attackers[enemy] >= 2 && pos.Lists[enemy][0].Piece == King) {
            bool queen = false;
            for (int i = 1; i <= pos.OfficerLast[enemy]; ++i)
                if (pos.Lists[enemy][i].Piece == Queen) queen = true;
            const int units = std::min(31, attackUnits[enemy]);
            const int penalty = SafetyTable[units] * t.SafetyScale / 16;
            side[c].Add(-(queen ? penalty : penalty / 2), 0);
        }
    }
    // 6. Taper, and the side to move.
    const int mg = side[White].Mg - side[Black].Mg;
    const int eg = side[White].Eg - side[Black].Eg;
    const int p = std::min(phase, FullPhase);
    int value = (mg * p + eg * (FullPhase - p)) / FullPhase;
    // 7. Without pawns, a side a minor piece up cannot win.
    for (int c = 0; c < 2; ++c) {
        int pawns = 0;
        for (int f = 0; f < 8; ++f) pawns += files.Count[c][f];
        const int lead = c == White ? value : -value;
        if (pawns == 0 && lead > 0 && lead < 600) value /= 4;
    }
    value = pos.Player == White ? value : -value;
    return value + t.Tempo;
}

} // namespace velmor
