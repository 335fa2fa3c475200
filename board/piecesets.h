// The twelve piece sets: their names as the options list them, the frame size each is drawn
// at, the font its shapes come from (one with the chess symbols) and the look it is given.
#pragma once

#include <array>

namespace velmor {

enum class PieceLook {
    Flat,      // plain fills
    Banded,    // shading in a few bands
    Shaded,    // smooth shading, light from the upper left
    TokenFlat, // the piece drawn on a round token
    TokenShaded,
    RoundFlat, // thick outlines with rounded joins
    RoundBanded,
};

struct PieceSetInfo {
    const char* Name;
    int FrameSize; // every frame is FrameSize × FrameSize; the sheet is 6 × 2 frames
    const char* FontFile;
    PieceLook Look;
    int Palette; // index into the colour palettes of the drawing code
};

inline constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* FreeSerif = "/usr/share/fonts/truetype/freefont/FreeSerif.ttf";
inline constexpr const char* DejaVuSansBold =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

inline constexpr std::array<PieceSetInfo, 12> PieceSets{{
    {"Modern", 36, DejaVuSans, PieceLook::Shaded, 1},
    {"Classic", 36, FreeSerif, PieceLook::Flat, 2},
    {"Staunton 8", 40, FreeSerif, PieceLook::Banded, 3},
    {"Staunton 24", 40, FreeSerif, PieceLook::Shaded, 3},
    {"Oriental 4", 36, DejaVuSans, PieceLook::TokenFlat, 4},
    {"Oriental 8", 36, DejaVuSans, PieceLook::TokenShaded, 4},
    {"Std Small", 28, DejaVuSans, PieceLook::Flat, 0},
    {"Std Medium", 36, DejaVuSans, PieceLook::Flat, 0},
    {"Std Large", 48, DejaVuSans, PieceLook::Flat, 0},
    {"Std Xtra large", 64, DejaVuSans, PieceLook::Flat, 0},
    {"Rounded 4", 36, DejaVuSansBold, PieceLook::RoundFlat, 5},
    {"Rounded 8", 36, DejaVuSansBold, PieceLook::RoundBanded, 5},
}};

// The transparent colour of every sheet: pure blue.
inline constexpr int SheetBlueR = 0, SheetBlueG = 0, SheetBlueB = 255;

} // namespace velmor
