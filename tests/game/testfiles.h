// The test data folder's files by name, and whole files read back, for the tests of games
// and libraries.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace velmor {

// A file of tests/data (or of the folder VELMOR_TEST_DATA names).
inline std::string Fixture(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/" + name;
}

// The whole of a file, or nothing when it cannot be read.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace velmor
