// The rules: attacks, making moves, generation in the fixed order, legality, game state and
// matching a user's move against the legal moves.
#pragma once

#include "engine/position.h"

namespace velmor {

// Line steps: 0..3 rook lines, 4..7 bishop lines.
constexpr int Dir[8] = {+1, -1, +16, -16, +17, -17, +15, -15};
constexpr int KnightDir[8] = {+14, -14, +18, -18, +31, -31, +33, -33};
constexpr int PawnDir[2] = {+16, -16};

// Piece bits of AttackTable entries.
constexpr uint8_t KingBit = 1, QueenBit = 2, RookBit = 4, BishopBit = 8, KnightBit = 16,
                  PawnBit = 32;
constexpr uint8_t PieceBit[7] = {0, KingBit, QueenBit, RookBit, BishopBit, KnightBit, PawnBit};

struct AttackEntry {
    uint8_t Kinds = 0;
    int8_t Step = 0;
};
// Indexed by square difference + 119.
extern AttackEntry AttackTable[239];
inline const AttackEntry& AttackFor(int difference) {
    return AttackTable[difference + 119];
}
void BuildAttackTable();

inline bool PieceAttacks(const Position& pos, uint8_t piece, uint8_t colour, int from, int to);
inline bool PawnAttacks(const Position& pos, uint8_t colour, int square);
inline bool SquareAttacked(const Position& pos, uint8_t colour, int square);
inline bool InCheck(const Position& pos);

inline void MakeMove(Position& pos, const TEngineMove& m);
inline void UnmakeMove(Position& pos, const TEngineMove& m);
void PlayGameMove(Position& pos, const TEngineMove& m);
// A move played at game level: stored at Ply + 1, made, and the history shifted so that it
// stands at -1.
void PlayRecordedGameMove(Position& pos, const TEngineMove& m);
void TakeBackGameMove(Position& pos, const TEngineMove& m);

uint8_t CastlingAvailable(const Position& pos, uint8_t colour);
bool MoveFitsPosition(const Position& pos, const TEngineMove& m);
bool LeavesKingInCheck(Position& pos, const TEngineMove& m);

// Where the history stands. At rest (between game-level commands, and at a search node right
// after its move was made) the last move made is History(Ply). The generators and everything
// they call (CastlingAvailable, MoveFitsPosition) run with Ply raised by one, at the slot of
// the move about to be made, so for them the last move made is History(Ply - 1).
// ReversibleCount and RepetitionCount use the resting convention.

// Holds Ply raised by one, the generators' convention, for as long as it lives: the position
// is at rest again on every way out of the scope.
class RaisedPly {
public:
    explicit RaisedPly(Position& pos) : pos_(pos) { ++pos_.Ply; }
    ~RaisedPly() { --pos_.Ply; }
    RaisedPly(const RaisedPly&) = delete;
    RaisedPly& operator=(const RaisedPly&) = delete;

private:
    Position& pos_;
};

// The castling rights and the en-passant square of a position at rest, as for the next move
// to be made, into info.
void NextMoveRights(Position& pos, TPositionInfo& info);

// Generators. The Gen* pieces hand each move to a sink in the order of the full generator.
void GenerateAll(const Position& pos, MoveList& list);
template <class Sink> void GenCapturesOf(const Position& pos, int target, Sink&& sink);
template <class Sink> void GenCastlings(const Position& pos, Sink&& sink);
template <class Sink> void GenQuietMoves(const Position& pos, int from, Sink&& sink);
template <class Sink> void GenEnPassant(const Position& pos, Sink&& sink);

inline bool IsReversible(const TEngineMove& m);
int ReversibleCount(const Position& pos);
int RepetitionCount(const Position& pos, bool limited);
bool HasMatingMaterial(const Position& pos);

struct GameStateResult {
    uint8_t State = 0;
    int32_t HalfMoves = 0;
    int32_t MateIn = 0;
};
// lastValue: the value of the engine's last completed search (0 after a user move).
GameStateResult EvaluateGameState(Position& pos, int lastValue);
// The same for a caller that already knows whether the side to move has a legal move.
GameStateResult EvaluateGameState(Position& pos, int lastValue, bool canMove);

// FindMove result codes.
constexpr int FindOk = 0;
constexpr int FindNoSuchMove = 5;
constexpr int FindLeavesCheck = 6;
constexpr int FindAmbiguous = 8;
int FindMove(Position& pos, const TEngineMove& pattern, TEngineMove& found);

// ListMoves result codes: 0, or 3 when more than count moves match.
// The caller's array has room for count + 1 records.
int ListMoves(Position& pos, const TMoveInfo& pattern, TMoveInfo* out, int count);
int ListOpponentMoves(Position& pos, const TMoveInfo& pattern, TMoveInfo* out, int count);
bool IsPositionValid(Position& pos);

// The engine-level part of entering a game move: a queen by default for a pawn reaching the
// last rank, and when the origin's rank is not given, ranks 1..8 tried in turn. True when a
// legal move was found; the interface then plays it.
bool MatchEnteredMove(Position& pos, TMoveInfo pattern, TEngineMove& found);

} // namespace velmor

#include "engine/movegen_impl.h"
