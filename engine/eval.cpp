// The evaluation: root-prepared piece-square tables, the pawn-structure term and the
// incremental value of a move.
#include "engine/eval.h"

#include "engine/rules.h"

#include <algorithm>
#include <cstdlib>

namespace velmor {

// Scoring works in two stages that share EvalState. PrepareEvaluation measures the root's
// material, turns it into square weights, line values and piece-square tables, and sums both sides
// once. MoveValue then reads those tables and returns only what one move changes, so the board is
// not summed again. The tables stay as the root left them; only the pawn masks follow the moves,
// entry ply + 1 being derived from entry ply. BuildPawnTables has to run before either stage,
// because both go through PawnValue.
const int PieceValue[7] = {0, 4096, 2304, 1216, 768, 768, 256};
const int CentreDist[8] = {3, 2, 1, 0, 0, 1, 2, 3};
const int RankWeight[8] = {0, 0, 0, 0, 1, 2, 4, 4};
// A pawn square is worth factor * (relative rank + 2) + PawnRankBonus - 12. On file e, relative
// rank 1 gives 6 * 3 + 0 - 12 = 6 and rank 3 gives 6 * 5 + 2 - 12 = 20, so the double step gains
// 14 before the structure terms.
const int PawnFileFactor[8] = {0, 0, 2, 5, 6, 2, 0, 0};
const int PawnRankBonus[8] = {0, 0, 0, 2, 4, 8, 30, 0};
const int PassedBonus[8] = {0, 0, 10, 20, 40, 60, 70, 0};

uint8_t BitCount8[256];
uint8_t BitCount20[256];

namespace {

constexpr int BlockPenalty = 20;
constexpr int PassedRookBonus = 16;
constexpr int ShortCastleBonus = 32;
constexpr int LongCastleBonus = 4;
constexpr int TradeBonus = 32;

int RelativeRank(int colour, int square) {
    return colour == White ? RankOf(square) : 7 - RankOf(square);
}

// The square at relative rank r and file f as seen from colour.
int SquareFrom(int colour, int r, int f) {
    return (colour == White ? r : 7 - r) * 16 + f;
}

// The files beside the given ones. The cast drops the bit shifted past file h, so the edge files
// do not wrap round. 0x18 gives 0x3C: files that are next to each other appear in the result
// themselves.
uint8_t Neighbours(uint8_t files) {
    return static_cast<uint8_t>((files << 1) | (files >> 1));
}

// Square weights and line values are scratch tables of one preparation.
struct Scratch {
    int SqVal[2][128]{};
    int LineVal[2][2][128]{};
    uint8_t PawnRanks[2][8]{};
};

// Kings are left out of both sums, so Phase measures the remaining pieces and pawns. It runs from
// 45 with the full starting set (19712 - 8192 = 11520, over 256) down to 0.
void MaterialAndPhase(EvalState& ev, const Position& pos) {
    int total = 0;
    int balance = 0;
    for (int colour = 0; colour < 2; ++colour)
        for (int i = 1; i <= pos.PieceLast[colour]; ++i) {
            int piece = pos.Lists[colour][i].Piece;
            if (piece == Empty || piece == King) continue;
            total += PieceValue[piece];
            balance += colour == White ? PieceValue[piece] : -PieceValue[piece];
        }
    ev.Phase = std::max(0, total - 8192) / 256;
    ev.WeakerSide = balance >= 0 ? Black : White;
    // Half of total minus lead is the weaker side's material. A lone piece worth 1216 against a
    // bare king gives (1216 - 1216) / 2 = 0 and a lead of 1216, so mating mode is on. With equal
    // material WeakerSide is Black, but the lead test keeps the mode off.
    ev.MatingMode = (total - std::abs(balance)) / 2 <= 1536 && std::abs(balance) >= 448;
}

void SquareWeights(const EvalState& ev, const Position& pos, Scratch& s) {
    for (int colour = 0; colour < 2; ++colour)
        for (int square = 0; square < 128; ++square) {
            if (!OnBoard(square)) continue;
            int r = RelativeRank(colour, square);
            int f = FileOf(square);
            // Falls from 8 on the four centre squares to 5 and 2 at combined distances 1 and 2,
            // then stays at 0.
            int centre = std::max(0, 8 - 3 * (CentreDist[r] + CentreDist[f]));
            // The advanced ranks count for more while much material is left: weight 4 adds (4 * 3
            // * 53) >> 5 = 19 at phase 45, but only 3 at phase 0.
            s.SqVal[colour][square] = centre + ((RankWeight[r] * 3 * (ev.Phase + 8)) >> 5);
        }
    if (ev.Phase <= 0) return;
    // A king that can no longer castle short makes its surroundings worth attacking.
    for (int colour = 0; colour < 2; ++colour) {
        int opponent = colour ^ 1;
        // The king examined is the opponent's, and the raised weights go to the attacking colour.
        if (CastlingAvailable(pos, static_cast<uint8_t>(opponent)) & 2) continue;
        int king = pos.KingSquare(static_cast<uint8_t>(opponent));
        if (!OnBoard(king)) continue;
        for (int d : Dir)
            if (OnBoard(king + d)) s.SqVal[colour][king + d] += ((ev.Phase + 8) * 12) >> 5;
    }
}

// Adds up, for each square and direction, the weights a rook or bishop standing there would see.
// The piece on the square itself is not looked at, and blockers of either colour act alike.
void LineValues(const Position& pos, Scratch& s) {
    for (int colour = 0; colour < 2; ++colour)
        for (int square = 0; square < 128; ++square) {
            if (!OnBoard(square)) continue;
            for (int line = 7; line >= 0; --line) {
                int kind = line < 4 ? Rook : Bishop;
                int total = 0;
                bool halved = false;
                for (int at = square + Dir[line]; OnBoard(at); at += Dir[line]) {
                    int value = s.SqVal[colour][at];
                    // The blocker's own square is added before the blocker is judged. A pawn ends
                    // the line, a queen or a piece of the same kind lets it through in full, and
                    // other pieces halve what lies behind them. Weights 8 and 5 with a knight on
                    // the first give 8 + 2 = 10, stored as 10 >> 2 = 2.
                    total += halved ? value >> 1 : value;
                    int piece = pos.Cells[at].Piece;
                    if (piece == Pawn) break;
                    if (piece != Empty && piece != kind && piece != Queen) halved = true;
                }
                s.LineVal[colour][line < 4 ? 0 : 1][square] += total >> 2;
            }
        }
}

int KnightValue(const Scratch& s, int colour, int square, int cd) {
    int sum = 0;
    for (int d : KnightDir)
        if (OnBoard(square + d)) sum += s.SqVal[colour][square + d];
    return (sum >> 1) - 3 * cd;
}

void PieceTables(EvalState& ev, const Position& pos, const Scratch& s) {
    for (int colour = 0; colour < 2; ++colour) {
        int otherKing = pos.KingSquare(static_cast<uint8_t>(colour ^ 1));
        for (int square = 0; square < 128; ++square) {
            if (!OnBoard(square)) continue;
            int r = RelativeRank(colour, square);
            int f = FileOf(square);
            int cd = CentreDist[r] + CentreDist[f];
            int16_t* pst[7];
            for (int piece = 0; piece < 7; ++piece) pst[piece] = &ev.PST[colour][piece][square];
            if (ev.MatingMode) {
                // Drive the weaker king to the edge and bring the stronger one close to it.
                if (colour == ev.WeakerSide) {
                    // The weaker king gets 128 in the centre and 128 - 48 - 36 - 16 = 28 in a
                    // corner, so being driven outwards costs its side value.
                    int v = 128 - 16 * CentreDist[r] - 12 * CentreDist[f];
                    if (CentreDist[r] == 3) v -= 16;
                    *pst[King] = static_cast<int16_t>(v);
                } else {
                    int kd = 0;
                    if (OnBoard(otherKing))
                        kd = std::abs(RankOf(square) - RankOf(otherKing)) +
                             std::abs(FileOf(square) - FileOf(otherKing));
                    // Each step of rank or file distance from the weaker king costs 4, which draws
                    // the stronger king closer.
                    int v = 128 - 4 * kd;
                    if (CentreDist[r] >= 2 || CentreDist[f] == 3) v -= 16;
                    *pst[King] = static_cast<int16_t>(v);
                }
                *pst[Queen] = *pst[Rook] = *pst[Bishop] = *pst[Knight] = 0;
            } else {
                *pst[King] = static_cast<int16_t>(ev.Phase > 0 ? 0 : -2 * cd);
                // The queen gets a quarter of the two line values together, while rook and bishop
                // take theirs whole.
                int rook = s.LineVal[colour][0][square];
                int bishop = s.LineVal[colour][1][square];
                *pst[Queen] = static_cast<int16_t>((rook + bishop) >> 2);
                *pst[Rook] = static_cast<int16_t>(rook);
                *pst[Bishop] = static_cast<int16_t>(bishop);
                *pst[Knight] = static_cast<int16_t>(KnightValue(s, colour, square, cd));
            }
            *pst[Pawn] = static_cast<int16_t>(
                r == 0 || r == 7 ? 0 : PawnFileFactor[f] * (r + 2) + PawnRankBonus[r] - 12);
        }
    }
}

// Also fills the PawnRanks scratch that PawnStructureSquares reads, so it has to run first.
void RootPawnMasks(EvalState& ev, const Position& pos, Scratch& s) {
    for (int square = 0; square < 128; ++square) {
        if (!OnBoard(square) || pos.Cells[square].Piece != Pawn) continue;
        int colour = pos.Cells[square].Colour;
        s.PawnRanks[colour][RelativeRank(colour, square)] |=
            static_cast<uint8_t>(1 << FileOf(square));
    }
    for (int colour = 0; colour < 2; ++colour) {
        PawnMask m;
        for (int r = 1; r <= 6; ++r) {
            // Doubled is updated before Present; the other way round each pawn would count as
            // doubling itself.
            m.Doubled |= s.PawnRanks[colour][r] & m.Present;
            m.Present |= s.PawnRanks[colour][r];
        }
        ev.PawnMasks[0][colour] = m;
    }
}

// Adds to the tables PieceTables has assigned, so it must follow that step. Ranks are walked from
// c's side, which means the opponent's pawns advance towards lower r.
void PawnStructureSquares(EvalState& ev, const Position& pos, const Scratch& s) {
    for (int c = 0; c < 2; ++c) {
        int o = c ^ 1;
        const uint8_t* own = s.PawnRanks[c];
        uint8_t free = 0xFF;
        uint8_t passedFiles = 0;
        // While Phase is above 0, passed-pawn terms are given only to the opponent of the root
        // side; at phase 0 both colours get them.
        bool scorePassed = ev.Phase == 0 || o != pos.RootSide;
        for (int r = 1; r <= 6; ++r) {
            // 1. Files with no own pawn on them or beside them on a lower rank.
            uint8_t prev = own[r - 1];
            free &= static_cast<uint8_t>(~(prev | Neighbours(prev)));
            // 2. Opponent pawns on this rank that nothing of ours can stop by capture.
            passedFiles |= s.PawnRanks[o][7 - r] & free;
            // 3. Chain and phalanx support for our pawns, passed squares for theirs.
            for (int f = 0; f < 8; ++f) {
                uint8_t b = static_cast<uint8_t>(1 << f);
                int square = SquareFrom(c, r, f);
                int w = 0;
                if (own[r] & Neighbours(b))
                    w = 6;
                else if (own[r - 1] & Neighbours(b))
                    w = 3;
                // Squares diagonally behind an own pawn gain 3 for each pawn they would support.
                // Two pawns side by side each stand on a square worth 6 + 3 = 9, the last 3 being
                // for the pawn already there.
                if (own[r + 1] & (b >> 1)) w += 3;
                if (own[r + 1] & static_cast<uint8_t>(b << 1)) w += 3;
                if (own[r] & b) w += 3;
                ev.PST[c][Pawn][square] = static_cast<int16_t>(ev.PST[c][Pawn][square] + w);
                if (!scorePassed) continue;
                // The bonus goes to every square where an opposing pawn would be passed, occupied
                // or not, so a pawn moving there during the search collects it.
                if (free & b)
                    ev.PST[o][Pawn][square] =
                        static_cast<int16_t>(ev.PST[o][Pawn][square] + PassedBonus[7 - r]);
                // passedFiles keeps a file once its passer has been met, so the bonus covers the
                // passer's square and those behind it. The loop ends at r = 6, hence the extra
                // square on rank 7.
                if (passedFiles & b) {
                    int squares[2] = {square, r == 6 ? SquareFrom(c, 7, f) : -1};
                    for (int sq : squares) {
                        if (sq < 0) continue;
                        for (int colour = 0; colour < 2; ++colour)
                            ev.PST[colour][Rook][sq] =
                                static_cast<int16_t>(ev.PST[colour][Rook][sq] + PassedRookBonus);
                    }
                }
            }
        }
    }
}

// The squares are d3 and e3 behind which a white pawn still stands on d2 or e2, and d6 and e6 for
// Black. The penalty is fixed at the root and stays when the pawn moves later in the search.
void BlockingBishops(EvalState& ev, const Position& pos) {
    struct Block {
        int colour, pawn, bishop;
    };
    static constexpr Block blocks[4] = {
        {White, 0x13, 0x23}, {White, 0x14, 0x24}, {Black, 0x63, 0x53}, {Black, 0x64, 0x54}};
    for (const Block& b : blocks) {
        const EngineCell& cell = pos.Cells[b.pawn];
        if (cell.Piece == Pawn && cell.Colour == b.colour)
            ev.PST[b.colour][Bishop][b.bishop] =
                static_cast<int16_t>(ev.PST[b.colour][Bishop][b.bishop] - BlockPenalty);
    }
}

// The king is included here, but its 4096 cancels when PrepareEvaluation subtracts the two sides.
int SideValue(const EvalState& ev, const Position& pos, int colour) {
    int sum = PawnValue(ev.PawnMasks[0][colour]);
    for (int i = 0; i <= pos.PieceLast[colour]; ++i) {
        const PieceEntry& e = pos.Lists[colour][i];
        if (e.Piece != Empty) sum += SquareValue(ev, e.Piece, colour, e.Square);
    }
    return sum;
}

// The pawn-term change for colour after its masks in `now` have been changed from `before`.
int PawnChange(PawnMask now, PawnMask before) {
    return PawnValue(now) - PawnValue(before);
}

void RemovePawn(PawnMask& m, uint8_t file) {
    // Present has to read Doubled before the file is cleared from it: a doubled file stays present
    // and only loses its doubled mark.
    m.Present = static_cast<uint8_t>((m.Present & ~file) | m.Doubled);
    m.Doubled = static_cast<uint8_t>(m.Doubled & ~file);
}

// A pawn going from 0x08 to 0x10 with Present 0x18 leaves Present and Doubled both at 0x10.
// PawnValue falls from 0 to -68, as the two neighbours become one doubled, isolated file.
void MovePawn(PawnMask& m, uint8_t from, uint8_t to) {
    m.Doubled = static_cast<uint8_t>(m.Doubled | (to & m.Present));
    m.Present = static_cast<uint8_t>((m.Present & ~from) | m.Doubled | to);
    m.Doubled = static_cast<uint8_t>(m.Doubled & ~from);
}

uint8_t FileBit(int square) {
    return static_cast<uint8_t>(1 << FileOf(square));
}

} // namespace

void BuildPawnTables() {
    for (int x = 0; x < 256; ++x) {
        int bits = __builtin_popcount(static_cast<unsigned>(x));
        // The largest entries are 64 and 160, so both tables fit in a byte.
        BitCount8[x] = static_cast<uint8_t>(8 * bits);
        BitCount20[x] = static_cast<uint8_t>(20 * bits);
    }
}

int PawnValue(PawnMask masks) {
    uint8_t present = masks.Present;
    uint8_t isolated = static_cast<uint8_t>(present & ~Neighbours(present));
    return -(BitCount8[masks.Doubled] + BitCount20[isolated] +
             2 * BitCount20[isolated & masks.Doubled]);
}

// pos.RootSide must be set beforehand, since the passed-pawn terms depend on it.
void PrepareEvaluation(EvalState& ev, const Position& pos) {
    // Fresh and zeroed for each preparation, because the line values and pawn ranks are only added
    // to.
    Scratch s;
    for (auto& colour : ev.PST)
        for (auto& piece : colour)
            for (int16_t& v : piece) v = 0;
    // 1. Material, phase and whether one side is mating a bare defence.
    MaterialAndPhase(ev, pos);
    // 2. Square weights, raised around a king that has lost its short castling.
    SquareWeights(ev, pos, s);
    // 3. Line values for rooks and bishops from the weights they see.
    LineValues(pos, s);
    // 4. The piece-square tables.
    PieceTables(ev, pos, s);
    // 5. The root's pawn files.
    RootPawnMasks(ev, pos, s);
    // 6. Pawn-structure squares: support, passed squares, rooks behind passers.
    PawnStructureSquares(ev, pos, s);
    // 7. Bishops blocked by a centre pawn on its starting square.
    BlockingBishops(ev, pos);
    // 8. The root value for the side to move.
    ev.RootStatic = SideValue(ev, pos, pos.Player) - SideValue(ev, pos, pos.Opponent);
}

int MoveValue(EvalState& ev, const Position& pos, const TEngineMove& m, int ply, int mainValue) {
    const int player = pos.Player;
    const int opponent = pos.Opponent;
    const PawnMask* before = ev.PawnMasks[ply];
    // Each call overwrites entry ply + 1, so after several moves are valued at one ply it belongs
    // to the last of them. The array allows ply up to MaxSearchPly.
    PawnMask* now = ev.PawnMasks[ply + 1];
    now[0] = before[0];
    now[1] = before[1];
    int v = 0;
    const bool enPassant = m.Special && m.Piece == Pawn;
    // 1. Castling, en passant and promotion.
    if (m.Special) {
        if (m.Piece == King) {
            bool isShort = FileOf(m.To) >= 4;
            // Only the rook is valued here, from h to f or from a to d; the king's own change
            // comes in step 5.
            int rookFrom = isShort ? m.To + 1 : m.To - 2;
            int rookTo = isShort ? m.To - 1 : m.To + 1;
            v = SquareValue(ev, Rook, player, rookTo) - SquareValue(ev, Rook, player, rookFrom) +
                (isShort ? ShortCastleBonus : LongCastleBonus);
        } else if (enPassant) {
            // The pawn taken stands one step behind the target square, not on it.
            v = SquareValue(ev, Pawn, opponent, m.To - PawnDir[player]);
        } else {
            // Piece already names the new piece. This swaps it for the pawn on the origin square,
            // and step 5 then carries it to the target, leaving new piece at To minus pawn at
            // From.
            v = SquareValue(ev, m.Piece, player, m.From) - SquareValue(ev, Pawn, player, m.From);
            RemovePawn(now[player], FileBit(m.From));
            v += PawnChange(now[player], before[player]);
        }
    }
    // 2. The captured piece, and the trade rule for the side that is ahead.
    if (m.Captured != Empty) {
        v += SquareValue(ev, m.Captured, opponent, m.To);
        // With mainValue at 256 or more, the side that is not RootSide loses 32 for capturing a
        // piece; at -256 or less, RootSide does. Pawn captures are exempt.
        if (std::abs(mainValue) >= 256 && m.Captured != Pawn &&
            (opponent == pos.RootSide) == (mainValue >= 0))
            v -= TradeBonus;
    }
    // 3. A capturing pawn changes its file.
    if (m.Piece == Pawn && (m.Captured != Empty || enPassant)) {
        MovePawn(now[player], FileBit(m.From), FileBit(m.To));
        v += PawnChange(now[player], before[player]);
    }
    // 4. A pawn taken leaves the opponent's structure.
    if (m.Captured == Pawn || enPassant) {
        RemovePawn(now[opponent], FileBit(m.To));
        // Subtracted because the change is the opponent's: breaking up its neighbouring pair 0x18
        // leaves one isolated pawn, a change of -20, which gives the mover 20.
        v -= PawnChange(now[opponent], before[opponent]);
    }
    // 5. The mover's own square change.
    v += SquareValue(ev, m.Piece, player, m.To) - SquareValue(ev, m.Piece, player, m.From);
    return v;
}

} // namespace velmor
