// The generated source file of the opening book.
#include "tools/openings/booksource.h"

namespace velmor {

// Turns the book bytes into C++ source text: decimal values, sixteen to a line, followed by the
// array's size.
std::string OpeningBookSource(const std::vector<uint8_t>& book) {
    std::string text =
        "// The opening book, made by velmor-openings from the openings list at build time.\n"
        "#include <cstddef>\n\n"
        "namespace velmor {\n\n"
        "extern const unsigned char OpeningBookData[] = {";
    for (std::size_t i = 0; i < book.size(); ++i) {
        text += i % 16 == 0 ? "\n    " : " ";
        text += std::to_string(book[i]);
        text += ',';
    }
    // The definitions spell out extern because a const at namespace scope otherwise has internal
    // linkage, hidden from other sources.
    text += "\n};\n"
            "extern const std::size_t OpeningBookSize = sizeof OpeningBookData;\n\n"
            "} // namespace velmor\n";
    return text;
}

} // namespace velmor
