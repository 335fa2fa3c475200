// Reading another engine's "option" lines, and asking the engine for them.
#include "game/engineoptions.h"

#include "platform/childprocess.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace velmor {

namespace {

// The words that end one field and open the next. "option" is not among them, as ParseOptionLine
// takes it only as the first word of the line.
constexpr std::string_view Keywords[] = {"name", "type", "default", "min", "max", "var"};

bool IsKeyword(std::string_view word) {
    return std::find(std::begin(Keywords), std::end(Keywords), word) != std::end(Keywords);
}

// The words are views into the line, so the line must outlive them. A run of blanks gives no empty
// word, and a trailing carriage return counts as a blank.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; the search then gives npos, which min turns into
        // the end of the line.
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole text must be the number: "", "12x", "+5" and a value too large for 64 bits all give
// none.
std::optional<int64_t> Number(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<TOptionType> TypeOf(const std::string& word) {
    if (word == "check") return TOptionType::otCheck;
    if (word == "spin") return TOptionType::otSpin;
    if (word == "combo") return TOptionType::otCombo;
    if (word == "button") return TOptionType::otButton;
    if (word == "string") return TOptionType::otString;
    return std::nullopt;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::optional<TEngineOption> ParseOptionLine(std::string_view line) {
    // 1. The words after "option", gathered under the keyword before them.
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words.front() != "option") return std::nullopt;
    struct TField {
        std::string_view Key;
        std::string Text;
        bool Seen = false;
    };
    std::vector<TField> fields;
    for (size_t i = 1; i < words.size(); ++i) {
        // Inside a name any word goes up to "type"; elsewhere the keywords part the fields.
        const bool inName = !fields.empty() && fields.back().Key == "name" && words[i] != "type";
        if (!inName && IsKeyword(words[i])) {
            fields.push_back({words[i], {}, true});
        } else if (!fields.empty()) {
            std::string& text = fields.back().Text;
            if (!text.empty()) text += ' ';
            text += words[i];
        } else {
            // A word right after "option" that is no keyword belongs to no field, so the whole
            // line is refused.
            return std::nullopt;
        }
    }
    // Gives the first field with the key. "var" may come many times, so those fields are gathered
    // by a loop of their own below.
    auto field = [&](std::string_view key) -> const TField* {
        for (const TField& f : fields)
            if (f.Key == key) return &f;
        return nullptr;
    };
    // 2. A name and a known type.
    const TField* name = field("name");
    const TField* type = field("type");
    if (name == nullptr || name->Text.empty() || type == nullptr) return std::nullopt;
    const std::optional<TOptionType> kind = TypeOf(type->Text);
    if (!kind) return std::nullopt;
    TEngineOption option;
    option.Name = name->Text;
    option.Type = *kind;
    // "<empty>" is how the protocol writes an empty string, so Default then stays empty.
    if (const TField* d = field("default"); d != nullptr && d->Text != "<empty>")
        option.Default = d->Text;
    for (const TField& f : fields)
        if (f.Key == "var" && !f.Text.empty()) option.Vars.push_back(f.Text);
    // 3. What each type asks of its fields.
    switch (option.Type) {
    case TOptionType::otSpin: {
        const TField* min = field("min");
        const TField* max = field("max");
        // A missing bound counts as one that is no number, and either refuses the option.
        const auto low = min ? Number(min->Text) : std::nullopt;
        const auto high = max ? Number(max->Text) : std::nullopt;
        if (!low || !high || *low > *high) return std::nullopt;
        option.Min = *low;
        option.Max = *high;
        // With bounds 1 and 1024, a default of 5000 becomes 1024; a missing or unreadable one
        // becomes 1.
        option.Default =
            std::to_string(std::clamp(Number(option.Default).value_or(*low), *low, *high));
        break;
    }
    case TOptionType::otCheck:
        // A missing default counts as "false". ValueDiffersFromDefault relies on the lower case
        // here, as it lowers only the user's value.
        option.Default = Lower(option.Default) == "true" ? "true" : "false";
        break;
    case TOptionType::otCombo:
        if (option.Vars.empty()) return std::nullopt;
        break;
    case TOptionType::otButton: option.Default.clear(); break;
    case TOptionType::otString: break;
    }
    return option;
}

TOptionQuery QueryEngineOptions(const std::vector<std::string>& arguments,
                                const std::string& folder, int timeoutMs) {
    TOptionQuery query;
    ChildProcess child;
    if (arguments.empty() || arguments.front().empty() || !child.Start(arguments, {}, folder)) {
        query.Result = TOptionQueryResult::oqNotStarted;
        return query;
    }
    child.WriteLine("uci");
    // One limit for the whole answer, however the lines come.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string line;
    for (;;) {
        // The time left is worked out anew for each line, so an engine that keeps writing other
        // lines can't stretch the limit. Less than a whole millisecond rounds to 0 and ends the
        // wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Leaving here keeps Result at oqNoAnswer, though the options read so far stay in the
        // query.
        if (left.count() <= 0 || !child.ReadLine(line, static_cast<int>(left.count()))) break;
        // The test for "uciok" is exact, so a carriage return left on the line would hide the end
        // of the answer.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "uciok" || line.starts_with("uciok ")) {
            query.Result = TOptionQueryResult::oqAnswered;
            break;
        }
        if (line.starts_with("id name ")) query.EngineName = line.substr(8);
        if (auto option = ParseOptionLine(line)) query.Options.push_back(std::move(*option));
    }
    if (query.Result == TOptionQueryResult::oqAnswered) child.WriteLine("quit");
    child.Stop(500);
    return query;
}

bool ValueDiffersFromDefault(const TEngineOption& option, const std::string& value) {
    switch (option.Type) {
    case TOptionType::otButton: return true;
    case TOptionType::otCheck: return Lower(value) != option.Default;
    // Compared as numbers, "016" equals a default of "16"; text that is no number differs from any
    // numeric default.
    case TOptionType::otSpin: return Number(value) != Number(option.Default);
    default: return value != option.Default;
    }
}

} // namespace velmor
