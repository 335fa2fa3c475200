// The positions the tuner fits the weights to, each with its label: the chance of a win for
// White that the evaluation should predict.
#pragma once

#include "engine/position.h"

#include <string>
#include <vector>

namespace velmor {

// What the evaluation reads of a position.
struct Sample {
    EngineCell Cells[128];
    PieceEntry Lists[2][ListSize];
    int8_t PieceLast[2];
    int8_t OfficerLast[2];
    uint8_t Player;
    float Label;
};

void LoadSample(const Sample& s, Position& pos);

// The quiet positions of the games in a PGN file from the ply skip on, labelled by the game's
// result: the side to move is not in check, the move played takes and promotes nothing, and
// no capture there wins material in the exchange. Returns the number of games.
int ReadPgnSamples(const std::string& path, int skip, std::vector<Sample>& out);

// The position as FEN (no castling or en passant: the evaluation reads neither).
std::string SampleFen(const Sample& s);

// Lines of FEN;result[;score]: the result for White (1, 0.5, 0) and a stronger engine's score
// in centipawns for White, the label resultShare of the one and the rest of the other.
// Returns the number of positions read.
int ReadLabelledSamples(const std::string& path, double resultShare, std::vector<Sample>& out);

} // namespace velmor
