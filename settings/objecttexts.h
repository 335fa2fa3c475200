// The "Objects" lines of a language file: a dotted component path and a value made of parts
// separated by "|". This is the text side; the widgets side applies the parts to components.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

struct ObjectLine {
    std::string Key;
    std::string Value;
};

// A line of "Objects": blanks around it removed; the key is the text before the first "="
// without trailing blanks, the value at most 255 characters after it without leading
// blanks. Lines without "=", or with an empty key or value, give nothing.
std::optional<ObjectLine> ParseObjectLine(std::string_view line);

// The parts of a component path, split at ".", leading blanks removed from each part.
std::vector<std::string> SplitObjectKey(std::string_view key);

// Takes a value apart at "|": before each part leading blanks are removed; a part ends at the
// next "|", and the last one (or the one taken with Rest) is the whole remaining text, at
// most 255 characters.
class ValueParts {
public:
    explicit ValueParts(std::string_view value) : Remaining(value) {}
    // Whether another part is there (a value always has at least one).
    bool HasMore() const { return More; }
    std::string Next();
    std::string Rest();

private:
    std::string_view Remaining;
    bool More = true;
};

} // namespace velmor
