// The generated source file that builds the opening book into the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

// A C++ source defining OpeningBookData and OpeningBookSize as engine/book.h expects them.
std::string OpeningBookSource(const std::vector<uint8_t>& book);

} // namespace velmor
