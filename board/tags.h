// What each control on the board panel is, told by its Tag, and the tests the board view
// uses to pick pieces, tray pieces and squares out of the panel's children.
#pragma once

#include <string>

class QObject;

namespace velmor {

constexpr int TagLightSquare = 0;
constexpr int TagDarkSquare = 8;
constexpr int TagTakenFlag = 16;
constexpr int TagDragFlag = 32;
constexpr int TagBackground = 64;
constexpr int TagBevel = 128;
constexpr int TagBoardPanel = 256;
constexpr int TagFileLabel = 257; // also the move cursor
constexpr int TagRankLabel = 258;
constexpr int TagPlayerLabel = 259;

// The Tag of a board control; -1 for anything that carries none.
int TagOf(const QObject* control);
void SetTag(QObject* control, int tag);

// Piece code of a Tag: colour in bit 3, type in bits 0-2.
constexpr int PieceType(int tag) {
    return tag & 7;
}
constexpr int PieceColour(int tag) {
    return (tag >> 3) & 1;
}
constexpr int PieceCode(int colour, int type) {
    return colour * 8 + type;
}

// An enabled sprite on the board (Tag below 16).
bool IsBoardPiece(const QObject* control);
// An enabled sprite in the tray (Tag with the tray flag).
bool IsTakenPiece(const QObject* control);
// Either of the two (Tag below 32).
bool IsAnyPiece(const QObject* control);
// A square shape (Tag below 256); the move cursor is not one.
bool IsSquare(const QObject* control);
// A target that takes a piece off the board in set-up: the panel, labels, move cursor and
// tray pieces.
bool IsRemovalTarget(const QObject* control);

// A blank and a message text, the suffix of a piece hint ("attacked", "taken").
std::string HintSuffix(int messageNumber);

} // namespace velmor
