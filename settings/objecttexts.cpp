// The "Objects" lines of a language file: parsing lines, keys and values.
#include "settings/objecttexts.h"

#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/language.h"

namespace velmor {

// Takes "Objects" texts apart in stages: ParseObjectLine separates key and value at the first "=",
// SplitObjectKey breaks the key at its dots, and ValueParts eats the value from the left,
// shrinking its view until Rest empties it.
std::optional<ObjectLine> ParseObjectLine(std::string_view line) {
    line = TrimBlanks(line);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    ObjectLine parsed;
    parsed.Key = std::string(TrimTrailingBlanks(line.substr(0, equals)));
    parsed.Value =
        std::string(TrimLeadingBlanks(Utf8Prefix(line.substr(equals + 1), MaxObjectValueLength)));
    if (parsed.Key.empty() || parsed.Value.empty()) return std::nullopt;
    return parsed;
}

std::vector<std::string> SplitObjectKey(std::string_view key) {
    std::vector<std::string> parts;
    for (;;) {
        key = TrimLeadingBlanks(key);
        const size_t dot = key.find('.');
        // On the last part dot is npos and substr takes all that is left, so an empty key still
        // yields one empty part.
        parts.emplace_back(key.substr(0, dot));
        if (dot == std::string_view::npos) break;
        key = key.substr(dot + 1);
    }
    return parts;
}

std::string ValueParts::Next() {
    Remaining = TrimLeadingBlanks(Remaining);
    const size_t bar = Remaining.find('|');
    // Only Rest clears More. After "a|" it is therefore still true, and the next part is an empty
    // text.
    if (bar == std::string_view::npos) return Rest();
    std::string part(Remaining.substr(0, bar));
    Remaining = Remaining.substr(bar + 1);
    return part;
}

std::string ValueParts::Rest() {
    std::string part(Utf8Prefix(TrimLeadingBlanks(Remaining), MaxObjectValueLength));
    Remaining = {};
    More = false;
    return part;
}

} // namespace velmor
