// The options another program's engine offers, as its "option" lines tell them after "uci",
// and the asking: the program started from an argument list, "uci" sent, the lines read up to
// "uciok" within a time limit. What the user sets is kept with the engine's entry, as only the
// values that differ from the engine's defaults (settings/enginelist.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {

enum class TOptionType : uint8_t { otCheck = 0, otSpin, otCombo, otButton, otString };

struct TEngineOption {
    std::string Name;
    TOptionType Type = TOptionType::otString;
    // The default as the engine wrote it: "true"/"false" for a check, a number for a spin,
    // one of Vars for a combo, nothing for a button.
    std::string Default;
    int64_t Min = 0;
    int64_t Max = 0;
    std::vector<std::string> Vars;
    friend bool operator==(const TEngineOption&, const TEngineOption&) = default;
};

// One "option name N type T [default D] [min A] [max B] [var V]..." line; none for any other
// line, one without a name or a known type, or a spin whose bounds are not numbers in order.
// Names, defaults and values of more than one word keep single blanks between their words;
// a spin's default outside its bounds is brought inside them, a check's is "true" or "false".
std::optional<TEngineOption> ParseOptionLine(std::string_view line);

enum class TOptionQueryResult : uint8_t { oqAnswered = 0, oqNotStarted, oqNoAnswer };

struct TOptionQuery {
    TOptionQueryResult Result = TOptionQueryResult::oqNoAnswer;
    // "id name" of the program, when it told one.
    std::string EngineName;
    std::vector<TEngineOption> Options;
};

// Starts the program (arguments[0] with the rest; in folder when one is given), asks it for
// its options and ends it. oqNotStarted when it could not be started, oqNoAnswer when it
// said no "uciok" within timeoutMs.
TOptionQuery QueryEngineOptions(const std::vector<std::string>& arguments,
                                const std::string& folder, int timeoutMs);

// The value of an option as the user leaves it is worth keeping: it differs from the default
// (a check compared without regard to case, a spin as a number). A button is kept when it is
// pressed, which its value "" in the kept list stands for.
bool ValueDiffersFromDefault(const TEngineOption& option, const std::string& value);

} // namespace velmor
