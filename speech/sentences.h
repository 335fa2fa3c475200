// Which sound files say what: the voice of each side and the file sequences of a move, a game
// state, a rank, a file and the turn. Plain functions over plain data, so what is said can
// be checked without playing anything.
#pragma once

#include "engine/types.h"
#include "settings/settingsrecord.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velmor {

// Whether a sound file of that bare name is installed.
using TSoundFileTest = std::function<bool(const std::string& name)>;

using TSentence = std::vector<std::string>;

// The letter that starts the file names of a side's voice: "F" for voice 1; for voice 2 the
// extra voice installed ("G" when "g1.wav" is there, else "z" when "z1.wav" is); "M" for
// anything else, including voice 2 with no extra voice.
char VoiceLetter(int32_t voiceSetting, const TSoundFileTest& exists);

// The letters of both sides, taken from the settings once per sentence.
struct TVoices {
    char Letters[2] = {'M', 'M'};
    char Of(uint8_t side) const { return Letters[side & 1]; }
};
TVoices ChooseVoices(const TSettingsRecord& settings, const TSoundFileTest& exists);

// The words of a move made by `side`; empty for a resignation or agreed-draw entry. The
// optional castling files are used when `exists` finds them.
TSentence MoveSentence(const TMoveInfo& move, uint8_t side, const TVoices& voices,
                       const TSoundFileTest& exists);

// The one file that sounds a game state after `sideThatMoved` moved; empty for states that
// are not announced. `winner` names the side that gave mate.
std::string StateSound(uint8_t state, uint8_t sideThatMoved, uint8_t winner, const TVoices& voices);

// A rank (1..8) read from the a-file to the h-file, or a file (1..8) from rank 1 to rank 8:
// its name, then each square's piece with its colour or, when empty, the square's letter or
// digit. Empty for a number off the board.
TSentence RankSentence(int rank, const TBoardArray& board, char voice);
TSentence FileSentence(int file, const TBoardArray& board, char voice);

// An en-passant chance among the legal moves (ended by an all-zero record), then the side to
// move.
TSentence TurnSentence(std::span<const TMoveInfo> legalMoves, uint8_t sideToMove, char voice);

} // namespace velmor
