// Reading a typed move: the matcher that counts the legal moves fitting a partial move, and
// the parser that accepts standard and long algebraic, the computer form, descriptive
// notation, castling words and check, mate and annotation marks.
#pragma once

#include "notation/gamerecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

// A partial move; 0 in any byte means the text did not give it. After a successful parse it
// holds the whole move, and for a promotion the piece promoted to.
struct MovePattern {
    uint8_t Piece = 0;
    uint8_t FromFile = 0, FromRank = 0;
    uint8_t ToFile = 0, ToRank = 0;
    friend bool operator==(const MovePattern&, const MovePattern&) = default;
};
static_assert(sizeof(MovePattern) == 5);

// The pattern as the engine's move pattern (for EnterGameMove and TestUserMove).
TMoveInfo PatternMove(const MovePattern& pattern);

// How a pattern file is compared: exactly, as that file or the three files after it (the
// king's wing from file 5, the queen's wing from file 1), or as that file or its mirror.
enum FileKind : uint8_t {
    ExactFile = 0,
    WingRange = 1,
    EitherWing = 2,
};

// Matches any special kind in MatchMoves.
constexpr uint8_t SpecialAny = 4;

// Counts the legal moves (a list ended by an all-zero record) that fit the pattern; when
// exactly one does, the pattern is completed from it and, if matched is given, it is set to
// that move. capturedType 0 takes any capture or none.
int MatchMoves(const TMoveInfo* legalMoves, MovePattern& pattern, uint8_t capturedType,
               uint8_t special, FileKind toFileKind, FileKind fromFileKind,
               const TMoveInfo** matched = nullptr);

// Reads a text as exactly one legal move of the record's position (castling is left to the
// engine to judge). Tries the record's current reading, algebraic or descriptive, then the
// other one, which stays in force when it succeeds.
bool ParseMove(GameRecord& record, std::string_view text, MovePattern& pattern);

// The text without trailing check, mate and annotation marks, "ch" and "ep"/"e.p".
std::string CleanMoveSuffix(std::string_view text);

// A game-file token that is something other than suffix marks.
bool IsMoveToken(std::string_view token);

// The token is the number of the next move to be entered, as "12" or "12." for White and
// "12" or "12..." for Black.
bool TurnIsPly(const GameRecord& record, std::string_view token);

// The words that end a game instead of a move: a resignation by the side to move ("resign",
// or the result token that names it the loser) or an agreed draw.
enum ResultWordKind : uint8_t {
    rwNone = 0,
    rwResignation = 1,
    rwDraw = 2,
};
ResultWordKind ResultWord(std::string_view text, uint8_t sideToMove);

} // namespace velmor
