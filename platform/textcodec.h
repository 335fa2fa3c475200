// Text encodings: decoding file bytes to UTF-8 and counting UTF-8 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);
// Windows-1252 bytes as UTF-8; the five unassigned codes map to the C1 controls.
std::string Cp1252ToUtf8(std::string_view bytes);
// The text of a file: a UTF-8 byte-order mark is skipped; bytes that are not valid UTF-8 are
// taken as Windows-1252.
std::string DecodeText(std::string_view bytes);

// The number of characters (code points) of a UTF-8 text.
size_t Utf8Length(std::string_view text);
// The first `count` characters of a UTF-8 text, never cutting a character in two.
std::string_view Utf8Prefix(std::string_view text, size_t count);
// The byte length of the character that starts the text (0 for an empty text).
size_t Utf8FirstCharBytes(std::string_view text);

} // namespace velmor
