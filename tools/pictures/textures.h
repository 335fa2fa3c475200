// The five board textures: granite, marble, stone, tiles and timber. Each is procedural,
// made the same way on every build from a fixed seed, and tiles seamlessly.
#pragma once

#include <QImage>

namespace velmor {

constexpr int TextureSide = 256;

// Texture 1 .. 5; a null image for any other number.
QImage DrawTexture(int number);

} // namespace velmor
